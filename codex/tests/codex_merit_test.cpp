// The codex's scans and merit: the folder scans with the prefix filter, the feeding operations and
// their milestone tables, the partner sync, the codex level, the stages and the claims.
#include <gtest/gtest.h>

#include "codex/tests/codex_fixture.h"

using 图鉴功德测试 = 图鉴测试;

TEST_F(图鉴功德测试, 扫描按前缀过滤并且不重复) {
    std::vector<std::string> 装备;
    for (auto& [名, e] : L图鉴.装备图鉴数据.items()) 装备.push_back(名);
    // Files named with a filtered prefix and templates named so are left out; a nameless or broken
    // template goes in under its file name.
    EXPECT_EQ(装备, (std::vector<std::string>{"金瞳裂云甲", "青铜剑", "玄兔棍", "无名甲", "破损"}));
    for (auto [名, 过滤] :
         {std::pair{"第十关剑", true}, std::pair{"第十一关盔", true}, std::pair{"第十四关", true},
          std::pair{"第七关剑", false}, std::pair{"玄兔棍", false}})
        EXPECT_EQ(L图鉴类::是过滤装备(名), 过滤) << 名;

    EXPECT_EQ(L图鉴.怪物图鉴数据.size(), 4u);  // 兔女王 under gw/ and gw/fb/ is one entry
    EXPECT_TRUE(L图鉴.怪物图鉴数据.contains("兔女王"));
    EXPECT_EQ(L图鉴.幻化图鉴数据.size(), 2u);  // 悟空 as .png and .jpg is one entry
    EXPECT_EQ(L图鉴.法宝图鉴数据.size(), 3u);
    EXPECT_TRUE(L图鉴.技能图鉴数据.contains("破天一棍"));
    EXPECT_TRUE(L图鉴.仙缘图鉴数据.empty());  // no partner service

    L图鉴.更新技能等级("破天一棍", 3);
    const 字典 前 = L图鉴.保存图鉴数据();
    L图鉴.扫描并注册所有条目();
    EXPECT_EQ(L图鉴.保存图鉴数据(), 前);
}

TEST_F(图鉴功德测试, 空目录只写警告) {
    L图鉴.数据根 = 用户目录->路径();
    L图鉴.初始化图鉴系统();
    L图鉴.扫描并注册所有条目();
    EXPECT_TRUE(日志::含有("L图鉴: 无法扫描装备资源目录 "));
    EXPECT_TRUE(日志::含有("L图鉴: 无法扫描怪物资源目录 "));
    EXPECT_TRUE(日志::含有("L图鉴: 无法扫描法宝目录 "));
    EXPECT_TRUE(L图鉴.装备图鉴数据.empty());
}

TEST_F(图鉴功德测试, 装备品质与强化里程碑) {
    struct 例 {
        const char* 模板;
        int 品质, 强化;
        std::int64_t 获得;
        bool 首次;
    };
    // One template fed in turn: a first quality pays 1, each enhancement milestone reached pays 1.
    for (auto [模板, 品质, 强化, 获得, 首次] :
         {例{"青铜剑", 3, 0, 1, true}, 例{"青铜剑", 3, 0, 0, false}, 例{"玄兔棍", 2, 12, 4, true},
          例{"玄兔棍", 2, 20, 2, false}, 例{"玄兔棍", 6, 0, 0, false}, 例{"新剑", 5, 3, 2, true}}) {
        const 字典 r = L图鉴.处理装备获得(装备(模板, 品质, 强化));
        EXPECT_EQ(r["总功德"], 获得) << 模板 << 品质 << 强化;
        EXPECT_EQ(r["品质是否首次"], 首次) << 模板 << 品质;
    }
    EXPECT_EQ(L图鉴.当前总功德, 9);
    const 字典& 剑 = L图鉴.装备图鉴数据["青铜剑"];
    EXPECT_EQ(剑["获得总次数"], 2);
    EXPECT_EQ(剑["品质获得次数"]["3"], 2);
    const 字典& 棍 = L图鉴.装备图鉴数据["玄兔棍"];
    EXPECT_EQ(棍["历史最高强化"], 20);
    EXPECT_EQ(棍["已获品质集合"], 数组({2}));  // quality 6 earns nothing and is not kept
    EXPECT_EQ(棍["已达成强化里程碑"], 数组({0, 1, 2, 3, 4}));
    EXPECT_EQ(棍["条目总功德"], 6);
    EXPECT_EQ(棍["获得总次数"], 3);
    // Every accepted call announces, also a call that gained nothing.
    EXPECT_EQ(功德公告.size(), 6u);
    EXPECT_EQ(条目更新.size(), 6u);
}

TEST_F(图鉴功德测试, 无效或不收录的装备什么都不改) {
    const 字典 前 = L图鉴.保存图鉴数据();
    for (auto 实例 : {装备("青铜剑", 0), 装备("青铜剑", 7), 装备("", 3), 字典{{"品质", 3}}})
        EXPECT_EQ(L图鉴.处理装备获得(实例), (字典{{"成功", false}, {"原因", "无效的物品数据"}}));
    // A filtered name would be dropped at the next load: it earns nothing now either.
    EXPECT_FALSE(L图鉴.处理装备获得(装备("第八关剑", 5, 20))["成功"].get<bool>());
    EXPECT_EQ(L图鉴.保存图鉴数据(), 前);
    EXPECT_TRUE(功德公告.empty());
    EXPECT_TRUE(条目更新.empty());
}

TEST_F(图鉴功德测试, 怪物击杀里程碑) {
    const auto 首杀 = L图鉴.记录怪物击杀("兔女王");
    EXPECT_EQ(首杀["获得功德"], 1);
    EXPECT_EQ(首杀["当前等级"], 1);
    for (int i = 2; i < 100; ++i) L图鉴.记录怪物击杀("兔女王");
    EXPECT_EQ(功德公告.size(), 1u);  // kills 2 to 99 gain and announce nothing
    const auto 百 = L图鉴.记录怪物击杀("兔女王");
    EXPECT_EQ(百["当前等级"], 2);
    EXPECT_TRUE(百["是否升级"].get<bool>());

    // The whole table: 1, 100 × 1² … 100 × 8², then 10000; 8100 is no threshold.
    std::map<int, int> 升级于;
    for (int k = 1; k <= 10001; ++k) {
        auto r = L图鉴.记录怪物击杀("鼠小白");
        if (r["是否升级"].get<bool>()) 升级于[k] = r["当前等级"].get<int>();
    }
    EXPECT_EQ(升级于, (std::map<int, int>{{1, 1},
                                          {100, 2},
                                          {400, 3},
                                          {900, 4},
                                          {1600, 5},
                                          {2500, 6},
                                          {3600, 7},
                                          {4900, 8},
                                          {6400, 9},
                                          {10000, 10}}));
    EXPECT_EQ(L图鉴.怪物图鉴数据["鼠小白"]["累计功德"], 10);
    EXPECT_EQ(L图鉴.当前总功德, 12);
    EXPECT_EQ(L图鉴.记录怪物击杀(""), (字典{{"成功", false}, {"原因", "无效的怪物名"}}));
}

TEST_F(图鉴功德测试, 等级类条目按各自的表计功德) {
    struct 例 {
        const char* 分类;
        const char* 名;
        int 等级;
        std::int64_t 获得;
    };
    for (auto [分类, 名, 等级, 获得] :
         {例{"技能", "破天一棍", 1, 1}, 例{"技能", "破天一棍", 4, 3}, 例{"技能", "破天一棍", 4, 0},
          例{"技能", "破天一棍", 60, 46}, 例{"法宝", "甲宝", 2, 10}, 例{"法宝", "甲宝", 5, 15},
          例{"法宝", "甲宝", 3, 0}, 例{"法宝", "甲宝", 25, 75}, 例{"幻化", "悟空", 1, 5},
          例{"幻化", "新形象", 8, 40}}) {
        const std::string c = 分类;
        const 字典 r = c == "技能"   ? L图鉴.更新技能等级(名, 等级)
                       : c == "法宝" ? L图鉴.更新法宝等级(名, 等级)
                                     : L图鉴.更新幻化星级(名, 等级);
        EXPECT_EQ(r["获得功德"], 获得) << 分类 << 名 << 等级;
        EXPECT_EQ(r["是否升级"], 获得 > 0);
    }
    EXPECT_EQ(L图鉴.技能图鉴数据["破天一棍"]["当前等级"], 60);  // above the table it still stores the level
    EXPECT_EQ(L图鉴.法宝图鉴数据["甲宝"]["当前等级"], 25);
    EXPECT_EQ(L图鉴.当前总功德, 50 + 100 + 45);
    EXPECT_EQ(功德公告.size(), 8u);  // only calls that gained
    for (auto r : {L图鉴.更新技能等级("", 3), L图鉴.更新法宝等级("甲宝", 0), L图鉴.更新幻化星级("悟空", -2)})
        EXPECT_EQ(r, (字典{{"成功", false}, {"原因", "无效的参数"}}));
}

TEST_F(图鉴功德测试, 仙缘同步跟随伙伴服务) {
    装上仙缘();
    时钟->毫秒值 = 5000;
    伙伴等级["风铃渡使"] = 1;
    L图鉴.扫描并注册所有条目();
    EXPECT_EQ(L图鉴.仙缘图鉴数据.size(), 3u);
    EXPECT_EQ(L图鉴.当前总功德, 1);

    伙伴等级["风铃渡使"] = 5;
    伙伴等级["九尾狐仙"] = 2;
    L图鉴挂钩.仙缘变更();
    EXPECT_EQ(L图鉴.当前总功德, 7);
    EXPECT_EQ(L图鉴.仙缘图鉴数据["风铃渡使"]["已达成等级里程碑"], 数组({0, 1, 2, 3, 4}));
    EXPECT_EQ(L图鉴.仙缘图鉴数据["风铃渡使"]["解锁时间"], 5000);

    L图鉴.扫描并注册所有条目();
    伙伴等级["九尾狐仙"] = 0;
    功德公告.clear();
    L图鉴挂钩.仙缘变更();
    EXPECT_EQ(功德公告, (std::vector<std::int64_t>{5}));
    EXPECT_EQ(L图鉴.仙缘图鉴数据["九尾狐仙"]["当前等级"], 0);
}

TEST_F(图鉴功德测试, 功德等级与阶段的边界) {
    struct 例 {
        std::int64_t 总;
        int 等级;
    };
    for (auto [总, 等级] : {例{0, 0}, 例{99, 0}, 例{100, 1}, 例{299, 1}, 例{300, 2}, 例{499, 2}, 例{500, 3},
                            例{1000, 4}, 例{1999, 4}, 例{2000, 5}, 例{5000, 6}, 例{9999, 6}, 例{10000, 7},
                            例{19999, 7}, 例{20000, 8}, 例{90000, 8}}) {
        L图鉴.当前总功德 = 总;
        EXPECT_EQ(L图鉴.获取当前功德里程碑等级(), 等级) << 总;
        EXPECT_EQ(L图鉴.获取当前阶段信息()["已达成数量"], 等级) << 总;
    }

    L图鉴.当前总功德 = 99;
    字典 s = L图鉴.获取当前阶段信息();
    EXPECT_TRUE(s["当前阶段"].empty());
    EXPECT_EQ(s["下一阶段"]["ID"], "milestone_100");
    EXPECT_EQ(s["下一阶段"]["还需功德"], 1);
    EXPECT_DOUBLE_EQ(s["下一阶段"]["进度百分比"].get<double>(), 99.0);

    L图鉴.当前总功德 = 420;
    s = L图鉴.获取当前阶段信息();
    EXPECT_EQ(s["当前阶段"]["ID"], "milestone_300");
    EXPECT_EQ(s["下一阶段"]["还需功德"], 80);
    EXPECT_DOUBLE_EQ(s["下一阶段"]["进度百分比"].get<double>(), 60.0);
    EXPECT_DOUBLE_EQ(s["总进度"].get<double>(), 25.0);
    EXPECT_EQ(L图鉴.获取下一功德里程碑()["ID"], "milestone_500");

    L图鉴.当前总功德 = 20000;
    s = L图鉴.获取当前阶段信息();
    EXPECT_EQ(s["当前阶段"]["标题"], "通晓天地");
    EXPECT_TRUE(s["下一阶段"].empty());
    EXPECT_DOUBLE_EQ(s["总进度"].get<double>(), 100.0);
    EXPECT_EQ(s["总数量"], 8);
    EXPECT_TRUE(L图鉴.获取下一功德里程碑().empty());
}

TEST_F(图鉴功德测试, 领取里程碑只一次且要够功德) {
    std::vector<std::string> 达成;
    连接 c = L图鉴.里程碑达成.连接到([&](const std::string& id, const 字典&) { 达成.push_back(id); });
    L图鉴.当前总功德 = 299;
    EXPECT_FALSE(L图鉴.领取里程碑奖励("milestone_300"));
    L图鉴.当前总功德 = 300;
    EXPECT_FALSE(L图鉴.领取里程碑奖励("milestone_999"));
    EXPECT_TRUE(L图鉴.领取里程碑奖励("milestone_300"));
    EXPECT_FALSE(L图鉴.领取里程碑奖励("milestone_300"));
    EXPECT_EQ(达成, (std::vector<std::string>{"milestone_300"}));
    EXPECT_TRUE(日志::含有("图鉴: 领取里程碑奖励 - 小有所成"));
    const 数组 表 = L图鉴.获取功德里程碑();
    EXPECT_TRUE(表[0]["可领取"].get<bool>());
    EXPECT_TRUE(表[1]["已领取"].get<bool>());
    EXPECT_FALSE(表[1]["可领取"].get<bool>());
    EXPECT_FALSE(表[2]["已达成"].get<bool>());
}
