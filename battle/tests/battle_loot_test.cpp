// Loot of the encounter loop: wild drops into the bag under the bag window's held-back auto sell,
// what a full bag refuses, the cultivation bonus counted once, a boss's skill book and pet, and the
// dungeon's crystals.
#include "battle/tests/battle_window_fixture.h"
#include "character/backpack.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "engine/format.h"
#include "engine/log.h"

namespace {
// Stands in for the bag window: records the pause and the one pass asked for.
struct 假背包窗口 : 控件, 自动回收控制 {
    假背包窗口() : 控件("背包窗口") {}
    std::vector<std::string> 调用;
    std::size_t 暂停结束时件数 = 0;
    void 设置暂停自动回收(bool 暂停) override {
        调用.push_back(暂停 ? "暂停" : "恢复");
        if (!暂停) 暂停结束时件数 = L背包.物品列表.size();
    }
    void 执行一次自动回收() override { 调用.push_back("回收"); }
};

class 战斗掉落测试 : public 战斗窗口测试 {
  protected:
    void SetUp() override {
        战斗窗口测试::SetUp();
        auto 加 = [](字典 d) {
            auto t = Item::从字典(d);
            L物品数据中心.物品资源字典[t.名字] = t;
        };
        int 部位 = 1;
        for (auto& 名 : L物品数据中心类::关卡装备表.at(1).部件)
            加({{"名字", 名}, {"类型", 1}, {"部位", 部位++}, {"属性", {{"攻击力", 5}}}});
        加({{"名字", "兔骨"}, {"类型", 7}, {"最大数量", 99}});
        加({{"名字", "破天一棍"}, {"类型", 5}, {"最大数量", 99}});
        加({{"名字", "翠灵晶"}, {"类型", 7}, {"最大数量", 9999}});
        加({{"名字", "测试石"}, {"类型", 7}});
        强化玩家();
        L属性.掉率加成 = 20;  // every roll of area 1 drops
    }
};
}  // namespace

TEST_F(战斗掉落测试, 野外胜利掉落进背包且自动出售等掉落完再跑一次) {
    auto* 背包窗口 = 场景->获取子节点("UI层")->创建子节点<假背包窗口>();
    L属性.升境修为 = 1'000'000'000;
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_TRUE(跑到结算(1));
    const auto& 掉落 = 结算[0].掉落;
    ASSERT_GE(掉落.size(), 2u);
    EXPECT_EQ(掉落[0]["类型"], "装备");
    EXPECT_EQ(掉落[1]["物品"], "兔骨");
    EXPECT_EQ(L背包.物品列表.size(), 2u);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 1);
    const int 品质 = 掉落[0]["品质"];
    EXPECT_TRUE(有消息(格式("获得 [%s] %s", L物品数据中心类::品质名(品质), 记录::取文本(掉落[0], "物品"))));
    EXPECT_TRUE(有消息("获得物品：兔骨"));
    EXPECT_EQ(统计->掉落装备数量, 1);
    EXPECT_EQ(统计->掉落非装备数量, 1);
    EXPECT_TRUE(有消息("获得修为：100"));
    EXPECT_EQ(L属性.当前修为, 100);
    EXPECT_EQ(统计->修为获取, 100);
    EXPECT_EQ(背包窗口->调用, (std::vector<std::string>{"暂停", "恢复", "回收"}));
    EXPECT_EQ(背包窗口->暂停结束时件数, 2u);
}

TEST_F(战斗掉落测试, 背包已满时掉落记为丢失且不计数) {
    ASSERT_TRUE(L背包.添加物品("测试石", L背包类::容量));
    L消息.清空();
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_TRUE(跑到结算(1));
    EXPECT_TRUE(结算[0].掉落.empty());
    EXPECT_EQ(L背包.物品列表.size(), static_cast<std::size_t>(L背包类::容量));
    EXPECT_EQ(消息次数("背包已满，玄兔"), 1);
    EXPECT_TRUE(有消息("背包已满，兔骨丢失"));
    EXPECT_FALSE(有消息("获得 ["));
    EXPECT_FALSE(有消息("获得物品"));
    EXPECT_EQ(统计->掉落装备数量, 0);
    EXPECT_EQ(统计->掉落非装备数量, 0);
}

TEST_F(战斗掉落测试, 修为加成只算一次且记下的是实得数) {
    L属性.升境修为 = 1'000'000'000;
    L属性.修为加成 = 0.5;
    敌人管理器.当前难度 = "困难";  // reward factor 1.3
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_TRUE(跑到结算(1));
    // 100 × 1.3 for the difficulty, then × 1.5 for the character's own bonus, once.
    EXPECT_EQ(L属性.当前修为, 195);
    EXPECT_TRUE(有消息("获得修为：195"));
    EXPECT_EQ(统计->修为获取, 195);
}

TEST_F(战斗掉落测试, 只有首领在场才掉技能书和灵宠) {
    int 造宠 = 0;
    L遭遇挂钩.创建灵宠 = [&](const std::string& 名) {
        ++造宠;
        return 字典{{"名称", 名}, {"品级", "灵"}};
    };
    敌人管理器.当前难度 = "地狱";  // the boss comes in three groups of ten
    bool 见首领 = false, 见无首领 = false;
    for (std::size_t i = 1; i <= 40 && !(见首领 && 见无首领); ++i) {
        if (i == 1) 窗口->_on_开始战斗按钮_pressed();
        ASSERT_TRUE(跑到结算(i));
        const auto& r = 结算.back();
        bool 首领 = std::find(r.敌人是BOSS.begin(), r.敌人是BOSS.end(), true) != r.敌人是BOSS.end();
        bool 有书 = false, 有宠 = false;
        for (auto& d : r.掉落) {
            有书 = 有书 || d["物品"] == "破天一棍";
            有宠 = 有宠 || d["类型"] == "灵宠";
        }
        EXPECT_EQ(有书, 首领);
        EXPECT_EQ(有宠, 首领);
        (首领 ? 见首领 : 见无首领) = true;
    }
    EXPECT_TRUE(见首领);
    EXPECT_TRUE(见无首领);
    EXPECT_GT(造宠, 0);
    EXPECT_TRUE(有消息("🎉 获得灵宠：[灵] 月茸！"));
}

TEST_F(战斗掉落测试, 副本通关发翠灵晶) {
    L属性.设置灵气(20);
    auto& m = 敌人管理器;
    m.副本配置[1001]["每波敌人"] = 数组{{"赤焰亲卫"}};
    m.副本配置[1001]["波数"] = 1;
    m.副本配置[1001]["通关奖励"] = 数组{{{"物品", "无此物"}, {"概率", 1.0}}};
    m.是否副本 = true;
    m.当前副本ID = 1001;
    m.当前副本难度 = "困难";
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_TRUE(跑到结算(1));
    EXPECT_TRUE(结算[0].副本通关);
    const auto 晶 = L背包.获取物品数量("翠灵晶");
    EXPECT_GE(晶, 3);
    EXPECT_LE(晶, 5);
    EXPECT_TRUE(有消息(格式("获得翠灵晶×%d", 晶)));
    EXPECT_EQ(统计->掉落非装备数量, 0);  // crystals are not counted
    EXPECT_TRUE(日志::含有("奖励物品无法放入背包（物品不存在）: 无此物"));
    EXPECT_FALSE(有消息("无此物"));
}
