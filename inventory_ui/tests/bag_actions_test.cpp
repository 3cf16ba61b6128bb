// The bag window's item actions: use and batch use, wear, socketing, gem removal, sell and break
// down, the pet items without the pet window, and the enhancement window's slots.
#include <gtest/gtest.h>

#include "character/consumables.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/statuses.h"
#include "core/message_log.h"
#include "inventory_ui/bag_window_links.h"
#include "inventory_ui/tests/bag_fixture.h"

namespace {
class 背包操作测试 : public 物品窗口测试 {
  protected:
    void SetUp() override {
        物品窗口测试::SetUp();
        // Must follow the base SetUp, which creates the UI layer the window is attached to.
        建窗口();
    }
    // Opens the dialog of a menu operation on a cell, picks a quantity and confirms.
    void 确认(int 数量) {
        auto* d = 弹窗();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(d, nullptr);
        d->_on_数量滑动条_value_changed(数量);
        d->_on_确定按钮_pressed();
    }
};

// The enhancement window as the bag window sees it.
struct 假强化窗口 : 控件, 强化窗口放入 {
    假强化窗口() : 控件("强化窗口") {}
    std::string 页面 = "强化";
    std::string 强化槽ID;
    std::map<std::string, std::string> 承继;
    std::vector<std::pair<std::string, std::string>> 符;
    std::string 当前页面() const override { return 页面; }
    bool 有强化槽() const override { return true; }
    // Remembers the id only when the backpack really staged the piece, so a refused move leaves
    // the slot as it was.
    void 放入强化槽(const std::string& id) override {
        if (L背包.移入暂存(id, "强化")) 强化槽ID = id;
    }
    std::string 强化槽物品ID() const override { return 强化槽ID; }
    // Reports success only when at least one charm was moved into staging; the call itself is
    // noted in 符 either way.
    bool 放入符槽(const std::string& id, const std::string& 类型) override {
        符.emplace_back(id, 类型);
        return L背包.移入暂存叠加(id, 类型) > 0;
    }
    bool 承继槽为空(const std::string& 类型) const override { return !承继.contains(类型); }
    bool 放入承继槽(const std::string& id, const std::string& 类型) override {
        if (承继.contains(类型)) return false;  // the real window refuses with its toast
        承继[类型] = id;
        return L背包.移入暂存(id, 类型) != nullptr;
    }
};

// A pet window whose answers the test sets by hand: an empty 宠 means no pet is selected, and 余量 is
// the aptitude still open to the pet.
struct 假灵宠窗口 : 控件, 灵宠道具目标 {
    假灵宠窗口() : 控件("灵宠窗口") {}
    字典 宠 = 空字典();
    std::int64_t 余量 = 0;
    字典 选中灵宠() const override { return 宠; }
    std::int64_t 资质余量() const override { return 余量; }
};
}  // namespace

TEST_F(背包操作测试, 右键使用一个_回血丹在战斗外不动_堆叠一个不开弹窗) {
    const auto 丸 = 放物品("大力丸", 1);
    窗口->_on_格子_右键点击(格子ID(丸));
    EXPECT_EQ(L背包.获取物品数量("大力丸"), 0);
    // Three in the stack would be enough for a quantity dialog, so the missing dialog at the end
    // shows that the refusal outside battle comes first.
    const auto 丹 = 放物品("回春丹", 3);
    窗口->_on_格子_右键点击(格子ID(丹));
    窗口->_on_格子_菜单操作(格子ID(丹), "使用");
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 3);
    EXPECT_EQ(弹窗(), nullptr);
}

TEST_F(背包操作测试, 批量使用_确认时重读记录_至多用掉剩下的_记录没了只提示) {
    const auto id = 放物品("大力丸", 5000);
    窗口->_on_格子_菜单操作(格子ID(id), "使用");
    auto* d = 弹窗();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->最大数量, 2000);  // a stack above 2000 offers at most 2000
    EXPECT_EQ(d->当前数量, 1);
    EXPECT_EQ(d->标题, "使用 - 大力丸");
    EXPECT_EQ(d->描述文本, "拥有数量: 5000个\n最大可使用: 2000个");
    // The stack shrinks while the dialog is open.
    L背包.移除物品(id, 4997);
    // 5000 less 4997 leaves 3, so a confirmed 2000 uses 3 and the toast names the real count, not
    // the chosen one.
    确认(2000);
    EXPECT_EQ(L背包.获取物品数量("大力丸"), 0);
    EXPECT_TRUE(有提示("成功使用3个大力丸", 1));

    const auto id2 = 放物品("大力丸", 10);
    窗口->_on_格子_菜单操作(格子ID(id2), "使用");
    L背包.移除物品(id2, 10);
    // The dialog still holds the id of a record that is gone; confirming must end in a toast and
    // use nothing.
    确认(5);
    EXPECT_TRUE(有提示("物品不存在", 2));
}

TEST_F(背包操作测试, 灵宠道具_灵宠窗口不在时说明且不消耗_在时按选中灵宠) {
    const auto 丹 = 放物品("九转灵兽丹", 3);
    const auto 露 = 放物品("灵犀玉露", 50);
    窗口->_on_格子_菜单操作(格子ID(丹), "使用");
    窗口->_on_格子_菜单操作(格子ID(露), "使用");
    // One toast for each of the two menu operations, and the counts checked below show that
    // neither consumed anything.
    EXPECT_EQ(提示次数("当前无法使用该物品", 2), 2);
    窗口->_on_格子_右键点击(格子ID(丹));  // the service says why
    EXPECT_EQ(L背包.获取物品数量("九转灵兽丹"), 3);
    EXPECT_EQ(L背包.获取物品数量("灵犀玉露"), 50);

    auto* 宠窗 = UI层->创建子节点<假灵宠窗口>();
    EXPECT_EQ(窗口->最大可用数量("灵犀玉露", 50), 0);  // no pet selected
    // At level 10 the 九转灵兽丹 has no use left, while the 灵犀玉露 is limited by the remaining aptitude:
    // 30 of the 50 held.
    宠窗->宠 = 字典{{"强化等级", 10}};
    宠窗->余量 = 30;
    EXPECT_EQ(窗口->最大可用数量("九转灵兽丹", 3), 0);
    EXPECT_EQ(窗口->最大可用数量("灵犀玉露", 50), 30);
    // One level lower the same pill is usable again, but only one at a time although 3 are held.
    宠窗->宠["强化等级"] = 9;
    EXPECT_EQ(窗口->最大可用数量("九转灵兽丹", 3), 1);
    // A hidden pet window counts like a missing one, even with a suitable pet still selected in
    // it.
    宠窗->隐藏();
    EXPECT_EQ(窗口->最大可用数量("九转灵兽丹", 3), 0);
    // This item does not depend on the pet window, which is hidden here, and is limited to one out
    // of 4.
    EXPECT_EQ(窗口->最大可用数量("灵宠秘卷", 4), 1);
}

TEST_F(背包操作测试, 穿戴换下的旧装备回到满背包) {
    const auto 旧 = 放装备("玄兔棍", 1);
    窗口->_on_格子_右键点击(格子ID(旧));
    EXPECT_EQ(记录::取文本(L装备.获取装备实例("武器"), "唯一ID"), 旧);
    while (!L背包.背包是否已满()) 放装备("玄兔棍", 2);
    // The loop above stops as soon as the bag is full, so the last record is the piece that filled
    // it.
    const auto 新 = 记录::取文本(L背包.物品列表.back(), "唯一ID");
    窗口->_on_格子_菜单操作(格子ID(新), "穿戴");
    EXPECT_EQ(记录::取文本(L装备.获取装备实例("武器"), "唯一ID"), 新);
    // Wearing the last piece frees exactly one place, and the old weapon lands there, at index
    // capacity minus one. Were the old piece returned before the new one left, the full bag would
    // have no room for it.
    EXPECT_EQ(L背包.查找物品索引(旧), L背包类::容量 - 1);
}

TEST_F(背包操作测试, 右键宝石进入镶嵌模式_有空孔直接镶嵌_满孔换宝石_无孔不开菜单) {
    L宝石.添加宝石("攻击宝石1", 2);
    窗口->进入镶嵌模式(字典("攻击宝石1"));
    EXPECT_TRUE(窗口->镶嵌模式);
    EXPECT_NE(L消息.消息列表.back()["文本"].get<std::string>().find("已选中"), std::string::npos);
    // No holes and an empty hole list, so there is neither a place to fill nor a gem to replace.
    const auto id = 放装备("玄兔棍", 1, 1, 字典{{"镶嵌孔数", 0}, {"镶嵌槽位", 空数组()}});
    ASSERT_TRUE(L装备.从背包穿戴(id).成功);
    窗口->执行镶嵌("武器");
    EXPECT_EQ(菜单(), nullptr);
    EXPECT_TRUE(窗口->镶嵌模式);  // no holes: nothing opens, the mode stays

    // Gives the worn weapon one hole by writing the slot directly; the count and the list must
    // agree, and an empty dictionary stands for an empty hole.
    L装备.装备槽位["武器"]["镶嵌孔数"] = 1;
    L装备.装备槽位["武器"]["镶嵌槽位"] = 数组{空字典()};
    窗口->执行镶嵌("武器");
    EXPECT_TRUE(有提示("镶嵌成功！", 1));
    EXPECT_FALSE(窗口->镶嵌模式);
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 1);

    L宝石.添加宝石("攻击宝石2", 1);
    窗口->进入镶嵌模式(字典("攻击宝石2"));
    // The only hole is now taken, so instead of socketing at once the window opens a menu with one
    // replace entry per hole.
    窗口->执行镶嵌("武器");
    EXPECT_EQ(菜单文本().size(), 1u);
    // rfind from position 0 compares the beginning only, which leaves the gem's exact attack value
    // open.
    EXPECT_EQ(菜单文本()[0].rfind("替换孔位1: 一阶攻击宝石 (攻击力+", 0), 0u);
    选菜单("替换");
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石2"), 0);
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 2);  // the old gem came back
}

TEST_F(背包操作测试, 被拒的镶嵌不动宝石仓库与孔位_仓库空了结束镶嵌模式) {
    L宝石.添加宝石("攻击宝石1", 1);
    // Two holes are declared but only one has an entry, which gives the socketing service a second
    // hole it must refuse.
    const auto id =
        放装备("玄兔棍", 1, 1, 字典{{"镶嵌孔数", 2}, {"镶嵌槽位", 数组{空字典()}}});  // list shorter
    ASSERT_TRUE(L装备.从背包穿戴(id).成功);
    窗口->进入镶嵌模式(字典("攻击宝石1"));
    窗口->执行镶嵌("武器");
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 0);  // hole 1 took it
    L宝石.添加宝石("攻击宝石1", 1);
    窗口->进入镶嵌模式(字典("攻击宝石1"));
    窗口->执行镶嵌("武器");  // hole 2 has no entry: the service refuses
    EXPECT_TRUE(有提示("镶嵌失败", 2));
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 1);
    // The refusal must not add an entry for hole 2 on the side, nor take the gem, which is why
    // both are checked.
    EXPECT_EQ(L装备.获取装备实例("武器")["镶嵌槽位"].size(), 1u);

    // The store is emptied behind the window's back while the mode is on; the next attempt finds
    // no gem and has to leave the mode.
    L宝石.移除宝石("攻击宝石1", 1);
    窗口->执行镶嵌("武器");
    EXPECT_TRUE(有提示("宝石数量不足", 2));
    EXPECT_FALSE(窗口->镶嵌模式);
}

TEST_F(背包操作测试, 拆卸携带装备的宝石_一颗无全部选项_多颗可全部) {
    // Builds a filled hole from the gem service's own attribute and value, so the captions checked
    // below follow from the template name alone.
    const auto 孔 = [](const char* 模板) {
        return 字典{{"属性名", L宝石类::获取宝石属性名(模板)},
                    {"属性值", L宝石类::获取宝石属性值(模板)},
                    {"模板", 模板}};
    };
    const auto 一 = 放装备("玄兔棍", 1, 1, 字典{{"镶嵌孔数", 1}, {"镶嵌槽位", 数组{孔("暴击宝石2")}}});
    窗口->_on_格子_菜单操作(格子ID(一), "拆卸宝石");
    // Compares the whole list: with a single gem there is no entry for removing all.
    EXPECT_EQ(菜单文本(), (std::vector<std::string>{"孔位1: 二阶暴击宝石 (暴击率+4%)"}));
    选菜单("孔位1");
    EXPECT_TRUE(有提示("宝石拆卸成功！", 1));
    EXPECT_EQ(L宝石.获取宝石数量("暴击宝石2"), 1);
    窗口->_on_格子_菜单操作(格子ID(一), "拆卸宝石");
    EXPECT_TRUE(有提示("该装备没有镶嵌宝石", 2));

    const auto 二 =
        放装备("玄兔棍", 1, 1, 字典{{"镶嵌孔数", 2}, {"镶嵌槽位", 数组{孔("攻击宝石1"), 孔("防御宝石1")}}});
    窗口->_on_格子_菜单操作(格子ID(二), "拆卸宝石");
    // From two gems on, the entry for removing all stands last, after the single holes.
    EXPECT_EQ(菜单文本().back(), "拆卸全部（2颗）");
    选菜单("拆卸全部");
    EXPECT_TRUE(有提示("成功拆卸2颗宝石！", 1));
    EXPECT_FALSE(L装备类::装备有镶嵌宝石(L背包.获取物品实例(二)));
}

TEST_F(背包操作测试, 出售_拒绝与分解成灵韵结晶) {
    const auto 孔 = 字典{{"属性名", "攻击力"}, {"属性值", 10}, {"模板", "攻击宝石1"}};
    const auto 镶 = 放装备("玄兔棍", 1, 1, 字典{{"镶嵌孔数", 1}, {"镶嵌槽位", 数组{孔}}});
    窗口->_on_格子_菜单操作(格子ID(镶), "出售");
    EXPECT_TRUE(有提示("请先拆卸宝石后再出售！", 2));
    const auto 零 = 放装备("木剑");
    窗口->_on_格子_菜单操作(格子ID(零), "出售");
    EXPECT_TRUE(有提示("该物品不可出售", 2));
    // Both refusals, for the socketed weapon and for the unsellable sword, come before a dialog is
    // opened.
    EXPECT_EQ(弹窗(), nullptr);

    const auto 骨 = 放物品("兔骨", 6);
    窗口->_on_格子_菜单操作(格子ID(骨), "出售");
    ASSERT_NE(弹窗(), nullptr);
    EXPECT_EQ(弹窗()->当前数量, 6);  // starts at the whole stack
    确认(4);
    // Four bones bring 20 gold, 5 apiece, and two bones stay in the bag.
    EXPECT_EQ(L属性.金币(), 20);
    EXPECT_TRUE(有提示("✓ 出售 兔骨 x4，+20 金币 💰", 1));

    // Quality 5 from stage 4 is broken down instead of sold: 4 crystals, and the gold stays at the
    // 20 earned above.
    const auto 神 = 放装备("玄兔棍", 5, 4);
    窗口->_on_格子_菜单操作(格子ID(神), "出售");
    EXPECT_EQ(弹窗()->标题, "分解 - 玄兔棍");
    EXPECT_EQ(弹窗()->描述文本, "分解为: 灵韵结晶 x4/个\n拥有数量: 1个");
    确认(1);
    EXPECT_EQ(L背包.获取物品数量("灵韵结晶"), 4);
    EXPECT_TRUE(有提示("✓ 分解 玄兔棍 x1，+灵韵结晶 x4 🔨", 1));
    EXPECT_EQ(L属性.金币(), 20);

    const auto 仙 = 放装备("玄兔棍", 6, 4);
    窗口->_on_格子_菜单操作(格子ID(仙), "出售");
    // The piece disappears while its dialog is open; confirming then gives no crystals, so the
    // count stays at 4.
    L背包.移除物品(仙, 1);
    确认(1);
    EXPECT_TRUE(有提示("物品不存在", 2));
    EXPECT_EQ(L背包.获取物品数量("灵韵结晶"), 4);
    // Quality 6 yields ten times as much as quality 5 from the same stage: 40 against 4.
    EXPECT_EQ(分解材料(6, 4), 40);
}

TEST_F(背包操作测试, 关闭按钮丢弃弹窗并结束镶嵌模式_其他隐藏只丢弃弹窗) {
    窗口->显示();
    const auto 骨 = 放物品("兔骨", 6);
    窗口->进入镶嵌模式(字典("攻击宝石1"));
    窗口->_on_格子_菜单操作(格子ID(骨), "出售");
    // Hiding the window alone discards the dialog but keeps the socketing mode, because the player
    // may still pick a target elsewhere.
    窗口->隐藏();
    EXPECT_EQ(弹窗(), nullptr);
    EXPECT_TRUE(窗口->镶嵌模式);
    窗口->显示();
    窗口->_on_关闭按钮_pressed();
    EXPECT_FALSE(窗口->镶嵌模式);
    EXPECT_FALSE(窗口->可见());
}

TEST_F(背包操作测试, 强化窗口开着_装备进强化槽_符叠加只加拿走的数量_承继先原后新) {
    // The window's mere presence changes what a right click does: gear goes to its slots instead
    // of being worn.
    auto* 强 = UI层->创建子节点<假强化窗口>();
    const auto 棍 = 放装备("玄兔棍");
    窗口->_on_格子_右键点击(格子ID(棍));
    EXPECT_TRUE(有提示("已放入装备格", 1));
    EXPECT_EQ(L背包.获取暂存物品(棍)["暂存槽位"], "强化");

    const auto 符1 = 放物品("保护符", 3);
    窗口->_on_格子_右键点击(格子ID(符1));
    EXPECT_TRUE(有提示("已放入保护符格", 1));
    // A second stack of the same charm: a stack of 2 moves, while the bag holds 2 + 40 more.
    const auto 符2 = 放物品("保护符", 2);
    // Copies the record under a new id, since adding charms the normal way could merge them into
    // the existing stack.
    L背包.物品列表.push_back(L背包.获取物品实例(符2));
    L背包.物品列表.back()["唯一ID"] = "另一堆";
    L背包类::_设数量(L背包.物品列表.back(), 40);
    窗口->_on_格子_右键点击(格子ID(符2));
    // 3 from the first click and 2 from the second make 5; the other stack of 40 is not drawn in.
    EXPECT_EQ(L背包.获取暂存物品数量By类型("保护符"), 5);
    EXPECT_EQ(L背包.获取物品数量("保护符"), 40);

    强->页面 = "承继";
    const auto 白 = 放装备("玄兔帽子");
    窗口->_on_格子_右键点击(格子ID(白));
    EXPECT_EQ(强->承继["新装备"], 白);  // unenhanced: skips the donor slot
    // Enhancement level 4 makes this piece a donor, so it goes into the slot the plain hat left
    // free.
    const auto 强化过 = 放装备("玄兔帽子", 1, 1, 字典{{"强化等级", 4}});
    窗口->_on_格子_右键点击(格子ID(强化过));
    EXPECT_TRUE(有提示("已放入原装备格", 1));
    // Both slots taken: the receiver refuses, and the right click never wears the piece.
    const auto 第三 = 放装备("玄兔帽子");
    窗口->_on_格子_右键点击(格子ID(第三));
    EXPECT_NE(记录::取文本(L装备.获取装备实例("头盔"), "唯一ID"), 第三);
    EXPECT_NE(L背包.查找物品实例(第三), nullptr);
}
