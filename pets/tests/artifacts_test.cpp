// Artifacts: the template scan, the cost table with its doubled and extended rows, unlocking,
// advancing with its refusals that spend nothing, the bonus totals and the checked save record.
#include <gtest/gtest.h>

#include "pets/tests/hostile_records.h"
#include "pets/tests/looks_fixture.h"

using 法宝测试 = 换装法宝测试;

namespace {
// Runs the artifact service on templates scanned from the fixture folder and checks costs,
// unlocking, advancing, bonus sums and the save record. The template gives an artifact's bonuses
// per stage, its last stage and its material, while the save holds only the unlocked names and
// their stages. Advancing checks first, then takes the material and raises the stage by one. A
// load replaces the unlocked state, which the tests use to put artifacts at a chosen stage.
std::vector<std::string> 名单() {
    std::vector<std::string> v;
    for (auto& [名, t] : L法宝.法宝资源字典) v.push_back(名);
    return v;
}
}  // namespace

TEST_F(法宝测试, 扫描跳过坏文件与无名模板) {
    EXPECT_EQ(名单(), (std::vector<std::string>{"碧龙之鳞", "长生塔", "判官笔", "素珠"}));
    EXPECT_TRUE(日志::含有("已加载 4 个法宝资源（自动扫描）"));
    EXPECT_TRUE(日志::含有("broken.json"));
    const auto* t = L法宝.获取法宝资源("长生塔");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->最大阶数, 25);
    EXPECT_EQ(t->进阶材料, "黑铁");
    EXPECT_EQ(L法宝.获取法宝资源("素珠")->进阶材料, "翠灵晶");
}

TEST_F(法宝测试, 进阶材料表) {
    struct 例 {
        const char* 法宝;
        int 阶;
        int 需求;
    };
    // Stage 10 costs 30 + 31.5 × 9 = 313.5, rounded to 314. 判官笔 and 轮回盘 pay double within the
    // table, so 125 becomes 250 at stage 4. Beyond stage 19 each step adds 31, as in 597, 628,
    // 659, and 判官笔 pays the plain 628 there. Stage 0 costs the same as stage 1.
    const 例 表[] = {
        {"碧龙之鳞", 1, 30}, {"碧龙之鳞", 2, 62},  {"碧龙之鳞", 10, 314}, {"碧龙之鳞", 19, 597},
        {"判官笔", 1, 60},   {"判官笔", 19, 1194}, {"轮回盘", 4, 250},    {"长生塔", 20, 628},
        {"长生塔", 21, 659}, {"判官笔", 20, 628},  {"碧龙之鳞", 0, 30},
    };
    for (auto& e : 表) EXPECT_EQ(L法宝._计算进阶材料需求(e.法宝, e.阶), e.需求) << e.法宝 << " " << e.阶;
    // Adding 0.5 before the floor rounds halves up: 61.5 becomes 62.
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(L法宝类::东海龙宫进阶需求[i], static_cast<int>(std::floor(30 + 31.5 * i + 0.5))) << i;
}

TEST_F(法宝测试, 解锁只对已知且未解锁的法宝) {
    std::vector<std::string> 事件;
    auto c1 = L法宝.法宝解锁.连接到([&](const std::string& 名) { 事件.push_back("解锁" + 名); });
    auto c2 = L法宝.法宝变更.连接到([&] { 事件.push_back("变更"); });
    EXPECT_FALSE(L法宝.解锁法宝("不存在"));
    EXPECT_TRUE(L法宝.解锁法宝("碧龙之鳞"));
    EXPECT_FALSE(L法宝.解锁法宝("碧龙之鳞"));
    // Only the one successful unlock is recorded, with the unlock signal before the general
    // change; the unknown name and the repeat emit nothing.
    EXPECT_EQ(事件, (std::vector<std::string>{"解锁碧龙之鳞", "变更"}));
    EXPECT_EQ(L法宝.获取法宝阶数("碧龙之鳞"), 1);
    // Stage 0 means not unlocked; an unlocked artifact starts at 1.
    EXPECT_EQ(L法宝.获取法宝阶数("判官笔"), 0);
    EXPECT_EQ(法宝报告, (std::vector<std::pair<std::string, int>>{{"碧龙之鳞", 1}}));
    EXPECT_EQ(L属性.攻击力, 10);  // int(10 × 1.05)
}

TEST_F(法宝测试, 进阶付清材料升一阶) {
    L法宝.解锁法宝("碧龙之鳞");
    L法宝.解锁法宝("判官笔");
    L背包.添加物品("翠灵晶", 100);
    EXPECT_TRUE(L法宝.进阶法宝("碧龙之鳞"));
    EXPECT_EQ(L法宝.获取法宝阶数("碧龙之鳞"), 2);
    // 碧龙之鳞 pays 30 of the 100; 判官笔 then pays its doubled 60, which leaves 10.
    EXPECT_EQ(L背包.获取物品数量("翠灵晶"), 70);
    EXPECT_TRUE(L法宝.进阶法宝("判官笔"));
    EXPECT_EQ(L背包.获取物品数量("翠灵晶"), 10);
    EXPECT_EQ(法宝报告.back(), (std::pair<std::string, int>{"判官笔", 2}));
}

TEST_F(法宝测试, 进阶失败不花费并说明原因) {
    L法宝.解锁法宝("碧龙之鳞");
    L法宝.解锁法宝("素珠");
    // Puts 素珠 at its last stage without paying for the steps.
    L法宝.加载数据({{"已解锁", {"碧龙之鳞", "素珠"}}, {"阶数", {{"碧龙之鳞", 1}, {"素珠", 3}}}});
    L背包.添加物品("翠灵晶", 29);
    int 信号数 = 0;
    // Connected after the load, so the counter sees only what the refused advances might emit.
    auto c = L法宝.法宝变更.连接到([&] { ++信号数; });
    const std::pair<const char*, const char*> 表[] = {
        {"碧龙之鳞", "翠灵晶不足"},
        {"素珠", "法宝已满阶"},
        {"判官笔", "请先使用法宝宝箱解锁"},
        {"不存在", "法宝不存在：不存在"},
    };
    for (auto& [名, 原因] : 表) {
        // The check names the reason and the advance refuses the same case; the lines after the
        // loop show that nothing was spent, raised or signalled.
        EXPECT_EQ(L法宝.检查进阶(名).消息, 原因);
        EXPECT_FALSE(L法宝.进阶法宝(名));
    }
    EXPECT_EQ(L背包.获取物品数量("翠灵晶"), 29);
    EXPECT_EQ(L法宝.获取法宝阶数("碧龙之鳞"), 1);
    EXPECT_EQ(L法宝.获取法宝阶数("素珠"), 3);
    EXPECT_EQ(信号数, 0);
}

TEST_F(法宝测试, 已解锁法宝的加成总和) {
    // 无模板 is unlocked but has no template, so it adds nothing to the sums.
    L法宝.加载数据({{"已解锁", {"碧龙之鳞", "判官笔", "长生塔", "素珠", "无模板"}},
                    {"阶数", {{"碧龙之鳞", 3}, {"判官笔", 10}, {"长生塔", 5}, {"素珠", 2}}}});
    const auto 百分比 = L法宝.获取总百分比属性加成();
    // 0.05 × 3 from 碧龙之鳞 and 0.02 × 10 from 判官笔 make 0.35.
    EXPECT_DOUBLE_EQ(记录::取浮点(百分比, "攻击力"), 0.35);
    EXPECT_DOUBLE_EQ(记录::取浮点(百分比, "最大生命"), 0.4);
    EXPECT_DOUBLE_EQ(记录::取浮点(百分比, "防御力"), 0.5);
    EXPECT_EQ(百分比.size(), 3u);
    const auto 固定 = L法宝.获取总固定属性加成();
    EXPECT_DOUBLE_EQ(记录::取浮点(固定, "暴击率"), 0.03);
    EXPECT_DOUBLE_EQ(记录::取浮点(固定, "攻击速度"), 1.0);
    EXPECT_EQ(固定.size(), 2u);
    const auto 效率 = L法宝.获取总效率加成();
    EXPECT_DOUBLE_EQ(记录::取浮点(效率, "掉落率"), 0.1);
    // This sum is in points, not a share: 2 per stage at stage 5 of 长生塔.
    EXPECT_DOUBLE_EQ(记录::取浮点(效率, "技能经验倍率"), 10);
    EXPECT_DOUBLE_EQ(记录::取浮点(效率, "经验倍率"), 0.05);
    EXPECT_EQ(效率.size(), 3u);

    L法宝.加载数据(空字典());
    EXPECT_EQ(L法宝.获取总百分比属性加成(), 空字典());
}

TEST_F(法宝测试, 读入的记录每个法宝只计一次且阶数至少为一) {
    // The repeated name and the number 7 are dropped from the list. Stages 0 and -4 and the absent
    // stage of 素珠 become 1, and the stage of a name that is not unlocked is discarded.
    L法宝.加载数据({{"已解锁", {"碧龙之鳞", "碧龙之鳞", 7, "判官笔", "长生塔", "素珠"}},
                    {"阶数", {{"碧龙之鳞", 2}, {"判官笔", 0}, {"长生塔", -4}, {"未解锁的", 9}}}});
    EXPECT_EQ(L法宝.已解锁列表, (std::vector<std::string>{"碧龙之鳞", "判官笔", "长生塔", "素珠"}));
    for (auto* 名 : {"判官笔", "长生塔", "素珠"}) EXPECT_EQ(L法宝.获取法宝阶数(名), 1) << 名;
    EXPECT_EQ(L法宝.获取法宝阶数("未解锁的"), 0);
    EXPECT_DOUBLE_EQ(记录::取浮点(L法宝.获取总百分比属性加成(), "攻击力"), 0.12);  // 0.05 × 2 + 0.02 × 1
    EXPECT_EQ(L法宝._计算进阶材料需求("判官笔", L法宝.获取法宝阶数("判官笔")), 60);
    EXPECT_EQ(L法宝.保存数据(),
              (字典{{"已解锁", {"碧龙之鳞", "判官笔", "长生塔", "素珠"}},
                    {"阶数", {{"碧龙之鳞", 2}, {"判官笔", 1}, {"长生塔", 1}, {"素珠", 1}}}}));
    EXPECT_EQ(记录警告数("法宝数据"), 1u);
}

TEST_F(法宝测试, 读入敌意的法宝记录不越界且一条警告) {
    // The third name has no stage of its own: putting another there orphans none.
    const 字典 好{{"已解锁", {"碧龙之鳞", "判官笔", "素珠"}}, {"阶数", {{"碧龙之鳞", 3}, {"判官笔", 1}}}};
    for (const std::string 位置 : {"/已解锁", "/已解锁/2", "/阶数", "/阶数/碧龙之鳞"})
        敌意记录::逐个敌意值(好, 位置, [&](const 字典& 坏, const 字典& v) {
            ASSERT_NO_THROW(L法宝.加载数据(坏));
            const 字典 回 = L法宝.保存数据();
            敌意记录::期望可写回(回);
            for (auto& [名, 阶] : 回["阶数"].items()) {
                EXPECT_GE(阶.get<int>(), 1) << 名;
                EXPECT_LE(阶.get<int>(), Artifact::阶数上限) << 名;
            }
            for (const 字典& 和 :
                 {L法宝.获取总百分比属性加成(), L法宝.获取总固定属性加成(), L法宝.获取总效率加成()})
                敌意记录::期望可写回(和);
            // The warning count follows the round trip: none when the value comes back unchanged
            // from the save record, one when the load had to alter it.
            EXPECT_EQ(记录警告数("法宝数据"), 敌意记录::原样(回, 位置, v) ? 0u : 1u);
        });
    // Every unlocked name once; names without a template are kept, but only so many.
    数组 名们 = 空数组();
    // Even numbers give 50000 different names without a template, odd ones repeat 碧龙之鳞.
    for (int i = 0; i < 100000; ++i) 名们.push_back(i % 2 ? "碧龙之鳞" : "无模板" + std::to_string(i));
    日志::清空捕获();
    L法宝.加载数据({{"已解锁", 名们}});
    // The known artifact counts once and does not use up a place among the names without a
    // template.
    EXPECT_EQ(L法宝.已解锁列表.size(), 1 + L法宝类::最多无模板法宝);
    EXPECT_EQ(L法宝.已解锁列表[1], "碧龙之鳞");
    EXPECT_EQ(记录警告数("法宝数据"), 1u);
    const 字典 回 = L法宝.保存数据();
    L法宝.加载数据(回);
    // Loading an already checked record must change nothing.
    EXPECT_EQ(L法宝.保存数据(), 回);
}
