// Batch sell and auto sell: thresholds, what is never sold, the breakdown into 灵韵结晶, the saved
// choice, the pass after a bag change, and the battle's hold with its single pass.
#include <gtest/gtest.h>

#include "character/equipment.h"
#include "core/settings.h"
#include "engine/log.h"
#include "inventory_ui/tests/bag_fixture.h"

namespace {
// Sells gear from the bag in two ways and checks what is left, the gold and the crystals. The
// batch sell runs at once from its selector, while the auto sell stores a choice and acts on later
// bag changes or on a pass requested for the next frame. Tests put pieces in with the fixture's
// helpers and ask by id whether they survived, which works even when the auto sell takes a piece
// during the add.
class 出售测试 : public 物品窗口测试 {
  protected:
    void SetUp() override {
        物品窗口测试::SetUp();
        建窗口();
    }
    static std::vector<std::string> 模板列() {
        std::vector<std::string> v;
        for (auto& r : L背包.物品列表) v.push_back(记录::取文本(r, "物品模板") + 记录::取文本(r, "品质"));
        return v;
    }
    static bool 在背包(const std::string& id) { return L背包.查找物品索引(id) >= 0; }
};
}  // namespace

TEST_F(出售测试, 批量出售只卖阈值以下的普通装备) {
    const auto 一 = 放装备("玄兔棍", 1);
    const auto 二 = 放装备("玄兔帽子", 2);
    const auto 三 = 放装备("玄兔棍", 3);
    const auto 零 = 放装备("玄兔棍", 0);
    const auto 强化 = 放装备("玄兔棍", 1, 1, 字典{{"强化等级", 1}});
    const auto 镶嵌 =
        放装备("玄兔棍", 1, 1,
               字典{{"镶嵌孔数", 1}, {"镶嵌槽位", 数组{字典{{"属性名", "攻击力"}, {"模板", "攻击宝石1"}}}}});
    const auto 披风 = 放装备("大圣遗风", 1);
    const auto 宝物 = 放装备("灵明石魄", 1);
    // The quality is overwritten with text that is no number, so it can't be compared with a
    // threshold and the piece is kept.
    const auto 怪 = 放装备("玄兔棍", 1, 1, 字典{{"品质", "一"}});
    放物品("大力丸", 3);
    放物品("兔骨", 3);
    窗口->_on_批量回收按钮_item_selected(2);  // 稀有及以下
    EXPECT_TRUE(有提示("✓ 批量出售 3 个物品", 1));
    // The selector returns to its first entry, so the same choice can be picked again, as happens
    // further down.
    EXPECT_EQ(窗口->批量选择下标, 0);
    for (auto& id : {一, 二, 零}) EXPECT_FALSE(在背包(id));
    for (auto& id : {三, 强化, 镶嵌, 披风, 宝物, 怪}) EXPECT_TRUE(在背包(id));
    // The three sold pieces bring 100, 80 and 100, together 280.
    EXPECT_EQ(L属性.金币(), 100 + 80 + 100);
    EXPECT_EQ(L背包.获取物品数量("大力丸"), 3);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 3);

    窗口->_on_批量回收按钮_item_selected(2);
    EXPECT_TRUE(有提示("无符合条件物品", 2));
    // Minus one marks an unknown option and differs from zero, which would mean that nothing
    // matched.
    EXPECT_EQ(窗口->_执行回收逻辑("不是选项"), -1);
}

TEST_F(出售测试, 神话和仙器分解成灵韵结晶按关卡_缺关卡算一_关卡零给一) {
    struct 例 {
        int 品质, 关卡;
        std::int64_t 结晶;
    };
    // Quality 5 gives one crystal per stage and quality 6 gives ten, so stage 7 yields 7 and 70.
    // Stage 0 and stage 99 both count as stage 1.
    for (auto e : {例{6, 7, 70}, 例{5, 7, 7}, 例{5, 0, 1}, 例{6, 0, 10}, 例{5, 99, 1}}) {
        // Clears the crystals of the previous case; the gold is not reset, so it is read again
        // before each pass.
        L背包.重置();
        放装备("玄兔棍", e.品质, 1, 字典{{"关卡ID", e.关卡}});
        const auto 金币 = L属性.金币();
        EXPECT_EQ(窗口->_执行回收逻辑("仙器及以下"), 1);
        EXPECT_EQ(L背包.获取物品数量("灵韵结晶"), e.结晶) << e.品质 << " " << e.关卡;
        EXPECT_EQ(L属性.金币(), 金币);
    }
    L背包.重置();
    auto r = L物品数据中心.创建品质装备实例("玄兔棍", 5);
    r.erase("关卡ID");
    L背包.添加物品实例(r);
    窗口->_执行回收逻辑("神话及以下");
    EXPECT_EQ(L背包.获取物品数量("灵韵结晶"), 1);
}

TEST_F(出售测试, 选择自动出售_存进设置不立即卖_下次背包变化才卖) {
    const auto 旧 = 放装备("玄兔棍", 1);
    窗口->_on_自动回收按钮_item_selected(2);
    EXPECT_TRUE(有提示("自动出售: 稀有及以下", 0));
    EXPECT_EQ(L配置.取值("自动出售设置"), "稀有及以下");
    // Choosing a threshold is not a bag change, so the old piece stays until the next add, which
    // then sells both.
    EXPECT_TRUE(在背包(旧));
    const auto 新 = 放装备("玄兔帽子", 2);
    EXPECT_FALSE(在背包(旧));
    EXPECT_FALSE(在背包(新));
    EXPECT_TRUE(有提示("✓ 自动出售 2 个物品", 1));
    // Quality 3 lies above the chosen threshold and stays, the single record left.
    放装备("玄兔棍", 3);
    EXPECT_EQ(L背包.物品列表.size(), 1u);

    窗口->_on_自动回收按钮_item_selected(0);
    EXPECT_TRUE(有提示("自动出售已关闭", 0));
    放装备("玄兔棍", 1);
    EXPECT_EQ(L背包.物品列表.size(), 2u);
}

TEST_F(出售测试, 读取存的选择_无效值在第一次出售时关掉而设置文件不变) {
    // The stored choice is read when a window is built, so a second window is needed to see it.
    L配置.设值("自动出售设置", "完美及以下");
    auto* 窗2 = UI层->创建子节点<背包窗口>();
    EXPECT_EQ(窗2->自动回收设置, "完美及以下");
    EXPECT_EQ(窗2->自动选择下标, 3);
    UI层->移除子节点(窗2);

    // A dictionary instead of text: the window logs it and starts switched off, without
    // overwriting the stored value.
    L配置.设值("自动出售设置", 字典{{"品质", 3}});
    auto* 窗3 = UI层->创建子节点<背包窗口>();
    EXPECT_EQ(窗3->自动回收设置, "关闭");
    EXPECT_TRUE(日志::含有("自动出售设置无效"));
    窗3->执行一次自动回收();
    // The requested pass runs with the next frame; only then does the setting change to the
    // selector's own caption.
    场景树.推进(0.016);
    EXPECT_EQ(窗3->自动回收设置, "自动出售(关)");
    EXPECT_EQ(窗3->自动选择下标, 0);
    EXPECT_EQ(L配置.取值("自动出售设置"), (字典{{"品质", 3}}));
}

TEST_F(出售测试, 战斗发放掉落时暂停_之后一帧一次卖完一个提示) {
    窗口->_on_自动回收按钮_item_selected(1);
    窗口->设置暂停自动回收(true);
    for (int i = 0; i < 3; ++i) 放装备("玄兔棍", 1);
    EXPECT_EQ(L背包.物品列表.size(), 3u);
    // Lifting the hold sells nothing by itself; the pass has to be requested.
    窗口->设置暂停自动回收(false);
    窗口->执行一次自动回收();
    EXPECT_EQ(L背包.物品列表.size(), 3u);  // after the frame, not at once
    场景树.推进(0.016);
    EXPECT_TRUE(L背包.物品列表.empty());
    // Exactly one toast for all three pieces, not one for each.
    EXPECT_EQ(提示次数("✓ 自动出售 3 个物品", 1), 1);
    EXPECT_FALSE(窗口->暂停自动回收);
}

TEST_F(出售测试, 自动出售不卖玩家亲手放回背包的装备_批量出售不卖穿着或暂存的) {
    const auto 穿过 = 放装备("玄兔棍", 1);
    ASSERT_TRUE(L装备.从背包穿戴(穿过).成功);
    const auto 暂存过 = 放装备("玄兔帽子", 1);
    ASSERT_TRUE(L背包.移入暂存(暂存过, "强化"));
    // Switched on only after both pieces have left the bag, so their return is the first change
    // the auto sell sees.
    窗口->_on_自动回收按钮_item_selected(6);
    ASSERT_TRUE(L装备.卸下到背包("武器").成功);  // taken off in the character window
    EXPECT_TRUE(在背包(穿过));
    EXPECT_FALSE(L背包.从暂存取回(暂存过).empty());  // back from an enhancement slot
    EXPECT_TRUE(在背包(暂存过));
    // Off again while the next piece is added, or it would be sold as loot before reaching the
    // warehouse.
    窗口->_on_自动回收按钮_item_selected(0);
    const auto 存过 = 放装备("玄兔马甲", 1);
    ASSERT_TRUE(L背包.移入仓库(存过));
    窗口->_on_自动回收按钮_item_selected(6);
    ASSERT_TRUE(L背包.从仓库取回(存过));  // taken out of the warehouse
    EXPECT_TRUE(在背包(存过));
    const auto 掉落 = 放装备("玄兔棍", 1);  // loot still goes
    EXPECT_FALSE(在背包(掉落));
    EXPECT_TRUE(在背包(穿过));

    // The batch sell is the player's own choice, but never takes what is worn or staged.
    ASSERT_TRUE(L装备.从背包穿戴(穿过).成功);
    L背包.物品列表.push_back(L装备.获取装备实例("武器"));  // a stray copy sharing the worn id
    窗口->_on_自动回收按钮_item_selected(0);
    窗口->执行批量回收("仙器及以下");
    // Coming back by the player's hand protects a piece from the auto sell only; the batch sell
    // takes it.
    EXPECT_FALSE(在背包(暂存过));
    EXPECT_TRUE(在背包(穿过));
}
