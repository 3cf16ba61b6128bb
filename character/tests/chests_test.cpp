// Chests and gem boxes: the rows at the weight borders, seeded prizes that a reload repeats, and a
// prize that cannot be delivered refused before the chest is counted.
#include <gtest/gtest.h>

#include "character/chests.h"
#include "character/consumables.h"
#include "character/gem_store.h"
#include "character/tests/item_services_fixture.h"
#include "core/seeded_random.h"
#include "engine/format.h"
#include "engine/log.h"

class 宝箱测试 : public 物品服务测试 {
  protected:
    // The prize row of the next 金币宝箱 under the current save id.
    static const 宝箱奖励行& 下一个奖励() {
        const auto& 宝箱 = 宝箱奖励表().at("金币宝箱");
        const auto 次数 = 记录::取整数(L消耗品.宝箱开启次数, "金币宝箱") + 1;
        auto 生成器 = 确定性随机数生成器::创建RNG(格式("%s_金币宝箱_%d", L存档.存档唯一ID, 次数), 0);
        return 宝箱.选取(生成器.随机整数(1, 96));
    }
    // Picks a save id whose first 金币宝箱 gives a prize that goes into the bag.
    static std::string 设置物品奖励存档() {
        for (int i = 0;; ++i) {
            L存档.存档唯一ID = 格式("存档_%d", i);
            const auto& 物品 = 下一个奖励().物品;
            if (物品 != "金币" && 物品 != "灵石") return 物品;
        }
    }
};

TEST_F(宝箱测试, 权重边界) {
    const auto& 表 = 宝箱奖励表();
    ASSERT_EQ(表.size(), 4u);
    for (auto& [名, 宝箱] : 表) {
        EXPECT_EQ(宝箱.总权重(), 96) << 名;
        EXPECT_EQ(宝箱.选取(96).物品, 宝箱.最高奖励) << 名;
    }
    const auto& 金 = 表.at("金币宝箱");
    struct 例 {
        std::int64_t 值;
        const char* 物品;
    };
    for (auto [值, 物品] : {例{1, "金币"}, 例{30, "金币"}, 例{31, "灵石"}, 例{50, "灵石"}, 例{51, "灵韵结晶"},
                            例{95, "翠灵晶"}, 例{96, "八十八十"}, 例{97, "金币"}})
        EXPECT_EQ(金.选取(值).物品, 物品) << 值;
}

TEST_F(宝箱测试, 开箱计数且读档后结果相同) {
    EXPECT_EQ(L消耗品.使用消耗品("怪宝箱").描述, "未知宝箱类型");
    L消耗品.使用消耗品("金币宝箱");
    const auto 存档 = L存档.收集游戏数据();
    EXPECT_TRUE(存档["消耗品数据"]["宝箱开启次数"]["金币宝箱"].is_number_integer());

    auto 开三次 = [] {
        std::vector<std::string> 描述;
        for (int i = 0; i < 3; ++i) 描述.push_back(L消耗品.使用消耗品("金币宝箱").描述);
        描述.push_back(std::to_string(L属性.金币()) + "/" + std::to_string(L属性.灵石()));
        return 描述;
    };
    const auto 第一次 = 开三次();
    EXPECT_EQ(L消耗品.宝箱开启次数["金币宝箱"], 4);
    重启并读档(存档);
    EXPECT_EQ(L存档.存档唯一ID, "测试存档");
    EXPECT_EQ(开三次(), 第一次);

    // A batch opens them one at a time, each with its own count.
    EXPECT_EQ(L消耗品.批量使用消耗品("金币宝箱", 2).成功数量, 2);
    EXPECT_EQ(L消耗品.宝箱开启次数["金币宝箱"], 6);
}

TEST_F(宝箱测试, 背包已满时拒绝且不计数) {
    const auto 物品 = 设置物品奖励存档();
    填满背包();
    const auto 结果 = L消耗品.使用消耗品("金币宝箱");
    EXPECT_FALSE(结果.成功);
    EXPECT_FALSE(结果.达到上限);
    EXPECT_EQ(结果.描述, "背包已满");
    EXPECT_EQ(提示文本(), std::vector<std::string>{"背包已满"});
    EXPECT_FALSE(L消耗品.宝箱开启次数.contains("金币宝箱"));
    // In a batch the full bag stops it without reading as a limit.
    const auto 批 = L消耗品.批量使用消耗品("金币宝箱", 3);
    EXPECT_EQ(批.成功数量, 0);
    EXPECT_FALSE(批.达到上限);
    EXPECT_EQ(批.描述, "背包已满");

    // With room again, the same prize comes out.
    L背包.移除物品(记录::取文本(L背包.物品列表.back(), "唯一ID"));
    EXPECT_TRUE(L消耗品.使用消耗品("金币宝箱").成功);
    EXPECT_GT(L背包.获取物品数量(物品), 0);
    EXPECT_EQ(L消耗品.宝箱开启次数["金币宝箱"], 1);
}

TEST_F(宝箱测试, 奖励模板不存在时拒绝且不计数) {
    const auto 物品 = 设置物品奖励存档();
    L物品数据中心.物品资源字典.erase(物品);
    const auto 结果 = L消耗品.使用消耗品("金币宝箱");
    EXPECT_FALSE(结果.成功);
    EXPECT_EQ(结果.描述, "物品不存在");
    EXPECT_TRUE(日志::含有("奖励物品模板不存在: " + 物品));
    EXPECT_FALSE(L消耗品.宝箱开启次数.contains("金币宝箱"));
}

TEST_F(宝箱测试, 宝石箱子只进宝石仓库) {
    const auto 结果 = L消耗品.使用消耗品("宝石袋");
    EXPECT_TRUE(结果.成功);
    std::int64_t 合计 = 0;
    for (auto* 类别 : L宝石类::宝石类别顺序) 合计 += L宝石.获取宝石数量(std::string(类别) + "宝石1");
    EXPECT_EQ(合计, 1);
    EXPECT_TRUE(L背包.物品列表.empty());
    EXPECT_TRUE(结果.描述.starts_with("获得 一阶"));
}

TEST_F(宝箱测试, 读档时只留下整数计数) {
    L消耗品.加载数据(
        字典{{"宝箱开启次数", {{"金币宝箱", 3}, {"灵石宝箱", 2.0}, {"灵韵宝箱", -1}, {"魂玉宝箱", "x"}}}});
    EXPECT_EQ(L消耗品.宝箱开启次数, (字典{{"金币宝箱", 3}, {"灵石宝箱", 2}}));
    EXPECT_TRUE(L消耗品.宝箱开启次数["灵石宝箱"].is_number_integer());
}
