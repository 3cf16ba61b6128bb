// The attribute service: tables, realm texts, experience and level-up, regeneration, currencies and
// the saved record; counters that stop at their cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "core/value_guard.h"
#include "engine/log.h"
#include "engine/testing/test_world.h"

using 属性测试 = 世界测试;

// Levels outside 1 to 140 take the nearest end: 0 gives 10 like level 1, 141 gives 1185 like level
// 140. The experience table has 139 entries, one per step up to level 140, so 140 and above answer
// with the last one.
TEST_F(属性测试, 等级攻击力与升级经验表) {
    for (auto [等级, 攻击] : std::vector<std::pair<int, int>>{{1, 10},
                                                              {2, 12},
                                                              {10, 28},
                                                              {11, 30},
                                                              {12, 33},
                                                              {20, 57},
                                                              {21, 60},
                                                              {22, 64},
                                                              {50, 204},
                                                              {100, 649},
                                                              {139, 1170},
                                                              {140, 1185},
                                                              {0, 10},
                                                              {141, 1185}})
        EXPECT_EQ(L属性.获取等级攻击力(等级), 攻击) << 等级;
    EXPECT_EQ(L属性.升级经验表.size(), 139u);
    // The cost does not rise steadily: it falls from 204000 at level 19 to 100000 at level 20, and
    // both sides of the drop are pinned.
    for (auto [等级, 经验] : std::vector<std::pair<int, std::int64_t>>{{0, 2900},
                                                                       {1, 2900},
                                                                       {9, 26000},
                                                                       {10, 30000},
                                                                       {11, 49333},
                                                                       {12, 68667},
                                                                       {19, 204000},
                                                                       {20, 100000},
                                                                       {139, 456000000},
                                                                       {140, 456000000},
                                                                       {145, 456000000}})
        EXPECT_EQ(L属性.获取升级所需经验(等级), 经验) << 等级;
}

// A realm spans ten levels and its tenth reads 圆满, so 10 and 11 are the two sides of a border; 0
// and 141 lie outside the realms and have texts of their own.
TEST_F(属性测试, 境界显示与数量格式) {
    for (auto [等级, 文本] : std::vector<std::pair<int, std::string>>{{0, "未入道"},
                                                                      {1, "感灵期一层"},
                                                                      {10, "感灵期圆满"},
                                                                      {11, "固元期一层"},
                                                                      {140, "鸿蒙期圆满"},
                                                                      {141, "鸿蒙圆满"}})
        EXPECT_EQ(L属性.获取境界显示(等级), 文本) << 等级;
    EXPECT_EQ(L属性.获取境界简称(25), "凝丹期");
    L属性.等级 = 11;
    EXPECT_EQ(L属性.获取境界显示(), "固元期一层");
    EXPECT_EQ(L属性类::格式化数量(9999), "9999");
    // From 10000 on the amount is divided by 10000 and shown with one decimal; the 30000000000
    // case shows that no larger unit takes over.
    EXPECT_EQ(L属性类::格式化数量(10000), "1.0万");
    EXPECT_EQ(L属性类::格式化数量(12345), "1.2万");
    EXPECT_EQ(L属性类::格式化数量(30000000000LL), "3000000.0万");
}

TEST_F(属性测试, 升级依次重建并发出等级与修为信号) {
    // Reset before connecting, so nothing it sends lands in the recorded order.
    L属性.重置属性(1);
    std::vector<std::string> 顺序;
    连接组 c;
    c += L属性.属性变更信号.连接到([&] { 顺序.push_back("重建"); });
    c += L属性.等级变更信号.连接到([&](int l) { 顺序.push_back("等级" + std::to_string(l)); });
    c += L属性.修为变更信号.连接到([&](std::int64_t cur, std::int64_t need) {
        顺序.push_back(std::to_string(cur) + "/" + std::to_string(need));
    });
    // 2900 + 5800 reaches level 3 with 100 left over.
    EXPECT_EQ(L属性.增加修为值(8800), 8800);
    // The full sum is announced first, before a level is paid for. Each level then rebuilds,
    // announces itself and last the remainder: 8800 - 2900 = 5900, then 5900 - 5800 = 100.
    EXPECT_EQ(顺序, (std::vector<std::string>{"8800/2900", "重建", "等级2", "5900/5800", "重建", "等级3",
                                              "100/8700"}));
    EXPECT_EQ(L属性.等级, 3);
    EXPECT_EQ(L属性.攻击力, 14);

    // Set on the field directly; a level-up would rebuild it away, but 100 + 151 stays below the
    // 8700 needed. 101 * 1.5 = 151.5 is cut to 151.
    L属性.修为加成 = 0.5;
    EXPECT_EQ(L属性.增加修为值(101), 151);
}

TEST_F(属性测试, 满级后修为只累积) {
    L属性.重置属性(139);
    L属性.增加修为值(456000000 + 5);
    EXPECT_EQ(L属性.等级, 140);
    EXPECT_EQ(L属性.当前修为, 5);
    EXPECT_EQ(L属性.升境修为, 456000000);
    // Many times 升境修为, yet nothing is deducted at level 140, and the total is more than 32 bits
    // can hold.
    L属性.增加修为值(4000000000LL);
    EXPECT_EQ(L属性.等级, 140);
    EXPECT_EQ(L属性.当前修为, 4000000005LL);
}

TEST_F(属性测试, 金币加成只放大正数收入) {
    struct 例 {
        double 加成;
        std::int64_t 数量, 获得;
    };
    // 10 * 1.05 = 10.5 gives 11 here, while experience cuts its fraction. Zero and negative
    // amounts give 0 and leave the purse alone.
    for (auto [加成, 数量, 获得] : std::vector<例>{{0.05, 10, 11},
                                                   {0.5, 10, 15},
                                                   {0, 10, 10},
                                                   {0.05, 1000, 1050},
                                                   {0.05, 0, 0},
                                                   {0.5, -10, 0},
                                                   {0, -3, 0}}) {
        L属性.设置金币(100);
        L属性.金币加成 = 加成;
        EXPECT_EQ(L属性.增加金币(数量), 获得) << 加成 << " " << 数量;
        EXPECT_EQ(L属性.金币(), 100 + 获得) << 加成 << " " << 数量;
    }
}

TEST_F(属性测试, 金币信号先总数后获取) {
    std::vector<std::string> 顺序;
    连接组 c;
    c += L属性.金币变更信号.连接到([&](std::int64_t v) { 顺序.push_back("变更" + std::to_string(v)); });
    c += L属性.金币获取信号.连接到([&](std::int64_t v) { 顺序.push_back("获取" + std::to_string(v)); });
    L属性.增加金币(7);
    L属性.增加金币(0);
    EXPECT_FALSE(L属性.减少金币(8));
    EXPECT_TRUE(L属性.减少金币(7));
    // The zero gain and the refused spend of 8 send nothing; the successful spend sends only the
    // new total, without 获取.
    EXPECT_EQ(顺序, (std::vector<std::string>{"变更7", "获取7", "变更0"}));
}

TEST_F(属性测试, 货币规则与掩码) {
    using 加 = void (L属性类::*)(std::int64_t);
    using 减 = bool (L属性类::*)(std::int64_t);
    struct 例 {
        const char* 名;
        加 增加;
        减 减少;
    };
    // One set of rules runs over these currencies through member pointers. 金币 is absent, as 增加金币
    // returns the gain and does not fit the void type.
    for (auto [名, 增加, 减少] :
         std::vector<例>{{"灵石", &L属性类::增加灵石, &L属性类::减少灵石},
                         {"精魄", &L属性类::增加精魄, &L属性类::减少精魄},
                         {"精魂", &L属性类::增加精魂, &L属性类::减少精魂},
                         {"灵气", &L属性类::增加灵气, &L属性类::减少灵气},
                         {"成就点数", &L属性类::增加成就点数, &L属性类::减少成就点数}}) {
        (L属性.*增加)(50);
        (L属性.*增加)(-20);
        (L属性.*增加)(0);
        EXPECT_EQ(L属性.获取货币(名), 50) << 名;
        EXPECT_FALSE((L属性.*减少)(-30)) << 名;  // a negative spend never grows the purse
        EXPECT_FALSE((L属性.*减少)(0)) << 名;
        EXPECT_FALSE((L属性.*减少)(51)) << 名;
        EXPECT_TRUE((L属性.*减少)(20)) << 名;
        EXPECT_EQ(L属性.获取货币(名), 30) << 名;
    }
    EXPECT_TRUE(日志::含有("[L属性] ❌ 灵气不足！需要: 51, 当前: 50"));
    EXPECT_TRUE(日志::含有("[L属性] 💨 灵气-20 (当前: 30)"));
    EXPECT_TRUE(日志::含有("[L属性] 🏆 成就点数+50 (当前: 50)"));
    EXPECT_TRUE(日志::含有("[L属性] 💫 成就点数-20 (当前: 30)"));

    // The achievement window pushes its count on every redraw and redraws on the signal: pushing
    // the same count again must not start the circle once more.
    int 推送 = 0;
    // The handler sets the value from within its own signal. The count stands at 30, so the first
    // set sends once; the nested one finds 7 already there and sends nothing.
    连接 窗口 = L属性.成就点数变更信号.连接到([&](std::int64_t) {
        ++推送;
        L属性.设置成就点数(7);
    });
    L属性.设置成就点数(7);
    EXPECT_EQ(推送, 1);
    // Still connected, the handler would answer the later 设置成就点数(12) by setting 7 again.
    窗口.断开();

    L属性.设置金币(-5);
    L属性.设置灵气(-1);
    L属性.设置成就点数(12);
    EXPECT_EQ(L属性.金币(), 0);
    EXPECT_EQ(L属性.灵气(), 0);
    EXPECT_EQ(L属性.获取成就点数(), 12);
    EXPECT_FALSE(L属性.写入货币("铜钱", 5));
    EXPECT_EQ(L属性.获取货币("铜钱"), 0);

    // The record holds only masked values.
    L属性.设置金币(1234);
    auto r = L属性.收集属性数据();
    EXPECT_EQ(r["_金币"], 防作弊工具::xor_encode(1234));
    EXPECT_FALSE(r.contains("金币"));
}

TEST_F(属性测试, 每秒恢复) {
    L属性.重置属性(1);  // 40 HP, 20 MP
    L属性.当前生命 = 30;
    L属性.当前法力 = 5;
    推进秒(1.0);
    EXPECT_EQ(L属性.当前生命, 30);  // 1 % of 40 is below one point
    EXPECT_EQ(L属性.当前法力, 6);   // MP regains at least one point

    L属性.重置属性(30);  // 384 HP: 3 points a second
    L属性.当前生命 = 100;
    // In battle two seconds bring back no HP; one second after leaving it the 3 points arrive.
    L属性.设置战斗状态(true);
    推进秒(2.0);
    EXPECT_EQ(L属性.当前生命, 100);
    L属性.设置战斗状态(false);
    推进秒(1.0);
    EXPECT_EQ(L属性.当前生命, 100 + L属性.最大生命 / 100);

    L属性.当前生命 = 0;
    L属性.当前法力 = 0;
    推进秒(1.0);
    EXPECT_EQ(L属性.当前法力, 0);  // the dead do not regenerate
}

TEST_F(属性测试, 生命与伤害) {
    L属性.重置属性(1);  // 40 HP, 3 defence
    // 2 - 3 defence would be negative, but a hit costs at least 1; the 13 below takes 10 from 39.
    L属性.受到伤害(2);
    EXPECT_EQ(L属性.当前生命, 39);
    L属性.受到伤害(13);
    EXPECT_EQ(L属性.当前生命, 29);
    // A negative hit must not heal.
    L属性.受到伤害(-50, true);
    EXPECT_EQ(L属性.当前生命, 29);
    L属性.增加血量(100);
    EXPECT_EQ(L属性.当前生命, 40);
    L属性.受到伤害(1000, true);
    EXPECT_EQ(L属性.当前生命, 0);
    EXPECT_FALSE(L属性.是否存活());
    EXPECT_DOUBLE_EQ(L属性.获取血量百分比(), 0.0);
}

TEST_F(属性测试, 存档记录往返与旧键) {
    L属性.重置属性(12);
    L属性.当前修为 = 777;
    // Each amount is 1000 plus the byte length of the name, so the check after loading can work it
    // out again: six bytes give 1006.
    for (auto* 名 : L属性类::货币名称列表)
        L属性.写入货币(名, 1000 + static_cast<std::int64_t>(std::string(名).size()));
    auto r = L属性.收集属性数据();
    std::vector<std::string> 键;
    for (auto& [k, v] : r.items()) 键.push_back(k);
    // Names and order are both compared, so a field added to the record has to be added here too.
    EXPECT_EQ(键, (std::vector<std::string>{"等级", "当前修为", "_金币", "当前生命", "最大生命", "_灵石",
                                            "_灵气", "_成就点数", "_精魄", "_精魂"}));

    // Wiped first, so that the values checked below can only come from the record.
    L属性.重置属性(1);
    for (auto* 名 : L属性类::货币名称列表) L属性.写入货币(名, 0);
    L属性.恢复属性数据(r);
    EXPECT_EQ(L属性.等级, 12);
    EXPECT_EQ(L属性.当前修为, 777);
    for (auto* 名 : L属性类::货币名称列表)
        EXPECT_EQ(L属性.获取货币(名), 1000 + static_cast<std::int64_t>(std::string(名).size())) << 名;

    // An older save: plain currency keys, 当前经验, a stale maximum and HP above the new maximum.
    L属性.恢复属性数据(字典{{"等级", 2},
                            {"当前经验", 55},
                            {"金币", 321},
                            {"灵石", 9},
                            {"当前生命", 99999},
                            {"最大生命", 99999},
                            {"_灵气", 防作弊工具::xor_encode(4)},
                            {"灵气", 1}});
    EXPECT_EQ(L属性.等级, 2);
    EXPECT_EQ(L属性.当前修为, 55);
    EXPECT_EQ(L属性.金币(), 321);
    EXPECT_EQ(L属性.灵石(), 9);
    EXPECT_EQ(L属性.灵气(), 4);  // the masked key wins
    // Level 2 has attack 12, hence 4 * 12 = 48; the saved maximum of 99999 is not taken, and HP is
    // held to the rebuilt one.
    EXPECT_EQ(L属性.最大生命, 48);
    EXPECT_EQ(L属性.当前生命, 48);
    auto 新 = L属性.收集属性数据();
    EXPECT_FALSE(新.contains("金币"));
    EXPECT_EQ(新["_金币"], 防作弊工具::xor_encode(321));

    // A damaged HP is compared as saved, never wrapped into a small or negative number.
    for (auto [存档, 结果] : std::vector<std::pair<std::int64_t, int>>{{(1LL << 32) + 5, 48}, {-7, 0}}) {
        // Cut to 32 bits, 2^32 + 5 would become 5; it has to end at the maximum instead. The
        // record names no level, and 48 shows that level 2 stays.
        L属性.恢复属性数据(字典{{"当前生命", 存档}});
        EXPECT_EQ(L属性.当前生命, 结果) << 存档;
    }

    // A damaged level is brought back into range.
    L属性.恢复属性数据(字典{{"等级", 9999}});
    EXPECT_EQ(L属性.等级, 140);
    EXPECT_TRUE(日志::含有("存档等级异常"));
}

TEST_F(属性测试, 修为与货币增长停在计数上限) {
    constexpr auto 上限 = 记录::计数上限;
    constexpr auto 最大 = std::numeric_limits<std::int64_t>::max();
    // At level 140 no level-up takes experience away, so the cap alone holds the count.
    L属性.重置属性(140);
    L属性.当前修为 = 上限 - 10;
    L属性.修为加成 = 0.5;
    // 1000 * 1.5 = 1500 is more than the 10 still free below the cap.
    L属性.增加修为值(1000);
    EXPECT_EQ(L属性.当前修为, 上限);
    L属性.修为加成 = 1e300;
    // The amount times this bonus is beyond the range of a double, and the count still has to stay
    // on the cap.
    L属性.增加修为值(最大);
    EXPECT_EQ(L属性.当前修为, 上限);

    L属性.金币加成 = 1e300;
    EXPECT_EQ(L属性.增加金币(10), 上限);
    // The purse is already full here; adding the 64-bit maximum to it by plain integer addition
    // would overflow.
    L属性.增加金币(最大);
    EXPECT_EQ(L属性.金币(), 上限);
    L属性.设置金币(最大);
    EXPECT_EQ(L属性.金币(), 上限);
    L属性.增加灵石(上限);
    L属性.增加灵石(上限);
    L属性.增加精魄(最大);
    L属性.增加精魂(最大);
    L属性.增加灵气(最大);
    L属性.增加成就点数(最大);
    for (auto* 名 : L属性类::货币名称列表) EXPECT_EQ(L属性.获取货币(名), 上限) << 名;
}
