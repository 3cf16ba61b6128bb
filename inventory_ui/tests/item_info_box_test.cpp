// The info box's texts: base values with the enhancement bonus, percent values as they are, affixes,
// the skill bonus, sockets, price, the worn layout, skill books and gems; and percent rounding.
#include <gtest/gtest.h>

#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/skills.h"
#include "inventory_ui/item_info_box.h"
#include "inventory_ui/percent_text.h"
#include "inventory_ui/tests/bag_fixture.h"

namespace {
// Feeds item records to the shared info box and compares the lines it builds, with separators and
// order included. 行 strips the lines down to their text, so color and size are checked separately
// where they matter. One box serves all the records of a test, so each display must replace what
// the last one left, and a record that cannot be shown must hide the box. The percent test stands
// apart and needs no world.
class 信息框测试 : public 物品窗口测试 {
  protected:
    物品信息框* 框 = nullptr;
    void SetUp() override {
        物品窗口测试::SetUp();
        框 = 物品信息框::共享(物品信息框::新装备框名);
    }
    std::vector<std::string> 行() const {
        std::vector<std::string> v;
        for (auto& l : 框->属性行) v.push_back(l.文本);
        return v;
    }
};
using 列表 = std::vector<std::string>;
}  // namespace

TEST(百分比文本, 不因二进制小数少显示一) {
    struct 例 {
        double 比率;
        int 位;
        const char* 文本;
    };
    // 0.29 × 100 and 0.57 × 100 fall just short of 29 and 57 in double arithmetic, so cutting off
    // the decimals would print 28% and 56%. 0.0145 is 1.45% and must round up to 1.5%.
    for (auto e : {例{0.29, 0, "29%"}, 例{0.4, 1, "40.0%"}, 例{0.035, 1, "3.5%"}, 例{0.0145, 1, "1.5%"},
                   例{0.04, 0, "4%"}, 例{0.57, 0, "57%"}, 例{0.0, 1, "0.0%"}, 例{-0.05, 0, "-5%"}})
        EXPECT_EQ(百分比文本(e.比率, e.位), e.文本) << e.比率;
}

TEST_F(信息框测试, 强化_词条_仙器加成_孔位与售价) {
    // The level raises the base values alone. The affixes 0.035 and 12 and the gem's 0.04 are
    // shown as stored, although the piece is +3.
    字典 r{{"唯一ID", "a"},
           {"物品模板", "玄兔棍"},
           {"物品类型", 1},
           {"品质", 6},
           {"强化等级", 3},
           {"基础属性", {{"攻击力", 50}, {"暴击率", 0.05}}},
           {"额外属性",
            数组{字典{{"属性名", "暴击率"}, {"属性值", 0.035}}, 字典{{"属性名", "攻击力"}, {"属性值", 12}}}},
           {"仙器技能加成", {{"技能名", "破天一棍"}, {"等级加成", 2}}},
           {"镶嵌孔数", 2},
           {"镶嵌槽位", 数组{字典{{"属性名", "暴击率"}, {"属性值", 0.04}, {"模板", "暴击宝石2"}}, 空字典()}}};
    框->显示物品实例(r);
    EXPECT_TRUE(框->可见());
    EXPECT_EQ(框->名称文本, "玄兔棍 +3");
    EXPECT_EQ(框->名称颜色, Item::获取品质颜色(6));
    EXPECT_TRUE(框->名称流光);
    EXPECT_EQ(框->类型文本, "武器 [仙器]");
    EXPECT_EQ(框->描述文本, "月下玄兔所化");
    // 50 at +3 is 65; the crit rate keeps its real value, raised by the final stats' rule.
    EXPECT_EQ(行(), (列表{物品信息框::分隔线, "攻击力: +65", "暴击率: +6.5%", 物品信息框::分隔线, "[强化 +3]",
                          物品信息框::分隔线, "暴击率:+3.5%", "攻击力: +12", 物品信息框::分隔线,
                          "[仙器] 破天一棍 +2级", 物品信息框::分隔线, "◆ 二阶暴击宝石", "  暴击率:+4%",
                          "孔位2: [空]", 物品信息框::分隔线, "售价: 100 "}));
    // Index 4 is the "[强化 +3]" line, after a separator, two base values and another separator.
    EXPECT_EQ(框->属性行[4].颜色, "#FFFF00");
    EXPECT_EQ(框->属性行[4].字号, 12);

    // The box still holds the glow of the quality 6 piece, which the next record, without a
    // quality, has to clear.
    框->隐藏信息框();
    框->显示物品实例(字典{{"物品模板", "玄兔帽子"}, {"基础属性", {{"生命值", 8}}}, {"强化等级", 3}});
    EXPECT_FALSE(框->名称流光);
    // 8 at +3 gains one a level; a base of 0 is left out.
    EXPECT_EQ(行(), (列表{物品信息框::分隔线, "生命值: +11", 物品信息框::分隔线, "[强化 +3]",
                          物品信息框::分隔线, "售价: 80 "}));
}

TEST_F(信息框测试, 未强化原值_无孔无孔位段_零售价无价格段) {
    // The record carries no base values, so the +1 attack comes from the template. With no level,
    // holes or price, one section is left.
    框->显示物品实例(字典{{"物品模板", "木剑"}, {"品质", 1}});
    EXPECT_EQ(行(), (列表{物品信息框::分隔线, "攻击力: +1"}));
    // The box is open from the wooden sword, so an empty record must close it, not just fail to
    // open it.
    框->显示物品实例(字典{});
    EXPECT_FALSE(框->可见());
    框->显示物品实例(字典{{"物品模板", "不存在"}});
    EXPECT_FALSE(框->可见());
}

TEST_F(信息框测试, 当前装备以已装备结尾再接售价) {
    const auto id = 放装备("玄兔帽子");
    ASSERT_TRUE(L装备.从背包穿戴(id).成功);
    框->显示当前装备("头盔");
    ASSERT_TRUE(框->可见());
    const auto v = 行();
    // Guards the step back of four from the end, which would leave the vector if it held fewer
    // lines.
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ((列表{v.end() - 4, v.end()}),
              (列表{物品信息框::分隔线, "已装备", 物品信息框::分隔线, "售价: 80 "}));
    // No weapon is worn, so the box has to disappear instead of keeping the helmet's text.
    框->显示当前装备("武器");
    EXPECT_FALSE(框->可见());
}

TEST_F(信息框测试, 技能书的描述随学习而变_宝石的短布局) {
    框->显示物品实例(字典{{"物品模板", "破天一棍"}});
    EXPECT_EQ(框->描述文本, "学习技能：破天一棍");
    ASSERT_TRUE(L技能.学习技能("破天一棍"));
    // The description is built from the player's skills at display time, so the same record is
    // shown again after learning.
    框->显示物品实例(字典{{"物品模板", "破天一棍"}});
    EXPECT_EQ(框->描述文本, "破天一棍 Lv.1（使用+50经验）");

    框->显示物品实例(字典{{"物品模板", "暴击宝石1"}});
    EXPECT_EQ(框->名称文本, "一阶暴击宝石");
    EXPECT_EQ(框->类型文本, "宝石");
    EXPECT_EQ(框->名称颜色, "#00BFFF");
    // Stops the test before index 1 is read from a shorter list.
    ASSERT_EQ(框->属性行.size(), 2u);
    // The expected number is taken from the gem rules and not written out, so the check follows a
    // change in gem values.
    EXPECT_EQ(框->属性行[1].文本, 格式("暴击率:+%s", 百分比文本(L宝石类::获取宝石属性值("暴击宝石1"))));
}
