// The daily sign-in: days at UTC+8 on the server clock, the streak, the milestones, the record.
#include <gtest/gtest.h>

#include "core/save.h"
#include "engine/log.h"
#include "engine/testing/hostile_data.h"
#include "town/sign_in.h"
#include "town/tests/shop_world_fixture.h"

class 签到测试 : public 仙坊世界测试 {
  protected:
    void SetUp() override {
        仙坊世界测试::SetUp();
        客户端 = 启用Steam();
    }
    // Signs in at the given UTC+8 wall time; the gold and spirit stones it paid.
    std::pair<std::int64_t, std::int64_t> 签到于(std::int64_t 东八区秒) {
        设东八区时间(东八区秒);
        const auto 金 = L属性.金币(), 石 = L属性.灵石();
        EXPECT_TRUE(L签到.执行签到());
        return {L属性.金币() - 金, L属性.灵石() - 石};
    }
    测试Steam客户端* 客户端 = nullptr;
};

TEST_F(签到测试, 首次签到付基础奖励并显示下一个里程碑与倒计时) {
    设东八区时间(某日零点 + 20 * 时 + 30 * 分);
    auto 信息 = L签到.获取签到信息();
    EXPECT_EQ(信息["上次签到时间"], "从未签到");
    EXPECT_TRUE(信息["可以签到"].get<bool>());
    EXPECT_EQ(信息["下次重置"], 0);

    int 收到天数 = 0;
    auto c = L签到.签到成功.连接到([&](int d, const 字典&) { 收到天数 = d; });
    EXPECT_EQ(签到于(某日零点 + 20 * 时 + 30 * 分), std::make_pair(std::int64_t{100}, std::int64_t{10}));
    EXPECT_EQ(收到天数, 1);
    EXPECT_TRUE(日志::含有("[L签到] ✅ 签到成功！第1天连续 | 总计1天"));

    信息 = L签到.获取签到信息();
    EXPECT_TRUE(信息["今日已签到"].get<bool>());
    EXPECT_FALSE(信息["可以签到"].get<bool>());
    EXPECT_EQ(信息["连续天数"], 1);
    EXPECT_EQ(信息["总天数"], 1);
    EXPECT_EQ(信息["上次签到时间"], "2026-03-10 20:30");
    EXPECT_EQ(信息["下一个里程碑"], 3);
    EXPECT_EQ(信息["下一个奖励"]["描述"], "三日签到礼包");
    EXPECT_EQ(信息["下次重置"], 3 * 时 + 30 * 分);
    EXPECT_EQ(L签到类::格式化倒计时(3 * 时 + 30 * 分 + 5), "03:30:05");
    EXPECT_EQ(L签到类::格式化倒计时(0), "");

    // The same UTC+8 day again: refused, nothing paid.
    设东八区时间(某日零点 + 23 * 时 + 59 * 分);
    const auto 金 = L属性.金币();
    EXPECT_FALSE(L签到.执行签到());
    EXPECT_TRUE(日志::含有("[L签到] 今日无法签到"));
    EXPECT_EQ(L属性.金币(), 金);
}

TEST_F(签到测试, 连续与中断按两次签到的间隔而定) {
    struct 例 {
        const char* 名;
        std::int64_t 第一次, 第二次;
        int 第二次后连续;
    };
    const 例 表[] = {
        {"次日", 某日零点 + 12 * 时, 某日零点 + 天 + 9 * 时, 2},
        {"23:59 与 00:01", 某日零点 + 23 * 时 + 59 * 分, 某日零点 + 天 + 1 * 分, 2},
        {"隔一日历日但不足两天", 某日零点 + 23 * 时, 某日零点 + 2 * 天 + 30 * 分, 2},
        {"两天又五分", 某日零点 + 5 * 分, 某日零点 + 2 * 天 + 10 * 分, 1},
    };
    for (auto& e : 表) {
        SCOPED_TRACE(e.名);
        L签到.强制重置();
        签到于(e.第一次);
        签到于(e.第二次);
        EXPECT_EQ(L签到._连续签到天数, e.第二次后连续);
        EXPECT_EQ(L签到._总签到天数, 2);
    }
    EXPECT_TRUE(日志::含有("[L签到] ⚠️ 连续签到中断，重新开始"));
    EXPECT_TRUE(日志::含有("[L签到] 🔄 签到数据已重置"));
}

TEST_F(签到测试, 里程碑每局只付一次) {
    std::vector<int> 里程碑信号;
    auto c = L签到.连续签到更新.连接到([&](int d) { 里程碑信号.push_back(d); });
    std::vector<字典> 签到信号;
    auto c2 = L签到.签到成功.连接到([&](int, const 字典& 奖励) { 签到信号.push_back(奖励); });
    std::vector<std::int64_t> 金币;
    for (int d = 0; d < 7; ++d) 金币.push_back(签到于(某日零点 + d * 天 + 10 * 时).first);
    EXPECT_EQ(金币, (std::vector<std::int64_t>{100, 100, 300, 100, 100, 100, 600}));
    EXPECT_EQ(里程碑信号, (std::vector<int>{3, 7}));
    // The success signal carries what was paid, a milestone's bonus included, and nothing else.
    ASSERT_EQ(签到信号.size(), 7u);
    EXPECT_EQ(签到信号[0], (字典{{"金币", 100}, {"灵石", 10}}));
    EXPECT_EQ(签到信号[2], (字典{{"金币", 300}, {"灵石", 30}}));
    EXPECT_EQ(签到信号[6], (字典{{"金币", 600}, {"灵石", 60}}));
    EXPECT_TRUE(日志::含有("[L签到] 🎁 解锁连续3天里程碑奖励！"));

    // Broken after day 7: days 3 and 7 of the new streak pay the base reward only.
    金币.clear();
    for (int d = 10; d < 17; ++d) 金币.push_back(签到于(某日零点 + d * 天 + 10 * 时).first);
    EXPECT_EQ(金币, std::vector<std::int64_t>(7, 100));
    EXPECT_EQ(L签到.获取签到信息()["下一个里程碑"], 14);
    EXPECT_EQ(L签到.导出数据()["milestones"], (数组{3, 7}));
}

TEST_F(签到测试, 奖励计算本身不记为已领取) {
    L签到._连续签到天数 = 3;
    const auto 奖励 = L签到.计算最终奖励();
    EXPECT_EQ(奖励["金币"], 300);
    EXPECT_EQ(奖励["灵石"], 30);
    EXPECT_TRUE(L签到._已领取的里程碑.empty());
    L签到.发放奖励(奖励);
    EXPECT_EQ(L签到._已领取的里程碑, std::vector<int>{3});
}

TEST_F(签到测试, 存档记录往返且重启后同日不能再签) {
    签到于(某日零点 + 10 * 时);
    签到于(某日零点 + 天 + 10 * 时);
    签到于(某日零点 + 2 * 天 + 10 * 时);
    const 字典 记录 = L存档.收集游戏数据()["签到数据"];
    EXPECT_EQ(记录["streak"], 3);
    EXPECT_EQ(记录["total"], 3);
    EXPECT_EQ(记录["last_checkin"], 某日零点 + 2 * 天 + 2 * 时);
    EXPECT_EQ(记录["milestones"], 数组{3});

    L签到.强制重置();
    设东八区时间(某日零点 + 2 * 天 + 23 * 时);
    L存档.恢复游戏数据({{"签到数据", 记录}});
    EXPECT_TRUE(L签到._今日已签到);
    EXPECT_FALSE(L签到.执行签到());

    // Damaged entries: non-whole milestones dropped, negative counts held at 0.
    L签到.初始化数据(
        {{"last_checkin", -5}, {"streak", "x"}, {"total", 2.7}, {"milestones", {3, "7", 14.0, 21}}});
    EXPECT_EQ(L签到.导出数据(),
              (字典{{"last_checkin", 0}, {"streak", 0}, {"total", 2}, {"milestones", {3, 21}}}));
    L签到.初始化数据(数组{1, 2});
    EXPECT_EQ(L签到.导出数据()["milestones"], 空数组());
}

TEST_F(签到测试, 敌意存档记录读成范围内的值) {
    for (const char* 键 : {"last_checkin", "streak", "total", "milestones"})
        for (auto& v : 敌意值()) {
            SCOPED_TRACE(std::string(键) + " = " + 记录::日志文本(v, 40));
            日志::清空捕获();
            L存档.恢复游戏数据({{"签到数据", {{键, v}}}});
            EXPECT_EQ(记录警告数("签到数据"), 1u);
            const 字典 写出 = L签到.导出数据();
            EXPECT_EQ(写出.dump().find("null"), std::string::npos);
            EXPECT_GE(写出["last_checkin"].get<std::int64_t>(), 0);
            EXPECT_LE(写出["last_checkin"].get<std::int64_t>(), L签到类::最晚签到时间戳);
            for (const char* 天数 : {"streak", "total"}) {
                EXPECT_GE(写出[天数].get<std::int64_t>(), 0);
                EXPECT_LE(写出[天数].get<std::int64_t>(), L签到类::签到天数上限);
            }
            EXPECT_LE(写出["milestones"].size(), 1u);
            L签到.获取签到信息();  // the last sign-in's date is shown
        }
    // Only the milestone days, each once.
    数组 里程碑 = 空数组();
    for (int i = 0; i < 100000; ++i) 里程碑.push_back(i % 2 ? 7 : 5);
    日志::清空捕获();
    L签到.初始化数据({{"milestones", 里程碑}});
    EXPECT_EQ(记录警告数("签到数据"), 1u);
    EXPECT_EQ(L签到.导出数据()["milestones"], 数组{7});
}

TEST_F(签到测试, 最满的签到记录原样往返) {
    const 字典 记录 = {{"last_checkin", L签到类::最晚签到时间戳},
                       {"streak", L签到类::签到天数上限},
                       {"total", L签到类::签到天数上限},
                       {"milestones", {30, 3, 21, 7, 14}}};
    日志::清空捕获();
    L存档.恢复游戏数据({{"签到数据", 记录}});
    EXPECT_EQ(记录警告数("签到数据"), 0u);
    EXPECT_EQ(L存档.收集游戏数据()["签到数据"], 记录);
    EXPECT_EQ(L签到.获取签到信息()["上次签到时间"], "9999-12-31 23:59");
}

TEST_F(签到测试, 缓存的服务器时间随运行时钟前进) {
    签到于(某日零点 + 23 * 时 + 59 * 分 + 50);
    ASSERT_EQ(L签到.获取距离重置秒数(), 10);
    // The server is asked once per 5 s; between asks the countdown still runs.
    客户端->时间 = 0;  // would fail if asked
    时钟->前进秒(1);
    EXPECT_EQ(L签到.获取距离重置秒数(), 9);
    时钟->前进秒(2);
    EXPECT_EQ(L签到.获取距离重置秒数(), 7);
    客户端->时间.reset();

    // A sign-in just after midnight is dated by a fresh server time, never into yesterday.
    L签到.强制重置();
    设东八区时间(某日零点 + 2 * 天 - 2);
    L签到.获取当前时间();  // caches 23:59:58
    时钟->unix值 += 4;     // the server is at 00:00:02 while the cache is still young
    ASSERT_TRUE(L签到.执行签到());
    EXPECT_EQ(L签到.获取签到信息()["上次签到时间"], "2026-03-12 00:00");
}

TEST_F(签到测试, 没有服务器时间时不能签到) {
    客户端->时间 = 0;
    设东八区时间(某日零点 + 10 * 时);
    EXPECT_TRUE(L签到.可以签到());
    EXPECT_FALSE(L签到.执行签到());
    EXPECT_TRUE(日志::含有("[L签到] 无法获取服务器时间"));
    EXPECT_EQ(L签到._总签到天数, 0);

    // Signed in earlier, the server now silent: not signed today, countdown unknown.
    客户端->时间.reset();
    签到于(某日零点 + 11 * 时);
    客户端->时间 = 0;
    设东八区时间(某日零点 + 12 * 时);
    const auto 信息 = L签到.获取签到信息();
    EXPECT_FALSE(信息["今日已签到"].get<bool>());
    EXPECT_EQ(信息["下次重置"], 0);
}

TEST_F(仙坊世界测试, Steam未运行时不能签到) {
    启用Steam(std::make_unique<未运行Steam客户端>());
    ASSERT_FALSE(Lsteam.is_initialized);
    EXPECT_FALSE(L签到.执行签到());
    EXPECT_TRUE(日志::含有("[L签到] Lsteam不可用"));
    EXPECT_EQ(L签到.获取签到信息()["下次重置"], 0);
}
