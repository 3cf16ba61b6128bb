// The pet model: caps and grades at the range borders, creation and its limit, ids, innate skills,
// renaming, deletion and the save record with its repairs.
#include <limits>
#include <set>

#include "engine/record_check.h"
#include "pets/tests/hostile_records.h"
#include "pets/tests/pet_fixture.h"

// Checks the pet model from creation to the save record, using small tables for border values and
// whole-record comparisons for loading. A saved record serves as the known good state; tests
// damage or enlarge copies of it, load them into the global manager and save again. What comes
// back must lie within the game's ranges, and a good record must return unchanged with no warning.
// The range checker in the unnamed namespace is shared by every damaged field that the
// hostile-value test tries.
TEST_F(灵宠测试, 资质上限与品级在范围边界) {
    const 字典 范围{{"攻击资质", {{"最小", 800}, {"最大", 1200}}}};
    // The cap is the range's maximum plus a tenth: 1200 gives 1320 and 700 gives 770. An aptitude
    // with no range of its own gets 1100.
    EXPECT_EQ(L灵宠类::_获取资质上限("攻击资质", 范围), 1320);
    EXPECT_EQ(L灵宠类::_获取资质上限("防御资质", 范围), 1100);
    EXPECT_EQ(L灵宠类::_获取资质上限("攻击资质", 字典{{"攻击资质", {{"最大", 700}}}}), 770);
    // Rows come in pairs on either side of a border, such as 979 and 980 for 灵 and 妖.
    // Strengthening is taken off first at 10 a level: 930 at level 3 grades as 900, still 灵, while
    // 1350 grades as 1320 and is 圣, but 1349 grades as 1319 and stays 仙.
    struct 例 {
        const char* 类型;
        std::int64_t 值, 强化;
        const char* 品级;
    } 表[] = {
        {"狐", 1200, 0, "仙"},  // ratio 1.0, caps 1320: not 圣
        {"狐", 1320, 0, "圣"},
        {"狐", 1100, 0, "仙"},
        {"狐", 1079, 0, "妖"},
        {"狐", 980, 0, "妖"},
        {"狐", 979, 0, "灵"},
        {"狐", 900, 0, "灵"},
        {"狐", 899, 0, "凡"},
        {"狐", 930, 3, "灵"},
        {"狐", 1350, 3, "圣"},
        {"狐", 1349, 3, "仙"},
        {"定", 700, 0, "仙"},  // equal bounds: ratio 1.0, no
                               // division by zero
        {"定", 770, 0, "圣"},
        {"未知", 1000, 0, "仙"},
        {"未知", 800, 0, "妖"},
        {"未知", 599, 0, "凡"},
    };
    for (auto& c : 表) {
        字典 资质 = 空字典();
        // All aptitudes get the same value, so the row's number alone decides the grade.
        for (const char* n : L灵宠类::资质名列表) 资质[n] = c.值;
        EXPECT_EQ(L灵宠.计算品级(资质, c.类型, c.强化), c.品级) << c.类型 << " " << c.值 << "+" << c.强化;
    }
}

TEST_F(灵宠测试, 创建灵宠与上限) {
    // Chances of 1.0 and 0.0 make the innate rolls certain, so the skill list can be compared
    // exactly.
    加类型("天生", 800, 1200,
           {{"天生技能1", "利爪"},
            {"天生技能1概率", 1.0},
            {"天生技能2", "铁壁"},
            {"天生技能2概率", 0.0},
            {"描述", "一只狐"}});
    字典 p = L灵宠.创建灵宠("天生");
    EXPECT_EQ(p["技能列表"], 数组({"利爪"}));
    EXPECT_EQ(p["状态"], "空闲");
    EXPECT_EQ(p["描述"], "一只狐");
    EXPECT_EQ(p["当前生命"], 0);
    EXPECT_EQ(p["当前法力"], 100);
    for (const char* n : L灵宠类::资质名列表) {
        EXPECT_GE(p["资质"][n].get<int>(), 800);
        EXPECT_LE(p["资质"][n].get<int>(), 1200);
    }
    EXPECT_TRUE(L灵宠.创建灵宠("无此类").empty());
    EXPECT_TRUE(日志::含有("灵宠类型不存在: 无此类"));

    while (L灵宠.灵宠列表.size() < 99) L灵宠.创建灵宠("狐");
    // With 99 pets held, the hundredth still fits; the next call returns an empty record, adds
    // nothing and shows the notice.
    EXPECT_FALSE(L灵宠.创建灵宠("狐").empty());
    EXPECT_TRUE(L灵宠.创建灵宠("狐").empty());
    EXPECT_EQ(L灵宠.灵宠列表.size(), 100u);
    EXPECT_TRUE(有提示("灵宠空间已满,无法获取灵宠"));

    std::set<std::string> ids;  // all made in one millisecond of the fake clock
    for (auto& q : L灵宠.灵宠列表) ids.insert(q["唯一ID"].get<std::string>());
    EXPECT_EQ(ids.size(), 100u);
}

TEST_F(灵宠测试, 改名按宽度计) {
    auto a = 宠();
    // Width counts a Chinese character as 2 and a Latin letter as 1, with 10 allowed. 一二三四ab is 8
    // + 2 = 10 and passes, while eleven letters or six characters (12) fail. Outer spaces are
    // trimmed first, so a name of spaces alone counts as empty.
    struct 例 {
        const char* 名;
        bool 成功;
        const char* 消息;
    } 表[] = {{"  小白  ", true, "改名成功"},
              {"   ", false, "名称不能为空"},
              {"一二三四五六", false, "名称不能超过5个汉字"},
              {"abcdefghij", true, "改名成功"},
              {"abcdefghijk", false, "名称不能超过5个汉字"},
              {"一二三四ab", true, "改名成功"}};
    for (auto& c : 表) {
        字典 r = L灵宠.修改灵宠名称(a, c.名);
        EXPECT_EQ(r["成功"], c.成功) << c.名;
        EXPECT_EQ(r["消息"], c.消息) << c.名;
    }
    EXPECT_EQ(P(a)["自定义名称"], "一二三四ab");
    L灵宠.修改灵宠名称(a, "  小白  ");
    EXPECT_EQ(P(a)["自定义名称"], "小白");
    EXPECT_EQ(L灵宠.修改灵宠名称("无", "x")["消息"], "灵宠不存在");
}

TEST_F(灵宠测试, 删除灵宠) {
    auto a = 宠(), b = 宠();
    L灵宠.设置出战状态(a, true);
    int 变化 = 0;
    // The counter shows that a refused deletion sends no signal and a real one sends exactly one.
    连接 c = L灵宠.灵宠列表变化.连接到([&] { ++变化; });
    EXPECT_FALSE(L灵宠.删除灵宠("无"));
    EXPECT_EQ(变化, 0);
    EXPECT_TRUE(L灵宠.删除灵宠(a));
    EXPECT_EQ(变化, 1);
    // Deleting a deployed pet must also take its id off the deployed list, or that list would name
    // a pet that no longer exists.
    EXPECT_TRUE(L灵宠.出战灵宠.empty());
    EXPECT_EQ(L灵宠.灵宠列表.size(), 1u);
    EXPECT_NE(L灵宠.查找灵宠(b), nullptr);
}

TEST_F(灵宠测试, 读档迁移旧标记并修正出战列表) {
    // Of the deployed ids, the second a is a duplicate, b is exploring, 无 names no pet, e comes
    // after two are already taken and 3 is not text, which leaves a and c. The text entry among
    // the pets is dropped, so five of six remain.
    字典 d{{"灵宠列表",
            {{{"唯一ID", "a"}, {"出战状态", true}},
             {{"唯一ID", "b"}, {"探索选中", true}, {"出战状态", true}},
             {{"唯一ID", "c"}, {"状态", "空闲"}},
             {{"唯一ID", "d"}, {"状态", "出战"}},
             {{"唯一ID", "e"}, {"状态", "空闲"}},
             "不是记录"}},
           {"出战灵宠", {"a", "a", "b", "无", "c", "e", 3}},
           {"自动放生品质", "灵"}};
    L灵宠.加载数据(d);
    ASSERT_EQ(L灵宠.灵宠列表.size(), 5u);
    EXPECT_FALSE(P("a").contains("出战状态"));
    // When a pet carries both old flags, exploring wins over deployment.
    EXPECT_EQ(P("b")["状态"], "探索");
    EXPECT_FALSE(P("b").contains("探索选中"));
    // Each listed id once, at most two, none exploring; a pet is 出战 exactly when listed.
    EXPECT_EQ(L灵宠.出战灵宠, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(P("a")["状态"], "出战");
    EXPECT_EQ(P("c")["状态"], "出战");
    EXPECT_EQ(P("d")["状态"], "空闲");
    EXPECT_EQ(P("e")["状态"], "空闲");
    EXPECT_EQ(L灵宠.自动放生品质, "灵");

    字典 存 = L灵宠.保存数据();
    L灵宠.加载数据({{"出战灵宠", 空数组()}});  // a list kept when its key is missing
    EXPECT_EQ(L灵宠.灵宠列表.size(), 5u);
    // Unlike the pet list, the auto-release grade goes back to empty when its key is missing.
    EXPECT_EQ(L灵宠.自动放生品质, "");
    L灵宠.加载数据(存);
    EXPECT_EQ(L灵宠.保存数据(), 存);
}

TEST_F(灵宠测试, 图标文件名过长时按缺图处理) {
    // A name of over 300 characters exceeds what common file systems allow, so looking it up may
    // raise an error instead of simply not finding the file. Both icon lookups must answer with an
    // empty path.
    const std::string 长名 = "resources/cw/icons/" + std::string(300, 'a') + ".png";
    L灵宠.技能配置["利爪"]["图标"] = 长名;
    EXPECT_EQ(L灵宠.获取灵宠图标({{"图标", 长名}}), "");
    EXPECT_EQ(L灵宠.获取技能图标("利爪"), "");
    EXPECT_EQ(L灵宠.获取灵宠图标({{"图标", "resources/cw/icons/乌刚鬣.png"}}),
              "resources/cw/icons/乌刚鬣.png");
}

namespace {
// A pet record as the game writes it: each field within what the game can reach.
void 期望灵宠在范围内(const 字典& p) {
    // This set is closed: a field newly written to the pet record must be added here, or every
    // record that holds it fails.
    static const std::set<std::string> 键们{"唯一ID",   "类型",     "名称",     "图标",      "等级",
                                            "修为",     "资质",     "品级",     "强化等级",  "技能列表",
                                            "学习次数", "强化次数", "状态",     "描述",      "当前法力",
                                            "最大法力", "当前生命", "最大生命", "自定义名称"};
    for (auto& [键, 值] : p.items()) {
        EXPECT_TRUE(键们.count(键)) << 键;
        if (值.is_string()) {
            EXPECT_TRUE(记录校验::是合格文本(值, 记录校验::长文本上限)) << 键;
        }
    }
    // A missing key is accepted. The ASSERT inside leaves only this lambda, so the remaining
    // fields are still checked.
    auto 整数在 = [&](const char* 键, std::int64_t 小, std::int64_t 大) {
        if (!p.contains(键)) return;
        ASSERT_TRUE(p[键].is_number_integer()) << 键;
        EXPECT_GE(p[键].get<std::int64_t>(), 小) << 键;
        EXPECT_LE(p[键].get<std::int64_t>(), 大) << 键;
    };
    整数在("等级", 1, L灵宠类::最高等级);
    整数在("强化等级", 0, L灵宠类::最高强化等级);
    for (const char* 键 : {"修为", "学习次数", "强化次数", "当前法力", "最大法力", "当前生命", "最大生命"})
        整数在(键, 0, 记录::计数上限);
    EXPECT_FALSE(记录::取文本(p, "唯一ID").empty());
    EXPECT_TRUE(std::set<std::string>({"空闲", "出战", "探索"}).count(记录::取文本(p, "状态")));
    if (p.contains("品级")) {
        EXPECT_TRUE(L灵宠类::品级配置().contains(p["品级"]));
    }
    // Stored aptitudes include the strengthening bonus, so at level 3 none may be below 30.
    const std::int64_t 加成 = 10 * 记录::取整数(p, "强化等级");
    const 字典 资质 = 记录::取字典(p, "资质");
    for (auto& [名, v] : 资质.items()) {
        ASSERT_TRUE(v.is_number_integer()) << 名;
        EXPECT_GE(v.get<std::int64_t>(), 加成) << 名;  // the base value is never negative
        EXPECT_LE(v.get<std::int64_t>(), L灵宠类::最高资质) << 名;
    }
    const 数组 技能 = 记录::取数组(p, "技能列表");
    EXPECT_LE(技能.size(), static_cast<std::size_t>(L灵宠类::最大技能数量));
    std::set<std::string> 各一;
    // The insert reports false for a name already in the set, so a repeated skill fails here.
    for (auto& s : 技能) EXPECT_TRUE(s.is_string() && 各一.insert(s.get<std::string>()).second);
}
}  // namespace

TEST_F(灵宠测试, 读档时灵宠记录的每个字段都经过检查) {
    const std::string id = 宠("狐", 1010, {"利爪", "雷击"});
    L灵宠.修改灵宠名称(id, "小狐");
    P(id)["修为"] = 500;
    P(id)["强化等级"] = 1;
    P(id)["学习次数"] = 3;
    // This good record must load and save unchanged without a warning first; otherwise the damaged
    // copies would prove nothing.
    const 字典 好 = L灵宠.保存数据();
    L灵宠.加载数据(好);
    EXPECT_EQ(L灵宠.保存数据(), 好);
    EXPECT_EQ(记录警告数("灵宠数据"), 0u);

    const 字典 角色{{"攻击", 记录::计数上限},
                    {"防御", 记录::计数上限},
                    {"生命", 记录::计数上限},
                    {"法力", 记录::计数上限}};
    // Loads one damaged copy, checks the mended record, then uses the pet as the game would. 位置 is
    // the damaged field's path inside the pet and v the value put there, which together tell
    // whether the loader kept or changed it.
    auto 读入并使用 = [&](const 字典& 坏, const std::string& 位置, const 字典& v) {
        ASSERT_NO_THROW(L灵宠.加载数据(坏));
        ASSERT_EQ(L灵宠.灵宠列表.size(), 1u);
        const 字典 回 = L灵宠.保存数据();
        敌意记录::期望可写回(回);
        期望灵宠在范围内(回["灵宠列表"][0]);
        // A value taken as it was is not reported; any mend is, on one line for the record.
        const bool 改了 = !敌意记录::原样(回, "/灵宠列表/0" + 位置, v);
        EXPECT_EQ(记录警告数("灵宠数据"), 改了 ? 1u : 0u);
        // What the battle, the growth and the items then do with it stays in range too.
        const std::string 现 = 回["灵宠列表"][0]["唯一ID"];
        // The id is taken from the reloaded record, because a damaged 唯一ID may have been replaced
        // on loading.
        const 字典 属性 = L灵宠.计算灵宠属性(P(现), 角色);
        for (const char* k : {"攻击", "防御", "生命", "法力"}) {
            EXPECT_GE(记录::取整数(属性, k), 0) << k;
            EXPECT_LE(记录::取整数(属性, k), 记录::计数上限) << k;
        }
        // Adding the largest count on top of what is already stored would show up any sum that
        // runs past the limit.
        L灵宠.添加修为(现, 记录::计数上限);
        L灵宠.学习技能(现, "守护");
        L灵宠.强化灵宠(现);
        L灵宠.增加随机资质(现);
        敌意记录::期望可写回(L灵宠.保存数据());
        // Negative values, the largest 64-bit integer and one above the count limit must all end
        // up between 0 and 计数上限.
        L灵宠.更新灵宠生命法力(现, -1, std::numeric_limits<std::int64_t>::max(), -1, 记录::计数上限 + 1);
        for (const char* k :
             {"修为", "学习次数", "强化次数", "当前生命", "最大生命", "当前法力", "最大法力"}) {
            EXPECT_GE(记录::取整数(P(现), k), 0) << k;
            EXPECT_LE(记录::取整数(P(现), k), 记录::计数上限) << k;
        }
    };
    for (const std::string 位置 :
         {"/唯一ID",     "/类型",          "/名称",          "/图标",      "/等级",     "/修为",
          "/资质",       "/资质/攻击资质", "/资质/法力资质", "/品级",      "/强化等级", "/技能列表",
          "/技能列表/0", "/学习次数",      "/强化次数",      "/状态",      "/描述",     "/当前法力",
          "/最大法力",   "/当前生命",      "/最大生命",      "/自定义名称"})
        敌意记录::逐个敌意值(好, "/灵宠列表/0" + 位置,
                             [&](const 字典& 坏, const 字典& v) { 读入并使用(坏, 位置, v); });
    // The record's own keys: a list that is no list, a grade that is none.
    for (const std::string 位置 : {"/灵宠列表", "/出战灵宠", "/自动放生品质"})
        敌意记录::逐个敌意值(好, 位置, [&](const 字典& 坏, const 字典&) {
            ASSERT_NO_THROW(L灵宠.加载数据(坏));
            敌意记录::期望可写回(L灵宠.保存数据());
            EXPECT_EQ(记录警告数("灵宠数据"), 1u);
        });
}

TEST_F(灵宠测试, 读档时灵宠列表至多一百只且重复的唯一ID换成新的) {
    // The largest list the game writes: a hundred pets with every field at its largest.
    L属性.等级 = L属性类::满级等级;
    // 1420 is a base of 1320 plus 100 for ten strengthening levels. The last six pets, 94 to 99,
    // are set exploring, so 10 and 11 below remain free to be deployed.
    for (int i = 0; i < L灵宠类::最大灵宠数量; ++i) {
        const std::string id =
            宠(i % 2 ? "狐" : "狼", 1320 + 100,
               {"利爪", "疾风", "铁壁", "神力", "雷击", "守护", "甲", "乙", "丙", "丁", "戊", "己"});
        P(id)["强化等级"] = L灵宠类::最高强化等级;
        P(id)["等级"] = L灵宠类::最高等级;
        for (const char* k : {"修为", "学习次数", "强化次数", "当前法力", "最大法力", "当前生命", "最大生命"})
            P(id)[k] = 记录::计数上限;
        P(id)["描述"] = std::string(记录校验::长文本上限, 'x');
        L灵宠.修改灵宠名称(id, "齐天大圣猴");
        if (i >= L灵宠类::最大灵宠数量 - 6) P(id)["状态"] = "探索";
    }
    L灵宠.设置出战状态(记录::取文本(L灵宠.灵宠列表[10], "唯一ID"), true);
    L灵宠.设置出战状态(记录::取文本(L灵宠.灵宠列表[11], "唯一ID"), true);
    L灵宠.自动放生品质 = "仙";
    const 字典 最大 = L灵宠.保存数据();
    L灵宠.加载数据(最大);
    EXPECT_EQ(L灵宠.保存数据(), 最大);
    EXPECT_EQ(记录警告数("灵宠数据"), 0u);

    // Past the hundred, and three pets of one id, the first of them deployed.
    字典 存 = 最大;
    auto& 列表 = 存["灵宠列表"];
    for (int i = 0; i < 3; ++i) 列表[static_cast<std::size_t>(i)]["唯一ID"] = "同";
    // Fifty copies of the first pet make 150 entries, all of the copies past the hundred that are
    // kept. Within the hundred, only the second and third pets still share its id and need new
    // ones.
    for (int i = 0; i < 50; ++i) 列表.push_back(列表[0]);
    存["出战灵宠"] = 数组{"同"};
    L灵宠.加载数据(存);
    ASSERT_EQ(L灵宠.灵宠列表.size(), 100u);
    std::set<std::string> ids;
    for (auto& p : L灵宠.灵宠列表) ids.insert(p["唯一ID"].get<std::string>());
    EXPECT_EQ(ids.size(), 100u);
    EXPECT_EQ(L灵宠.灵宠列表[0]["唯一ID"], "同");
    const std::string 第二 = L灵宠.灵宠列表[1]["唯一ID"];
    EXPECT_NE(第二, "同");
    // The first holder keeps the shared id, so the deployed entry still points to the pet it
    // meant.
    EXPECT_EQ(L灵宠.出战灵宠, std::vector<std::string>{"同"});
    EXPECT_EQ(记录警告数("灵宠数据"), 1u);
    // An action by the new id reaches that pet, not the first one of the old id.
    EXPECT_TRUE(L灵宠.修改灵宠名称(第二, "二")["成功"]);
    EXPECT_EQ(P(第二)["自定义名称"], "二");
    EXPECT_EQ(P("同")["自定义名称"], "齐天大圣猴");
}
