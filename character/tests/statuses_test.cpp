// Timed statuses: re-timing, sums, time texts, expiry, the saved remaining seconds and hand-made
// or oversized records.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/status_window.h"
#include "character/statuses.h"
#include "engine/format.h"
#include "engine/testing/hostile_data.h"
#include "engine/testing/test_world.h"
#include "hostile_records.h"

// Runs timed statuses on a clock that follows the scene tree, so advancing the scene by some
// seconds also brings statuses closer to their end. Adding, removing and expiry feed the stat
// rebuild, which is why many checks read the attack value and not the status list. Saving turns
// end times into remaining seconds, and loading sets new end times from the clock of that moment.
// The last tests load damaged and oversized lists and check the limits on amounts, times and
// number of statuses.
class 状态测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        时钟->跟随场景树 = true;
    }
};

TEST_F(状态测试, 重复添加只改时间) {
    L状态.添加固定状态("大力丸", "攻击力", 5, 60);
    推进秒(10);
    L状态.添加固定状态("大力丸", "攻击力", 50, 60);  // stacking: 120 s after the first
    EXPECT_EQ(L状态.获取剩余时间("大力丸"), 110);
    EXPECT_EQ(L属性.攻击力, 15);  // the amount stays the first one

    L状态.添加固定状态("铁皮丸", "防御力", 5, 60, "", false);
    推进秒(10);
    L状态.添加固定状态("铁皮丸", "防御力", 5, 60, "", false);  // no stacking: 60 s after the second
    EXPECT_EQ(L状态.获取剩余时间("铁皮丸"), 60);

    L状态.添加永久状态("道心", "攻击力", 3);
    L状态.添加永久状态("道心", "攻击力", 30);
    // A timed dose does not turn a permanent status into one that runs out: the remaining time
    // stays -1, the mark for permanent.
    L状态.添加固定状态("道心", "攻击力", 3, 60);
    EXPECT_EQ(L状态.获取剩余时间("道心"), -1);
    EXPECT_EQ(L状态.活跃状态列表.size(), 3u);
    // 10 base + 5 from the first 大力丸 + 3 from the first 道心; the later amounts 50 and 30 are
    // ignored.
    EXPECT_EQ(L属性.攻击力, 18);
    EXPECT_EQ(L状态.获取剩余时间("无此状态"), 0);
}

TEST_F(状态测试, 剩余时间文本) {
    // Minutes drop the remainder, so 3599 s is 59分, while hours and days are rounded to one
    // decimal: 86399 / 3600 = 23.9997 shows as 24.0时 although a full day is not reached. 90000 /
    // 86400 = 1.04 shows as 1.0天.
    for (auto [秒, 文本] : std::vector<std::pair<std::int64_t, std::string>>{{-1, "永久"},
                                                                             {0, "已过期"},
                                                                             {59, "59秒"},
                                                                             {60, "1分"},
                                                                             {3599, "59分"},
                                                                             {3600, "1.0时"},
                                                                             {86399, "24.0时"},
                                                                             {90000, "1.0天"}})
        EXPECT_EQ(L状态类::剩余时间文本(秒), 文本) << 秒;
}

TEST_F(状态测试, 过期信号顺序与重建) {
    L状态.添加百分比状态("狂暴丹", "攻击力", 0.5, 5);
    EXPECT_EQ(L属性.攻击力, 15);
    std::vector<std::string> 顺序;
    连接组 c;
    c += L状态.状态移除.连接到([&](const std::string& n) { 顺序.push_back("移除" + n); });
    c += L状态.状态过期.连接到([&](const std::string& n) { 顺序.push_back("过期" + n); });
    c += L属性.属性变更信号.连接到([&] { 顺序.push_back("重建"); });
    推进秒(4.5);
    EXPECT_TRUE(顺序.empty());
    推进秒(1.0);
    // Removal is announced before expiry and the stats are rebuilt last, once. A listener of the
    // first two signals therefore runs before the rebuild is announced and should not count on new
    // stats.
    EXPECT_EQ(顺序, (std::vector<std::string>{"移除狂暴丹", "过期狂暴丹", "重建"}));
    EXPECT_EQ(L属性.攻击力, 10);
    EXPECT_FALSE(L状态.移除状态("狂暴丹"));
}

TEST_F(状态测试, 存档保存剩余秒数读档重新计时) {
    // Icons are not written to the record, so after loading they come from this hook. An empty
    // answer, as for 道心, leaves the icon null.
    L角色挂钩.物品图标 = [](const std::string& 名) {
        return 名 == "大力丸" ? "resources/wp/大力丸.png" : "";
    };
    L状态.添加固定状态("大力丸", "攻击力", 5, 60, "力气变大", true, "resources/wp/大力丸.png");
    L状态.添加百分比状态("将尽", "防御力", 0.1, 30);
    L状态.添加永久状态("道心", "暴击率", 0.05);
    推进秒(20);
    auto 存档 = L状态.保存数据();
    auto& 列表 = 存档["活跃状态列表"];
    ASSERT_EQ(列表.size(), 3u);
    EXPECT_EQ(列表[0]["剩余秒数"], 40);
    EXPECT_EQ(列表[0]["描述"], "力气变大");
    EXPECT_FALSE(列表[0].contains("结束tick"));
    EXPECT_FALSE(列表[0].contains("图标"));
    EXPECT_FALSE(列表[2].contains("剩余秒数"));
    // 列表 refers into 存档, so this edits the record that is loaded below. With no seconds left, 将尽
    // is neither restored nor announced.
    列表[1]["剩余秒数"] = 0;  // a status saved as it ran out

    // Time passes while the game is closed: it does not count.
    时钟->毫秒值 += 3600 * 1000;
    std::vector<std::string> 添加;
    连接组 c;
    c += L状态.状态添加.连接到([&](const std::string& n) { 添加.push_back(n); });
    L状态.加载数据(存档);
    EXPECT_EQ(添加, (std::vector<std::string>{"大力丸", "道心"}));
    EXPECT_EQ(L状态.获取剩余时间("大力丸"), 40);
    EXPECT_EQ(L状态.获取状态("大力丸")->at("图标"), "resources/wp/大力丸.png");
    EXPECT_TRUE(L状态.获取状态("道心")->at("图标").is_null());
    EXPECT_DOUBLE_EQ(L状态.获取固定加成("暴击率"), 0.05);
    推进秒(41);
    EXPECT_FALSE(L状态.是否有状态("大力丸"));
    EXPECT_TRUE(L状态.是否有状态("道心"));

    // A damaged count of seconds still gives a status that runs, not an overflowed end time.
    L状态.加载数据(字典{{"活跃状态列表", 数组{字典{{"名称", "万年丹"},
                                                   {"类型", "固定"},
                                                   {"属性", "攻击力"},
                                                   {"数值", 1},
                                                   {"永久", false},
                                                   {"剩余秒数", 900000000000000000LL}}}}});
    // 9 × 10^17 seconds are 9 × 10^20 milliseconds, beyond the 64-bit limit of about 9.2 × 10^18,
    // so the count must be limited before it is turned into an end time. More than a thousand
    // years still has to remain.
    EXPECT_GT(L状态.获取剩余时间("万年丹"), 86400LL * 365 * 1000);

    // Neither a bare number nor a record without a name can become a status. The list ends up
    // empty because loading replaces the earlier statuses, 万年丹 included.
    L状态.加载数据(字典{{"活跃状态列表", 数组{42, 字典{{"类型", "固定"}}}}});
    EXPECT_TRUE(L状态.活跃状态列表.empty());
}

TEST_F(状态测试, 手改的状态记录按范围读入) {
    const 字典 固定 = {{"名称", "大力丸"}, {"类型", "固定"}, {"属性", "攻击力"},  {"数值", 5},
                       {"永久", false},    {"剩余秒数", 60}, {"描述", "力气变大"}};
    字典 百分比 = 固定;
    百分比["名称"] = "将尽";
    百分比["类型"] = "百分比";
    百分比["数值"] = 0.1;
    for (auto* 键 : {"名称", "类型", "属性", "数值", "永久", "剩余秒数", "描述"}) {
        for (auto& 值 : 敌意值()) {
            SCOPED_TRACE(std::string(键) + " = " + 记录::日志文本(值, 40));
            字典 坏固定 = 固定, 坏百分比 = 百分比;
            // The same field is damaged in a fixed and a percentage record, so both kinds of sum
            // are exercised. When the field is 名称, the two records also end up with the same name.
            坏固定[键] = 值;
            坏百分比[键] = 值;
            日志::清空捕获();
            L状态.加载数据(字典{{"活跃状态列表", 数组{坏固定, 坏百分比}}});

            // The rebuild, the times and the status bar's tooltips work with what was read.
            L属性.属性变更();
            for (auto& s : L状态.活跃状态列表) {
                const auto 名 = 记录::取文本(s, "名称");
                L状态.获取剩余时间文本(名);
                状态窗口::生成提示(名);
            }
            // Damaged amounts may be cut down or dropped, but what reaches the sums stays within a
            // million for fixed bonuses and within 100 for percentages.
            EXPECT_LE(std::abs(L状态.获取固定加成("攻击力")), 1e6);
            EXPECT_LE(std::abs(L状态.获取百分比加成("攻击力")), 100);
            const auto 存档 = L状态.保存数据();
            EXPECT_NO_THROW((void)存档.dump());
            检查收回的记录(存档, 2);
            for (auto& s : 存档["活跃状态列表"]) EXPECT_LE(记录::取整数(s, "剩余秒数"), 1'000'000'000'000);
            EXPECT_LE(警告行数("[L状态]"), 1u);
        }
    }
}

TEST_F(状态测试, 十万条状态读档只留下游戏能有的且不重复) {
    数组 列表 = 空数组();
    // Integer division gives each name twice: 0 and 1 make 丹0, 198 and 199 make 丹99. Loading keeps
    // the first 100 distinct names, so repeats must not use up places, and the last one kept is
    // 丹99.
    for (int i = 0; i < 100000; ++i)
        列表.push_back(字典{{"名称", 格式("丹%d", i / 2)},
                            {"类型", "固定"},
                            {"属性", "攻击力"},
                            {"数值", 1},
                            {"永久", true}});
    std::vector<std::string> 添加;
    连接 c = L状态.状态添加.连接到([&](const std::string& n) { 添加.push_back(n); });
    日志::清空捕获();
    L状态.加载数据(字典{{"活跃状态列表", std::move(列表)}});

    ASSERT_EQ(L状态.活跃状态列表.size(), 100u);
    std::set<std::string> 名字(添加.begin(), 添加.end());
    EXPECT_EQ(名字.size(), 100u);  // each name once, each announced once
    EXPECT_EQ(添加.size(), 100u);
    EXPECT_EQ(L状态.活跃状态列表.back()["名称"], "丹99");
    EXPECT_EQ(警告行数("[L状态]"), 1u);
}
