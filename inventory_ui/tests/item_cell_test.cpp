// The item cell: the menu of each slot kind, its look from the record, clicks and the hover boxes.
#include <gtest/gtest.h>

#include "character/equipment.h"
#include "character/gem_store.h"
#include "inventory_ui/item_info_box.h"
#include "inventory_ui/tests/bag_fixture.h"

namespace {
// Drives single item cells without their windows: a test creates a cell of some slot kind, fills
// its public fields by hand and reads the menu, the look or the hover boxes that follow from them.
// The same record can give different results in another kind of cell, so many checks repeat one
// item across kinds. Field writes take effect on the look at 更新显示, while the menu is worked out
// when asked for. The hover boxes are shared by name between cells, so one hover can find what an
// earlier one left open.
class 格子测试 : public 物品窗口测试 {
  protected:
    物品格子* 新格子(const std::string& 类型) { return UI层->创建子节点<物品格子>(类型); }
    static std::vector<std::string> 文本(const std::vector<字典>& 选项) {
        std::vector<std::string> v;
        for (auto& o : 选项) v.push_back(记录::取文本(o, "文本"));
        return v;
    }
    static 物品信息框* 框(const char* 名) { return 物品信息框::共享(名); }
};
using 列表 = std::vector<std::string>;
}  // namespace

TEST_F(格子测试, 每种格子的菜单) {
    auto* g = 新格子("背包");
    g->物品模板 = "大力丸";
    EXPECT_EQ(文本(g->菜单选项()), (列表{"使用", "出售"}));
    g->物品模板 = "木剑";  // price 0: no sale
    EXPECT_EQ(文本(g->菜单选项()), (列表{"穿戴"}));
    g->物品模板 = "玄兔棍";
    // One filled socket among empty ones is enough to offer removing gems.
    g->物品实例数据 = 字典{{"镶嵌槽位", 数组{空字典(), 字典{{"模板", "攻击宝石1"}}}}};
    EXPECT_EQ(文本(g->菜单选项()), (列表{"穿戴", "拆卸宝石", "出售"}));
    g->物品模板 = "不存在";
    EXPECT_TRUE(g->菜单选项().empty());

    auto* e = 新格子("装备");
    e->物品实例数据 = 字典{{"镶嵌孔数", 2}};
    EXPECT_TRUE(e->菜单选项().empty());  // nothing worn
    e->唯一ID = "x";
    EXPECT_EQ(文本(e->菜单选项()), (列表{"强化", "卸下", "打孔"}));
    // With three holes the drill entry is gone, and the gem in the first socket brings the removal
    // entry instead.
    e->物品实例数据 = 字典{{"镶嵌孔数", 3}, {"镶嵌槽位", 数组{字典{{"模板", "攻击宝石1"}}}}};
    EXPECT_EQ(文本(e->菜单选项()), (列表{"强化", "卸下", "拆卸宝石"}));

    auto* s = 新格子("宝石仓库");
    s->物品模板 = "攻击宝石1";
    EXPECT_TRUE(s->菜单选项().empty());
    // Five gems allow one combination. The sixth, added below, also brings the entry for combining
    // all.
    L宝石.添加宝石("攻击宝石1", 5);
    EXPECT_EQ(文本(s->菜单选项()), (列表{"镶嵌", "合成一个"}));
    L宝石.添加宝石("攻击宝石1", 1);
    EXPECT_EQ(文本(s->菜单选项()), (列表{"镶嵌", "合成一个", "合成全部"}));
    // The eighth tier offers no combining however many are held; nine would be enough at the first
    // tier.
    s->物品模板 = "攻击宝石8";
    L宝石.添加宝石("攻击宝石8", 9);
    EXPECT_EQ(文本(s->菜单选项()), (列表{"镶嵌"}));

    auto* q = 新格子("强化");
    q->唯一ID = "x";
    EXPECT_EQ(文本(q->菜单选项()), (列表{"装备", "取回"}));
    // These kinds give no menu even when filled, though the same template in a bag cell offers use
    // and sale.
    for (auto* 类型 : {"仓库", "保护符", "幸运符", "原装备", "新装备", "商店", "抽奖", "翻牌"}) {
        auto* o = 新格子(类型);
        o->唯一ID = "x";
        o->物品模板 = "大力丸";
        EXPECT_TRUE(o->菜单选项().empty()) << 类型;
    }
}

TEST_F(格子测试, 数量_强化标签_边框与流光) {
    auto* g = 新格子("背包");
    // A count of 0 or 1 leaves the label blank; it appears from 2 or more, here as "5".
    for (auto [n, 文本] : {std::pair{0, ""}, {1, ""}, {5, "5"}}) {
        g->设置物品数据(字典{{"数量", n}});
        EXPECT_EQ(g->外观().数量文本, 文本) << n;
    }
    g->物品模板 = "玄兔棍";
    g->物品实例数据 = 字典{{"物品模板", "玄兔棍"}, {"物品类型", 1}, {"品质", 1}, {"强化等级", 3}};
    g->更新显示();
    EXPECT_EQ(g->外观().强化文本, "+3");
    EXPECT_EQ(g->外观().边框, Item::获取品质边框颜色(1));
    EXPECT_EQ(g->外观().流光品质, 0);
    // The flowing light starts at quality 4 and carries the quality's own number; quality 3 gets a
    // colored border alone.
    for (auto [品质, 流光] : {std::pair{3, 0}, {4, 4}, {5, 5}, {6, 6}}) {
        g->物品实例数据["品质"] = 品质;
        g->更新显示();
        EXPECT_EQ(g->外观().边框, 颜色::从十六进制(Item::获取品质颜色(品质))) << 品质;
        EXPECT_EQ(g->外观().流光品质, 流光) << 品质;
    }
    // A stub without 物品类型 shows no level, even for an equipment template.
    g->物品实例数据 = 字典{{"物品模板", "玄兔棍"}, {"强化等级", 3}};
    g->更新显示();
    EXPECT_EQ(g->外观().强化文本, "");
    EXPECT_EQ(g->外观().边框, Item::获取品质边框颜色(1));  // the template's quality

    auto* s = 新格子("宝石仓库");
    // A gem store cell ignores quality: a record of quality 6 would flow in a bag cell, yet here
    // it keeps the empty border.
    s->物品模板 = "暴击宝石8";
    s->物品实例数据 = 字典{{"物品模板", "暴击宝石8"}, {"品质", 6}};
    s->更新显示();
    EXPECT_EQ(s->外观().边框, 物品格子::空边框);
    EXPECT_EQ(s->外观().流光品质, 0);

    auto* e = 新格子("装备");
    e->槽位名称 = "武器";
    e->更新显示();
    EXPECT_EQ(e->外观().标题, "武器");
    EXPECT_EQ(新格子("保护符")->外观().标题, "保护符");
    // The title is not simply the kind's name: a strengthen cell is titled 装备, and a
    // worn-equipment cell takes its slot name.
    EXPECT_EQ(新格子("强化")->外观().标题, "装备");
    EXPECT_EQ(新格子("背包")->外观().标题, "");
}

TEST_F(格子测试, 左键点击_空格子不开菜单_阻止拾取_菜单操作送回格子) {
    auto* g = 新格子("背包");
    int 左键 = 0;
    std::vector<std::string> 操作;
    auto c1 = g->左键点击.连接到([&](物品格子*) { ++左键; });
    auto c2 = g->左键菜单操作.连接到([&](物品格子*, std::string op) { 操作.push_back(op); });
    g->处理左键点击();
    EXPECT_EQ(左键, 1);
    EXPECT_EQ(菜单(), nullptr);

    g->物品模板 = "大力丸";
    g->唯一ID = "x";
    // This listener relies on the counter above running first. On the second click 左键 is already
    // 2, so the click is taken and no menu opens; on the third it writes false again and the menu
    // appears.
    auto c3 = g->左键点击.连接到([&](物品格子* 格) { 格->阻止拾取 = 左键 == 2; });
    g->处理左键点击();
    EXPECT_EQ(菜单(), nullptr);  // a listener took the click
    g->处理左键点击();
    ASSERT_NE(菜单(), nullptr);
    EXPECT_EQ(菜单()->位置(), (二维{105, 105}));
    选菜单("出售");
    EXPECT_EQ(操作, (std::vector<std::string>{"出售"}));
}

TEST_F(格子测试, 悬停_对比框只给背包格子且只在该部位有穿戴时) {
    // With nothing worn yet, there is no piece to compare with, so the second box stays hidden.
    const auto id = 放装备("玄兔棍", 3);
    auto* g = 新格子("背包");
    g->唯一ID = id;
    g->物品模板 = "玄兔棍";
    g->_on_mouse_entered();
    EXPECT_TRUE(框(物品信息框::新装备框名)->可见());
    EXPECT_FALSE(框(物品信息框::当前装备框名)->可见());

    const auto 穿 = 放装备("玄兔棍", 2);
    ASSERT_TRUE(L装备.从背包穿戴(穿).成功);
    // The hover is shown again after the change of equipment, because the comparison is looked up
    // at that moment.
    g->显示物品信息();
    EXPECT_TRUE(框(物品信息框::当前装备框名)->可见());
    EXPECT_NE(框(物品信息框::当前装备框名)->全文().find("已装备"), std::string::npos);

    // The comparison box is still open from the bag cell. Hovering the same piece in a warehouse
    // cell has to close it, not merely leave it unopened.
    auto* w = 新格子("仓库");
    w->唯一ID = id;
    w->物品模板 = "玄兔棍";
    w->_on_mouse_entered();
    EXPECT_FALSE(框(物品信息框::当前装备框名)->可见());
    w->_on_mouse_exited();
    EXPECT_FALSE(框(物品信息框::新装备框名)->可见());

    // A lottery cell with a stub shows the template's box.
    auto* l = 新格子("抽奖");
    l->物品模板 = "玄兔马甲";
    l->物品实例数据 = 字典{{"物品模板", "玄兔马甲"}};
    l->_on_mouse_entered();
    EXPECT_EQ(框(物品信息框::新装备框名)->类型文本, "衣服 [稀有]");
}

TEST_F(格子测试, 悬停框在刷新时原地更新并在两帧后放进屏幕内) {
    const auto 穿 = 放装备("玄兔棍", 2);
    ASSERT_TRUE(L装备.从背包穿戴(穿).成功);
    const auto id = 放装备("玄兔棍", 4);
    auto* g = 新格子("背包");
    g->唯一ID = id;
    g->物品模板 = "玄兔棍";
    // Close to the lower right corner of a 1600 wide screen, so boxes placed beside the pointer
    // would run off the edge.
    视口.鼠标 = {1590, 880};
    g->_on_mouse_entered();
    // Placement takes two frames, so positions are read after the second step.
    场景树.推进(0.016);
    场景树.推进(0.016);
    auto* a = 框(物品信息框::新装备框名);
    auto* b = 框(物品信息框::当前装备框名);
    ASSERT_TRUE(a->可见() && b->可见());
    // The worn piece's box ends 5 short of the right edge, at 1595, and the new piece's box sits
    // to its left with a gap of 2.
    EXPECT_NEAR(b->位置().x + b->尺寸().x, 1600 - 5, 1e-9);
    EXPECT_NEAR(a->位置().x + a->尺寸().x + 2, b->位置().x, 1e-9);
    EXPECT_LT(a->位置().y + a->尺寸().y, 880);  // lower half: above the pointer
    EXPECT_GE(a->位置().y, 0);

    g->设置物品数据(字典{{"数量", 1}});  // a window refresh under the pointer
    EXPECT_TRUE(a->可见());
    EXPECT_EQ(a->名称文本, "玄兔棍");
}
