// The pet model: caps and grades at the range borders, creation and its limit, ids, innate skills,
// renaming, deletion and the save record with its repairs.
#include <set>

#include "pets/tests/pet_fixture.h"

TEST_F(灵宠测试, 资质上限与品级在范围边界) {
    const 字典 范围{{"攻击资质", {{"最小", 800}, {"最大", 1200}}}};
    EXPECT_EQ(L灵宠类::_获取资质上限("攻击资质", 范围), 1320);
    EXPECT_EQ(L灵宠类::_获取资质上限("防御资质", 范围), 1100);
    EXPECT_EQ(L灵宠类::_获取资质上限("攻击资质", 字典{{"攻击资质", {{"最大", 700}}}}), 770);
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
        for (const char* n : L灵宠类::资质名列表) 资质[n] = c.值;
        EXPECT_EQ(L灵宠.计算品级(资质, c.类型, c.强化), c.品级) << c.类型 << " " << c.值 << "+" << c.强化;
    }
}

TEST_F(灵宠测试, 创建灵宠与上限) {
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
    连接 c = L灵宠.灵宠列表变化.连接到([&] { ++变化; });
    EXPECT_FALSE(L灵宠.删除灵宠("无"));
    EXPECT_EQ(变化, 0);
    EXPECT_TRUE(L灵宠.删除灵宠(a));
    EXPECT_EQ(变化, 1);
    EXPECT_TRUE(L灵宠.出战灵宠.empty());
    EXPECT_EQ(L灵宠.灵宠列表.size(), 1u);
    EXPECT_NE(L灵宠.查找灵宠(b), nullptr);
}

TEST_F(灵宠测试, 读档迁移旧标记并修正出战列表) {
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
    EXPECT_EQ(L灵宠.自动放生品质, "");
    L灵宠.加载数据(存);
    EXPECT_EQ(L灵宠.保存数据(), 存);
}
