// Consumables: the handler registry, refusals that cost nothing, healing against the effective
// maximum, statuses, skill books one by one and in a batch, money bags and the saved cooldowns and
// chest counts, hand-made ones included.
#include <gtest/gtest.h>

#include <limits>

#include "character/consumables.h"
#include "character/equipment.h"
#include "character/skills.h"
#include "character/statuses.h"
#include "character/tests/item_services_fixture.h"
#include "engine/log.h"
#include "engine/testing/hostile_data.h"
#include "hostile_records.h"

using 消耗品测试 = 物品服务测试;

TEST_F(消耗品测试, 注册表按固定顺序且可被后来的服务替换) {
    // The look and artifact types are served by their own services, absent from this library.
    auto 除去 = [](std::vector<std::string> v, std::initializer_list<const char*> 类型) {
        for (auto* t : 类型) std::erase(v, t);
        return v;
    };
    const std::vector<std::string> 全部(L消耗品类::效果类型列表.begin(), L消耗品类::效果类型列表.end());
    EXPECT_EQ(L消耗品.获取已注册效果类型(), 除去(全部, {"换装", "法宝", "幻化熟练度"}));
    EXPECT_EQ(L消耗品.使用消耗品("紫金葫芦").描述, "未知效果类型");

    // Until the pet service registers its handlers, a pet item is refused with a toast.
    const auto 拒 = L消耗品.使用消耗品("灵宠秘卷");  // no 类型: a pet-skill book
    EXPECT_FALSE(拒.成功);
    EXPECT_EQ(拒.描述, "灵宠系统未就绪");
    EXPECT_EQ(提示文本(), std::vector<std::string>{"灵宠系统未就绪"});

    L消耗品.注册效果处理器("法宝", [](const std::string& 名, const 字典& 配置, const std::string&) {
        return 消耗品使用结果{true, 名 + ":" + 记录::取文本(配置, "法宝ID"), true};
    });
    EXPECT_EQ(L消耗品.获取已注册效果类型(), 除去(全部, {"换装", "幻化熟练度"}));
    EXPECT_EQ(L消耗品.使用消耗品("紫金葫芦").描述, "紫金葫芦:紫金葫芦");
}

TEST_F(消耗品测试, 无法使用的物品不提示成功) {
    EXPECT_EQ(L消耗品.使用消耗品("没有这个").描述, "物品不存在");
    const auto 未知 = L消耗品.使用消耗品("怪丹");
    EXPECT_EQ(未知.描述, "未知效果类型");
    EXPECT_TRUE(日志::含有("[L消耗品] 未注册的效果类型: 百分比增益"));
    EXPECT_TRUE(提示文本().empty());

    for (std::int64_t n : {0, -3}) {
        const auto 批 = L消耗品.批量使用消耗品("回春丹", n);
        EXPECT_EQ(批.成功数量, 0);
        EXPECT_EQ(批.描述, "数量无效");
    }
    L属性.设置战斗状态(true);
    L属性.当前生命 = 1;
    EXPECT_FALSE(L消耗品.使用消耗品("坏丹").成功);  // a negative heal is bad data, never damage
    EXPECT_EQ(L属性.当前生命, 1);
}

TEST_F(消耗品测试, 回血以有效上限为准) {
    L属性.等级 = 100;
    auto 石 = L物品数据中心.创建物品实例("灵明石魄");
    石["强化等级"] = 9;
    L装备.放入槽位("宝物", 石);
    const int 上限 = L属性.获取有效最大生命();
    ASSERT_EQ(上限, L属性.最大生命 + L属性.最大生命 / 10);

    L属性.当前生命 = L属性.最大生命;
    EXPECT_FALSE(L消耗品.是否可以使用("回春丹"));  // outside a fight
    L属性.设置战斗状态(true);
    EXPECT_TRUE(L消耗品.是否可以使用("回春丹"));
    EXPECT_TRUE(L消耗品.使用消耗品("回春丹").成功);
    EXPECT_EQ(L属性.当前生命, L属性.最大生命 + 100);

    // A batch heals up to the effective maximum and stops there.
    const auto 批 = L消耗品.批量使用消耗品("回春丹", 50);
    EXPECT_EQ(批.成功数量, 2);
    EXPECT_EQ(L属性.当前生命, 上限);
    EXPECT_FALSE(L消耗品.是否可以使用("回春丹"));
    const auto 满 = L消耗品.使用消耗品("回春散");
    EXPECT_FALSE(满.成功);
    EXPECT_TRUE(满.达到上限);
    EXPECT_EQ(满.描述, "生命值已满");
}

TEST_F(消耗品测试, 状态物品) {
    const auto 大力 = L消耗品.使用消耗品("大力丸");
    EXPECT_EQ(大力.描述, "攻击力+5，持续1分");
    EXPECT_FALSE(大力.显示提示);
    EXPECT_EQ(L属性.攻击力, 15);
    L消耗品.使用消耗品("大力丸");
    EXPECT_EQ(L状态.获取剩余时间("大力丸"), 120);  // stacked time

    EXPECT_EQ(L消耗品.使用消耗品("暴击符").描述, "暴击率+5%，持续1分");
    EXPECT_EQ(记录::取文本(*L状态.获取状态("暴击符"), "类型"), "百分比");
}

TEST_F(消耗品测试, 技能书) {
    const auto 学 = L消耗品.使用消耗品("破天一棍秘籍");
    EXPECT_TRUE(学.成功);
    EXPECT_EQ(学.描述, "学习技能：破天一棍");
    EXPECT_EQ(L消耗品.使用消耗品("破天一棍秘籍").描述, "破天一棍经验+50");

    // A book whose skill cannot be learned says it failed.
    const auto 失败 = L消耗品.使用消耗品("失传秘籍");
    EXPECT_FALSE(失败.成功);
    EXPECT_EQ(失败.描述, "学习技能失败");
    EXPECT_EQ(提示文本().back(), "学习技能失败");
    EXPECT_EQ(L消耗品.批量使用消耗品("失传秘籍", 5).成功数量, 0);
}

TEST_F(消耗品测试, 技能书批量只用到满级所需) {
    const auto 新学 = L消耗品.批量使用消耗品("破天一棍秘籍", 10);
    EXPECT_EQ(新学.成功数量, 10);
    EXPECT_FALSE(新学.达到上限);
    EXPECT_EQ(新学.描述, "学习技能：破天一棍，经验+450");
    EXPECT_EQ(L技能.获取技能等级("破天一棍"), 7);  // 450 = 50 + 57 + 66 + 76 + 87 + 100 + 14

    // Three books are enough for the last level: the other seven stay in the bag.
    L技能.技能数据["破天一棍"] = 字典{{"等级", 49}, {"当前经验", 880}, {"升级经验", 1000}, {"已学习", true}};
    const auto 满 = L消耗品.批量使用消耗品("破天一棍秘籍", 10);
    EXPECT_EQ(满.成功数量, 3);
    EXPECT_TRUE(满.达到上限);
    EXPECT_EQ(满.描述, "破天一棍经验+150");
    EXPECT_EQ(L技能.获取技能等级("破天一棍"), 50);

    const auto 再 = L消耗品.批量使用消耗品("破天一棍秘籍", 10);
    EXPECT_EQ(再.成功数量, 0);
    EXPECT_TRUE(再.达到上限);
    EXPECT_EQ(再.描述, "破天一棍已满级");
    EXPECT_FALSE(L消耗品.是否可以使用("破天一棍秘籍"));
}

TEST_F(消耗品测试, 随机金币与冷却记录) {
    int 信号次数 = 0;
    连接 c = L属性.金币变更信号.连接到([&](std::int64_t) { ++信号次数; });
    const auto 袋 = L消耗品.使用消耗品("金币袋");
    EXPECT_TRUE(袋.成功);
    EXPECT_GE(L属性.金币(), 100);
    EXPECT_LE(L属性.金币(), 200);
    EXPECT_EQ(袋.描述, "获得 " + std::to_string(L属性.金币()) + " 金币");
    EXPECT_EQ(信号次数, 1);

    L消耗品.加载数据(字典{{"丹药冷却剩余", {{"回春丹", 2.5}, {"坏", "x"}}}});
    推进秒(1.05);
    EXPECT_DOUBLE_EQ(L消耗品.丹药冷却剩余["回春丹"].get<double>(), 1.5);
    EXPECT_FALSE(L消耗品.丹药冷却剩余.contains("坏"));
    推进秒(2);
    EXPECT_TRUE(L消耗品.丹药冷却剩余.empty());
}

TEST_F(消耗品测试, 手改的冷却与宝箱计数按范围读入) {
    for (auto& 值 : 敌意值()) {
        SCOPED_TRACE(记录::日志文本(值, 40));
        日志::清空捕获();
        L消耗品.加载数据(字典{{"丹药冷却剩余", {{"回春丹", 值}, {"不是物品", 5}}},
                              {"宝箱开启次数", {{"金币宝箱", 值}, {"不是宝箱", 5}}}});
        推进秒(1.05);
        const auto 存档 = L消耗品.保存数据();
        EXPECT_NO_THROW((void)存档.dump());
        检查收回的记录(存档, 0);
        // A cooldown the game can have runs out within a day; unknown names are left out.
        EXPECT_LE(存档["丹药冷却剩余"].size(), 1u);
        EXPECT_LT(记录::取浮点(存档["丹药冷却剩余"], "回春丹"), 86400);
        EXPECT_LE(存档["宝箱开启次数"].size(), 1u);
        EXPECT_LE(记录::取整数(存档["宝箱开启次数"], "金币宝箱"), 记录::计数上限);
        EXPECT_LE(警告行数("[L消耗品]"), 1u);
    }
    // Opening a chest from a counter at the cap still works.
    L消耗品.加载数据(字典{{"宝箱开启次数", {{"金币宝箱", std::numeric_limits<std::int64_t>::max()}}}});
    EXPECT_EQ(L消耗品.宝箱开启次数["金币宝箱"], 记录::计数上限);
    EXPECT_TRUE(L消耗品.使用消耗品("金币宝箱").成功);
}
