// Enhancement: the tables of needs and rates, the seeded attempt with charms and downgrades, the
// quality of the special pieces, refusals that change nothing, and the previews.
#include <gtest/gtest.h>

#include "character/enhancement.h"
#include "character/item.h"
#include "character/tests/item_services_fixture.h"
#include "core/seeded_random.h"
#include "engine/format.h"

// Collects the reasons and successes that L强化 signals, in order, and builds records whose next
// roll is known in advance. _连接 is declared after the two vectors and so is destroyed before them,
// while the handlers' targets still exist.
class 强化测试 : public 物品服务测试 {
  protected:
    void SetUp() override {
        物品服务测试::SetUp();
        _连接 += L强化.强化失败.连接到([this](const std::string& 原因) { 失败原因.push_back(原因); });
        _连接 += L强化.强化成功.连接到(
            [this](const std::string& 模板, int 等级) { 成功记录.push_back(格式("%s+%d", 模板, 等级)); });
    }

    // A piece at the given level whose next attempt (counter 1) rolls a failure, or a success.
    static 字典 定做(const std::string& 模板, int 等级, bool 要失败) {
        // This is the base rate, without charm or 强化加成. A test that has either active can turn a
        // chosen failure into a success.
        const double 率 = L强化类::获取强化成功率(模板, 等级 + 1);
        // The search has no upper bound, so the target must allow the wanted outcome. Asking for a
        // failure at +1, where the rate is 1.0, would never end.
        for (int i = 0;; ++i) {
            const std::string id = 格式("定做_%d", i);
            // The seed text joins id, target level and attempt number and has to match the one L强化
            // builds. The record carries no 强化序列, so its next attempt is number 1.
            const double 掷 = 确定性随机数生成器::Randf(格式("%s_%d_1", id, 等级 + 1), 1);
            // A roll equal to the rate still counts as a success.
            if ((掷 > 率) == 要失败)
                return 字典{{"唯一ID", id}, {"物品模板", 模板}, {"品质", 1}, {"强化等级", 等级}};
        }
    }

    std::vector<std::string> 失败原因, 成功记录;
    连接组 _连接;
};

TEST_F(强化测试, 需求与成功率表) {
    EXPECT_EQ(L强化.获取强化需求("铁蹄踏阵棍", 5), (字典{{"蛮牛角", 50}}));
    EXPECT_EQ(L强化.获取强化需求("大圣遗风", 5), (字典{{"灵韵结晶", 9}}));
    EXPECT_EQ(L强化.获取强化需求("玄兔棍", 3), (字典{{"兔骨", 3}}));
    EXPECT_EQ(L强化.获取强化需求("金瞳裂云戒", 2), (字典{{"虎皮", 40}}));
    EXPECT_TRUE(L强化.获取强化需求("无名剑", 1).empty());

    struct 例 {
        const char* 模板;
        int 目标;
        double 率;
    };
    // Ordinary pieces lose 0.05 per level down to a floor of 0.05: target 11 gives 1 - 10 * 0.05 =
    // 0.50, and 20 and 30 both give 0.05. The special pieces lose 0.01 per level, so target 100
    // still has 0.01.
    for (auto [模板, 目标, 率] : {例{"玄兔棍", 1, 1.0}, 例{"玄兔棍", 2, 0.95}, 例{"玄兔棍", 10, 0.55},
                                  例{"玄兔棍", 11, 0.50}, 例{"玄兔棍", 20, 0.05}, 例{"玄兔棍", 30, 0.05},
                                  例{"大圣遗风", 2, 0.99}, 例{"灵明石魄", 100, 0.01}, 例{"灵明石魄", 0, 1.0}})
        EXPECT_NEAR(L强化.获取强化成功率(模板, 目标), 率, 1e-12) << 模板 << 目标;
}

TEST_F(强化测试, 品质随等级) {
    struct 例 {
        int 等级;
        int 品质;
    };
    for (auto [等级, 品质] :
         {例{1, 1}, 例{19, 1}, 例{20, 2}, 例{45, 3}, 例{60, 4}, 例{85, 5}, 例{90, 6}, 例{140, 6}})
        EXPECT_EQ(L强化.获取品质数值("大圣遗风", 等级), 品质) << 等级;
    EXPECT_EQ(L强化.获取品质等级("玄兔棍", 50), "");
    // -1 and the empty text mean that the quality of this piece does not follow its level.
    EXPECT_EQ(L强化.获取品质数值("玄兔棍", 50), -1);
}

TEST_F(强化测试, 拒绝时不动任何东西) {
    字典 空 = 空字典();
    EXPECT_FALSE(L强化.执行强化(空));

    // A record without an id is refused, never granted without a roll.
    L背包.添加物品("兔骨", 10);
    字典 无ID{{"物品模板", "玄兔棍"}, {"强化等级", 0}};
    EXPECT_FALSE(L强化.执行强化(无ID));
    EXPECT_EQ(无ID["强化等级"], 0);

    字典 满级{{"唯一ID", "a"}, {"物品模板", "玄兔棍"}, {"强化等级", 20}};
    EXPECT_FALSE(L强化.执行强化(满级));
    字典 特殊{{"唯一ID", "b"}, {"物品模板", "大圣遗风"}, {"强化等级", 1}};  // capped at the player's level 1
    EXPECT_FALSE(L强化.执行强化(特殊));
    字典 不支持{{"唯一ID", "c"}, {"物品模板", "无名剑"}};
    EXPECT_FALSE(L强化.执行强化(不支持));
    // Going from 10 to 11 costs 11 兔骨 and the bag holds 10, so this is one short.
    字典 缺料{{"唯一ID", "d"}, {"物品模板", "玄兔棍"}, {"强化等级", 10}};
    EXPECT_FALSE(L强化.执行强化(缺料));

    EXPECT_EQ(失败原因,
              (std::vector<std::string>{"没有装备", "装备记录无效", "已达到最大强化等级",
                                        "强化等级不可超过玩家等级", "该装备不支持强化", "材料不足"}));
    // A refusal must not advance 强化序列: the counter is part of the seed, so the next real roll
    // would change.
    for (auto* r : {&无ID, &满级, &特殊, &不支持, &缺料}) EXPECT_FALSE(r->contains("强化序列"));
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 10);
    EXPECT_TRUE(提示文本().empty());
}

TEST_F(强化测试, 成功提升等级并消耗材料与符) {
    L背包.添加物品("兔骨", 20);
    const auto 幸运 = 放入背包("幸运符");
    L背包.添加物品("幸运符", 1);  // the staged record holds 2
    L背包.移入暂存(幸运, L背包类::槽位_幸运符);
    // The base rate of 0.50 gains 0.05 from the staged charms. The bonus below adds to that, and
    // the sum is capped: 0.95 + 0.05 + 0.1 gives 1.0.
    EXPECT_NEAR(L强化.获取最终成功率("玄兔棍", 11), 0.55, 1e-12);
    L属性.强化加成 = 0.1;
    EXPECT_NEAR(L强化.获取最终成功率("玄兔棍", 11), 0.65, 1e-12);
    EXPECT_DOUBLE_EQ(L强化.获取最终成功率("玄兔棍", 2), 1.0);
    L属性.强化加成 = 0;
    const auto id = 放入背包("玄兔棍");
    L背包.移入暂存(id, L背包类::槽位_强化);

    // This is a copy. 执行强化 updates both the record passed in and the staged one with the same id,
    // as the checks below show.
    auto 实例 = L背包.获取暂存物品(id);
    EXPECT_TRUE(L强化.执行强化(实例));  // +1 always succeeds
    EXPECT_EQ(实例["强化等级"], 1);
    EXPECT_EQ(实例["强化序列"], 1);
    EXPECT_EQ(L背包.获取暂存物品(id)["强化等级"], 1);
    EXPECT_EQ(L背包.获取暂存物品(id)["强化序列"], 1);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 19);
    // An attempt uses up one lucky charm, even at +1, where it cannot improve the rate.
    EXPECT_EQ(L背包.获取暂存物品数量By类型(L背包类::槽位_幸运符), 1);
    EXPECT_EQ(成功记录, std::vector<std::string>{"玄兔棍+1"});
    EXPECT_EQ(提示文本().back(), "✅ 强化成功！当前等级 +1");
}

TEST_F(强化测试, 失败从十级降级而保护符保级) {
    L背包.添加物品("兔骨", 100);
    auto 降 = 定做("玄兔棍", 10, true);
    EXPECT_FALSE(L强化.执行强化(降));
    EXPECT_EQ(降["强化等级"], 9);
    EXPECT_EQ(失败原因.back(), "强化失败！等级降至 +9");
    EXPECT_EQ(提示文本().back(), " 强化失败！等级降至 +9");
    // The failed attempt at +11 still cost its 11 兔骨.
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 89);

    // At level 9 a failure keeps the level; the drop starts with pieces that already stand at 10.
    auto 保 = 定做("玄兔棍", 9, true);
    EXPECT_FALSE(L强化.执行强化(保));
    EXPECT_EQ(保["强化等级"], 9);
    EXPECT_EQ(失败原因.back(), "强化失败！等级保持不变");
    EXPECT_EQ(提示文本().back(), "❌ 强化失败！等级保持不变");

    L背包.移入暂存(放入背包("保护符"), L背包类::槽位_保护符);
    auto 护 = 定做("玄兔棍", 12, true);
    EXPECT_FALSE(L强化.执行强化(护));
    EXPECT_EQ(护["强化等级"], 12);
    EXPECT_EQ(提示文本().back(), "🛡️ 保护符生效！强化失败但等级未降低");
    EXPECT_TRUE(L背包.获取暂存物品By类型(L背包类::槽位_保护符).empty());
}

TEST_F(强化测试, 特殊装备品质随升降级) {
    // Special pieces cannot go above the player's level, so level 1 would refuse both attempts
    // below.
    L属性.等级 = 60;
    L背包.添加物品("灵韵结晶", 500);
    auto 升 = 定做("大圣遗风", 19, false);
    // A deliberately wrong quality: the result must be worked out from the new level 20, which
    // gives 2, and not by adding to the old value.
    升["品质"] = 5;
    EXPECT_TRUE(L强化.执行强化(升));
    EXPECT_EQ(升["品质"], 2);
    EXPECT_EQ(L背包.获取物品数量("灵韵结晶"), 500 - 39);

    auto 降 = 定做("灵明石魄", 40, true);
    降["品质"] = 3;
    EXPECT_FALSE(L强化.执行强化(降));
    EXPECT_EQ(降["强化等级"], 39);
    // Falling from 40 to 39 crosses a quality border, so the quality goes down with the level.
    EXPECT_EQ(降["品质"], 2);
}

TEST_F(强化测试, 读档后结果相同) {
    L背包.添加物品("兔骨", 500);
    const auto id = 放入背包("玄兔棍");
    L背包.查找物品实例(id)->operator[]("强化等级") = 15;
    const auto 存档 = L存档.收集游戏数据();
    auto 试 = [&] {
        std::vector<std::int64_t> 等级;
        for (int i = 0; i < 8; ++i) {
            auto 实例 = L背包.获取物品实例(id);
            // The piece lies in the bag and not in staging, so the test writes the changed copy
            // back itself. Without that, each round would repeat the first attempt.
            L强化.执行强化(实例);
            *L背包.查找物品实例(id) = 实例;
            等级.push_back(记录::取整数(实例, "强化等级"));
        }
        return 等级;
    };
    const auto 第一次 = 试();
    重启并读档(存档);
    EXPECT_EQ(试(), 第一次);
    // Failed attempts count too, so eight tries give 8 whatever level was reached.
    EXPECT_EQ(L背包.获取物品实例(id)["强化序列"], 8);
}

TEST_F(强化测试, 加成预览与最终属性一致) {
    字典 棍{{"唯一ID", "x"},
            {"物品模板", "玄兔棍"},
            {"强化等级", 4},
            {"基础属性", {{"攻击力", 100}, {"暴击率", 0.05}}}};
    const auto 下一级 = L强化.获取下一级加成描述(棍);
    // The preview is the whole bonus at +5, not the gain over +4: 10% of the base per level, so
    // 100 * 0.5 = 50 and 0.05 * 0.5 = 0.025.
    EXPECT_EQ(下一级["攻击力"], 50);
    EXPECT_DOUBLE_EQ(下一级["暴击率"].get<double>(), 0.025);
    棍["强化等级"] = 5;
    const auto 最终 = L物品数据中心.计算最终属性(棍);
    EXPECT_EQ(最终["攻击力"].get<double>(), 100 + 下一级["攻击力"].get<double>());
    EXPECT_DOUBLE_EQ(最终["暴击率"].get<double>(), 0.05 + 下一级["暴击率"].get<double>());
    EXPECT_EQ(L强化.获取强化加成描述(棍), 下一级);

    棍["强化等级"] = 0;
    EXPECT_TRUE(L强化.获取强化加成描述(棍).empty());
    EXPECT_EQ(L强化.获取下一级加成描述(字典{{"物品模板", "大圣遗风"}, {"强化等级", 7}}), (字典{{"气运", 8}}));
    // This piece previews a percentage as text, not a number, so callers cannot do sums with every
    // value in the result.
    EXPECT_EQ(L强化.获取下一级加成描述(字典{{"物品模板", "灵明石魄"}, {"强化等级", 2}})["攻击力"], "+4%");
}
