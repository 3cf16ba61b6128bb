// Item templates, the registry scan, plain and rolled instances, the quality roll, final stats and
// unique ids.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "character/hooks.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "character/skills.h"
#include "engine/log.h"
#include "item_fixture.h"

namespace {
// Anything above or beside the info level counts, so an error line makes this true as well as a
// warning.
bool 有警告() {
    for (auto& l : 日志::已捕获())
        if (l.级别 != 日志级别::信息) return true;
    return false;
}
}  // namespace

TEST(物品模板, 缺省值与未知键) {
    // A value of the wrong kind is treated like a missing one: the text given for 类型 leaves the
    // type at 未知, and the unknown key is ignored.
    auto t = Item::从字典(字典{{"属性", {{"攻击力", 5}, {"坏", "x"}}}, {"未知", 1}, {"类型", "不是数字"}});
    EXPECT_EQ(t.名字, "物品名称");
    EXPECT_EQ(t.描述, "物品描述");
    EXPECT_EQ(t.类型, 物品类型::未知);
    EXPECT_EQ(t.品质, 物品品质::普通);
    EXPECT_EQ(t.最大数量, 1);
    EXPECT_EQ(t.价格, 10);
    EXPECT_EQ(t.属性, (字典{{"攻击力", 5}}));  // a non-number attribute is dropped
    EXPECT_FALSE(t.可堆叠());
    // The editor's writer reads back to the same template.
    auto 回读 = Item::从字典(t.转字典());
    EXPECT_EQ(回读.转字典(), t.转字典());
}

TEST(物品模板, 名称颜色与目录) {
    EXPECT_EQ(Item::获取品质名称(6), "仙器");
    EXPECT_EQ(Item::获取品质名称(9), "未知");
    EXPECT_EQ(Item::获取类型名称(12), "礼物");
    EXPECT_EQ(Item::获取部位名称(0), "");
    EXPECT_EQ(Item::获取部位名称(8), "宝物");
    EXPECT_EQ(Item::获取品质颜色(0), "#E0E0E0");
    EXPECT_EQ(Item::获取品质颜色(6), "#E040FB");
    // A quality outside the table falls back to the colour of quality 0.
    EXPECT_EQ(Item::获取品质颜色(42), "#E0E0E0");
    EXPECT_EQ(Item::获取品质边框颜色(3), 颜色::从十六进制("#5C6BC0"));
    EXPECT_NEAR(Item::获取品质边框颜色(1).a, 139 / 255.0, 1e-9);
    EXPECT_EQ(Item::类型保存目录(1), "resources/zb/");
    EXPECT_EQ(Item::类型保存目录(4), "resources/wp/xhp/");
    EXPECT_EQ(Item::类型保存目录(12), "resources/wp/lw/");
    EXPECT_EQ(Item::类型保存目录(99), Item::默认保存目录);
    std::set<int> 可用;
    for (int t = 0; t <= 12; ++t)
        if (Item::是消耗品(t)) 可用.insert(t);
    // Of the types 0 to 12 only 0, 1, 7 and 8 are not consumable.
    EXPECT_EQ(可用, (std::set<int>{2, 3, 4, 5, 6, 9, 10, 11, 12}));
}

// The gain per level is a tenth of the base. For flat attributes it is at least 1 per level, and
// the total is rounded down: 5 at +3 gains 3, while 25 at +3 gains 7 from 7.5, not 6 from rounding
// each level. Percent attributes keep the fraction, so 0.05 at +5 gains 0.025. A base of zero or
// less gains nothing.
TEST(物品模板, 强化加成一条规则) {
    struct 例 {
        const char* 属性;
        double 基础;
        int 等级;
        double 加成;
    };
    for (auto [属性, 基础, 等级, 加成] :
         {例{"攻击力", 5, 3, 3}, 例{"攻击力", 10, 3, 3}, 例{"攻击力", 25, 3, 7}, 例{"攻击力", 0, 3, 0},
          例{"防御力", -5, 3, 0}, 例{"攻击力", 25, 0, 0}, 例{"暴击率", 0.05, 5, 0.025}, 例{"暴击率", 0, 5, 0},
          例{"减伤", -0.02, 5, 0}}) {
        EXPECT_DOUBLE_EQ(Item::计算属性强化加成(属性, 基础, 等级), 加成)
            << 属性 << " " << 基础 << " +" << 等级;
        // The form without an attribute name knows only the flat rule, so percent attributes are
        // left out of this comparison.
        if (!Item::是百分比属性(属性)) {
            EXPECT_EQ(Item::计算强化加成(基础, 等级), 加成);
        }
    }
}

using 数据中心测试 = 物品测试;

TEST_F(数据中心测试, 扫描夹具无警告且后读目录胜出) {
    EXPECT_FALSE(有警告());
    // The log counts files and the registry counts names: 重名物品 is read twice, and the later folder
    // replaces the earlier entry, which leaves 14 of 15.
    EXPECT_TRUE(日志::含有("已加载 15 个物品资源（自动扫描）"));
    EXPECT_EQ(L物品数据中心.物品资源字典.size(), 14u);
    ASSERT_NE(L物品数据中心.获取物品资源("重名物品"), nullptr);
    EXPECT_EQ(L物品数据中心.获取物品资源("重名物品")->描述, "消耗品目录");
    EXPECT_EQ(L物品数据中心.获取物品图标("测试木剑"), "resources/zb/icons/测试木剑.png");
    EXPECT_EQ(L角色挂钩.物品图标("回春丹"), "resources/wp/xhp/icons/回春丹.png");
    EXPECT_EQ(L物品数据中心.获取物品图标("无此物"), "");
    EXPECT_EQ(L物品数据中心.获取物品资源("无此物"), nullptr);
}

TEST_F(数据中心测试, 坏文件跳过并记日志) {
    日志::清空捕获();
    载入模板("items_broken");
    // One unreadable file, one file that holds no object and one missing folder must not stop the
    // scan: the good template still loads, and each problem is named in the log.
    EXPECT_EQ(L物品数据中心.物品资源字典.size(), 1u);
    EXPECT_NE(L物品数据中心.获取物品资源("好的"), nullptr);
    EXPECT_TRUE(日志::含有("broken.json"));
    EXPECT_TRUE(日志::含有("not_object.json"));
    EXPECT_TRUE(日志::含有("已加载 1 个物品资源（自动扫描）"));
    EXPECT_TRUE(日志::含有("无法扫描物品目录: resources/wp/xhp/"));
}

TEST_F(数据中心测试, 清空后下次查询重新扫描) {
    // The registry of a world started against the source tree is what the game data holds; here the
    // fixture registry is emptied and the next lookup scans the game data folder again.
    L物品数据中心.物品资源字典.clear();
    // The fixture's own load wrote the same scan line, so the capture is emptied to prove that the
    // lookup below triggers a new scan.
    日志::清空捕获();
    EXPECT_EQ(L物品数据中心.获取物品资源("测试木剑"), nullptr);
    EXPECT_TRUE(日志::含有("个物品资源（自动扫描）"));
}

TEST_F(数据中心测试, 普通实例) {
    auto r = L物品数据中心.创建物品实例("测试木剑");
    EXPECT_TRUE(r["唯一ID"].get<std::string>().starts_with("item_1767225600_"));
    EXPECT_EQ(r["物品模板"], "测试木剑");
    EXPECT_EQ(r["物品类型"], 1);
    EXPECT_EQ(r["品质"], 1);
    EXPECT_EQ(r["强化等级"], 0);
    EXPECT_EQ(r["关卡ID"], 0);
    // A plain instance takes the template's attributes whole, including the zero and negative ones
    // that a rolled piece leaves out.
    EXPECT_EQ(r["基础属性"], L物品数据中心.获取物品资源("测试木剑")->属性);
    // Only rolled pieces carry the affix key; a plain one lacks it altogether.
    EXPECT_FALSE(r.contains("额外属性"));
    EXPECT_EQ(L物品数据中心.创建物品实例("测试披风")["品质"], 2);
    EXPECT_EQ(L物品数据中心.创建物品实例("无此物"), 空字典());
    EXPECT_EQ(L物品数据中心.创建品质装备实例("无此物", 3), 空字典());
}

TEST_F(数据中心测试, 品质装备的基础属性与词条) {
    for (int 品质 = 1; 品质 <= 6; ++品质) {
        auto r = L物品数据中心.创建品质装备实例("测试木剑", 品质, 3);
        SCOPED_TRACE(品质);
        EXPECT_EQ(r["品质"], 品质);
        EXPECT_EQ(r["关卡ID"], 3);
        // Index 0 is a filler so that the quality can index the factors directly.
        const double 倍率[] = {0, 1.0, 1.1, 1.2, 1.3, 1.5, 1.8};
        auto& 基础 = r["基础属性"];
        EXPECT_EQ(基础.size(), 2u);  // 防御力 0 and 生命值 -5 are left out
        EXPECT_TRUE(基础["攻击力"].is_number_integer());
        // Flat attributes are multiplied and then cut to whole numbers, while the percent
        // attribute below keeps its fraction. At quality 5 the 100 becomes 150 and the 0.05
        // becomes 0.075.
        EXPECT_EQ(基础["攻击力"], static_cast<std::int64_t>(100 * 倍率[品质]));
        EXPECT_TRUE(基础["暴击率"].is_number_float());
        EXPECT_DOUBLE_EQ(基础["暴击率"].get<double>(), 0.05 * 倍率[品质]);
        auto& 词条 = r["额外属性"];
        // One affix fewer than the quality, four at most: none at quality 1, two at 3, four at
        // both 5 and 6.
        EXPECT_EQ(词条.size(), static_cast<std::size_t>(std::min(std::max(品质 - 1, 0), 4)));
        std::set<std::string> 名;
        for (auto& e : 词条) {
            名.insert(e["属性名"].get<std::string>());
            EXPECT_TRUE(e["属性值"].is_number_float());
        }
        EXPECT_EQ(名.size(), 词条.size());  // no affix twice
        for (auto& n : 名)
            EXPECT_TRUE(std::string("攻击力暴击率暴击伤害攻击速度穿透").find(n) != std::string::npos);
        const auto 孔 = r["镶嵌孔数"].get<int>();
        EXPECT_GE(孔, 0);
        EXPECT_LE(孔, 3);
        // The socket list holds one empty record per socket, so its length and 镶嵌孔数 have to agree.
        EXPECT_EQ(r["镶嵌槽位"], 数组(static_cast<std::size_t>(孔), 空字典()));
        if (品质 == 6) {
            auto& 加成 = r["仙器技能加成"];
            const auto& 顺序 = L技能类::技能显示顺序;
            EXPECT_NE(std::find(顺序.begin(), 顺序.end(), 加成["技能名"].get<std::string>()), 顺序.end());
            EXPECT_GE(加成["等级加成"], 3);
            EXPECT_LE(加成["等级加成"], 10);
        } else {
            // Below quality 6 the key is still present, holding an empty record.
            EXPECT_EQ(r["仙器技能加成"], 空字典());
        }
    }
}

TEST_F(数据中心测试, 词条取值范围) {
    // A quality-2 weapon with 攻击力 20: bounds 0 and 1 give exactly 1. A cloak draws from the
    // defence pool with the main value 10, not its own 防御力 50: 防御力 is 1 there too.
    for (int i = 0; i < 400; ++i) {
        const auto 棍 = L物品数据中心.创建品质装备实例("玄兔棍", 2);
        for (auto& e : 棍["额外属性"])
            if (e["属性名"] == "攻击力") {
                EXPECT_EQ(e["属性值"], 1.0);
            }
        const auto 披风 = L物品数据中心.创建品质装备实例("测试披风", 2, 5);
        for (auto& e : 披风["额外属性"]) {
            const auto 名 = e["属性名"].get<std::string>();
            const double v = e["属性值"].get<double>();
            EXPECT_TRUE(std::string("防御力生命值法力值生命恢复法力恢复减伤").find(名) != std::string::npos)
                << 名;
            if (名 == "防御力") {
                EXPECT_EQ(v, 1.0);
            }
            if (名 == "生命值") {
                EXPECT_TRUE(v >= 44 && v <= 88 && v == std::floor(v)) << v;  // 2200 × 0.02..0.04
            }
            if (名 == "减伤") {
                EXPECT_TRUE(v >= 0.01 && v <= 0.02) << v;
            }
        }
    }
}

TEST_F(数据中心测试, 镶嵌孔数的分布) {
    // The fixed seed makes the counts repeatable. With 200000 draws the standard deviation for
    // 0.55 is about 0.0011, so the tolerance of 0.005 leaves more than four of them.
    随机数生成器 g(7);
    std::map<int, int> 次数;
    const int N = 200000;
    for (int i = 0; i < N; ++i) ++次数[掷镶嵌孔数(g)];
    EXPECT_NEAR(次数[0] / double(N), 0.55, 0.005);
    EXPECT_NEAR(次数[1] / double(N), 0.30, 0.005);
    EXPECT_NEAR(次数[2] / double(N), 0.12, 0.005);
    EXPECT_NEAR(次数[3] / double(N), 0.03, 0.002);
}

TEST(品质掷骰, 气运概率文本) {
    EXPECT_EQ(L物品数据中心类::获取气运品质概率文本(0),
              "[color=#E0E0E0]普通50.96%[/color] [color=#26A69A]稀有31.85%[/color] "
              "[color=#5C6BC0]完美12.74%[/color] [color=#FFB300]传说3.18%[/color] "
              "[color=#D32F2F]神话1.27%[/color]");
    EXPECT_EQ(L物品数据中心类::获取气运品质概率文本(49),
              "[color=#E0E0E0]普通48.60%[/color] [color=#26A69A]稀有31.87%[/color] "
              "[color=#5C6BC0]完美13.94%[/color] [color=#FFB300]传说3.78%[/color] "
              "[color=#D32F2F]神话1.81%[/color]");
    // The text lists only qualities 1 to 5. At luck 100 its 2.32% for 神话 also covers the small
    // part that the roll turns into 仙器.
    EXPECT_EQ(L物品数据中心类::获取气运品质概率文本(100),
              "[color=#E0E0E0]普通46.38%[/color] [color=#26A69A]稀有31.88%[/color] "
              "[color=#5C6BC0]完美15.07%[/color] [color=#FFB300]传说4.35%[/color] "
              "[color=#D32F2F]神话2.32%[/color]");
    // A negative luck counts as none: no weight falls below its base.
    EXPECT_EQ(L物品数据中心类::获取气运品质概率文本(-500), L物品数据中心类::获取气运品质概率文本(0));
    for (double w : L物品数据中心类::品质权重(-1000000)) {
        EXPECT_GT(w, 0);
    }
}

TEST(品质掷骰, 掉落品质的频率) {
    struct 例 {
        int 气运;
        std::array<double, 6> 期望;  // qualities 1..6
    };
    for (auto& [气运, 期望] : {例{0, {0.5096, 0.3185, 0.1274, 0.0318, 0.0127, 0}},
                               例{49, {0.4860, 0.3187, 0.1394, 0.0378, 0.0181, 0}},
                               例{100, {0.4638, 0.3188, 0.1507, 0.0435, 0.0232 * 0.99, 0.0232 * 0.01}},
                               例{-300, {0.5096, 0.3185, 0.1274, 0.0318, 0.0127, 0}}}) {
        // The offset keeps the seed positive for the negative luck: -300 gives 700. Each case
        // draws from its own generator, so the order of the cases does not matter.
        随机数生成器 g(static_cast<std::uint64_t>(气运 + 1000));
        std::array<int, 7> 次数{};
        const int N = 400000;
        for (int i = 0; i < N; ++i) ++次数[static_cast<std::size_t>(L物品数据中心.roll品质_气运(气运, g))];
        EXPECT_EQ(次数[0], 0);
        for (std::size_t q = 1; q <= 6; ++q)
            EXPECT_NEAR(次数[q] / double(N), 期望[q - 1], 0.003) << "气运 " << 气运 << " 品质 " << q;
        if (气运 < 50) {
            EXPECT_EQ(次数[6], 0) << 气运;
        }
        // Quality 6 is expected at 0.0232 × 0.01, about 93 of the 400000 rolls. That is far below
        // the tolerance of 0.003, so only this check tells it from never.
        if (气运 == 100) {
            EXPECT_GT(次数[6], 0);
        }
    }
}

TEST_F(数据中心测试, 最终属性与强化) {
    auto 木剑 = [](int 等级) {
        auto r = L物品数据中心.创建物品实例("测试木剑");
        r["强化等级"] = 等级;
        return r;
    };
    auto 属性 = L物品数据中心.计算最终属性(木剑(5));
    // A tenth of 100 is 10 per level, so +5 adds 50.
    EXPECT_EQ(属性["攻击力"], 150);
    EXPECT_TRUE(属性["暴击率"].is_number_float());
    EXPECT_DOUBLE_EQ(属性["暴击率"].get<double>(), 0.075);
    EXPECT_EQ(属性["防御力"], 0);   // zero gains nothing
    EXPECT_EQ(属性["生命值"], -5);  // nor does a negative value
    EXPECT_EQ(L物品数据中心.计算最终属性(木剑(0))["攻击力"], 100);

    auto 小刀 = L物品数据中心.创建物品实例("小刀");
    小刀["强化等级"] = 5;
    EXPECT_EQ(L物品数据中心.计算最终属性(小刀)["攻击力"], 13);  // a tenth below 1: +1 per level

    // Affixes after enhancement, in order; one on an attribute the piece lacks starts from 0.
    auto r = 木剑(5);
    r["额外属性"] = 数组{{{"属性名", "攻击力"}, {"属性值", 3.0}},
                         {{"属性名", "法力值"}, {"属性值", 7.9}},
                         {{"属性名", "暴击率"}, {"属性值", 0.01}}};
    属性 = L物品数据中心.计算最终属性(r);
    // Affixes are not enhanced: 100 becomes 150 and then gains 3. Adding the affix first would
    // give 154.
    EXPECT_EQ(属性["攻击力"], 153);
    // The attribute starts from 0 and, being flat, is cut from 7.9 to a whole number.
    EXPECT_EQ(属性["法力值"], 7);
    EXPECT_DOUBLE_EQ(属性["暴击率"].get<double>(), 0.085);

    // The base attributes of the info box keep the percent attributes real.
    auto 基础 = L物品数据中心.获取基础属性(r);
    // The piece is at +5 and has three affixes, yet neither shows here: these are the base values
    // alone.
    EXPECT_EQ(基础, (字典{{"攻击力", 100}, {"暴击率", 0.05}, {"防御力", 0}, {"生命值", -5}}));
    EXPECT_EQ(L物品数据中心.获取基础属性(空字典()), 空字典());
    EXPECT_EQ(L物品数据中心.计算最终属性(字典{{"物品模板", "无此物"}}), 空字典());

    // Every preview's bonus is exactly what the final stats add.
    for (int 等级 : {1, 5, 12, 20}) {
        const auto 最终 = L物品数据中心.计算最终属性(木剑(等级));
        const auto 基础属性 = L物品数据中心.获取基础属性(木剑(等级));
        for (auto& [k, v] : 基础属性.items()) {
            const double 预览 = Item::计算属性强化加成(k, v.get<double>(), 等级);
            // Subtracting reals such as 0.075 and 0.05 leaves a rounding error, hence a tiny
            // tolerance instead of equality.
            EXPECT_NEAR(最终.at(k).get<double>() - v.get<double>(), 预览, 1e-12) << k << " +" << 等级;
        }
    }
}

TEST_F(数据中心测试, 显示名称与关卡表) {
    auto r = L物品数据中心.创建物品实例("测试木剑");
    EXPECT_EQ(L物品数据中心类::获取物品显示名称(r), "测试木剑");
    r["强化等级"] = 12;
    EXPECT_EQ(L物品数据中心类::获取物品显示名称(r), "测试木剑 +12");
    EXPECT_EQ(L物品数据中心类::获取物品显示名称(空字典()), "");

    // 0 and 15 lie one step outside the 14 table rows. Both give the same fallback rate, well
    // below the 0.54 of stage 1.
    EXPECT_DOUBLE_EQ(L物品数据中心类::获取野外掉率(0, 1), 0.0648);
    EXPECT_DOUBLE_EQ(L物品数据中心类::获取野外掉率(15, 1), 0.0648);
    EXPECT_DOUBLE_EQ(L物品数据中心类::获取野外掉率(1, 1), 0.54);
    EXPECT_DOUBLE_EQ(L物品数据中心类::获取野外掉率(3, 7), 0.27);
    EXPECT_DOUBLE_EQ(L物品数据中心类::获取野外掉率(3, 5), 0.1);
    EXPECT_DOUBLE_EQ(L物品数据中心类::获取野外掉率(3, 2), 0.0);

    const auto& 表 = L物品数据中心类::关卡装备表;
    ASSERT_EQ(表.size(), 14u);
    for (auto& [关卡, 行] : 表) {
        EXPECT_EQ(行.部件.size(), 6u) << 关卡;
        // The optional pet drop is set for stages 1 to 10 and absent from 11 on.
        EXPECT_EQ(行.灵宠掉落.has_value(), 关卡 <= 10) << 关卡;
        EXPECT_EQ(行.神话回收材料, 关卡);
    }
    EXPECT_EQ(表.at(11).部件, 表.at(4).部件);
    EXPECT_EQ(表.at(8).技能书, "裂地擎天");
    // An empty text marks a stage without a skill book.
    EXPECT_EQ(表.at(9).技能书, "");
}

TEST_F(数据中心测试, 唯一ID从不重复) {
    全局随机.设置种子(99);
    const auto 第一个 = 物品实例工具.生成唯一ID();
    // Generating an id also registers it, with no separate call; the repeated seed below relies on
    // this.
    EXPECT_TRUE(物品实例工具.ID是否存在(第一个));
    // The same clock and the same draws again: the id is spent, so another one comes out.
    全局随机.设置种子(99);
    EXPECT_NE(物品实例工具.生成唯一ID(), 第一个);
    // Ids made elsewhere, such as those read from a save, are marked as spent through this call.
    物品实例工具.登记ID("item_1_1");
    EXPECT_TRUE(物品实例工具.ID是否存在("item_1_1"));
}
