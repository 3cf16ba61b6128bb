// A quest's pet reward through the real pet service: one pet made on hand-in, and a refusal that
// pays nothing when the pet storage is full or the type is unknown.
#include "character/attributes.h"
#include "pets/pets.h"
#include "town/tests/quest_fixture.h"

TEST_F(任务测试, 灵宠奖励经灵宠服务检查并创建) {
    ASSERT_TRUE(L任务挂钩.有灵宠服务());
    auto 可提交 = [](const std::string& 类型) {
        L任务.任务定义["q_pet"]["奖励灵宠"] = 类型;
        L任务.加载数据(字典{{"当前任务", {{"q_pet", {{"状态", 2}, {"进度", 1}}}}}});
    };
    struct 情形 {
        const char* 类型;
        std::size_t 已有;
        const char* 提示;
    };
    const 情形 拒绝表[] = {{"花点点", L灵宠类::最大灵宠数量, "无法领取任务奖励：灵宠空间已满"},
                           {"小猴", 0, "无法领取任务奖励：灵宠类型不存在: 小猴"}};
    for (auto& c : 拒绝表) {
        SCOPED_TRACE(c.类型);
        L灵宠.灵宠列表 = 空数组();
        for (std::size_t i = 0; i < c.已有; ++i)
            L灵宠.灵宠列表.push_back(字典{{"唯一ID", std::to_string(i)}});
        可提交(c.类型);
        const auto 金币 = L属性.金币();
        EXPECT_FALSE(L任务.提交任务("q_pet"));
        EXPECT_EQ(L灵宠.灵宠列表.size(), c.已有);
        EXPECT_EQ(L属性.金币(), 金币);
        EXPECT_EQ(状态("q_pet"), L任务类::可提交);
        ASSERT_FALSE(提示().empty());
        EXPECT_EQ(提示().back(), c.提示);
    }

    L灵宠.灵宠列表 = 空数组();
    可提交("花点点");
    ASSERT_TRUE(L任务.提交任务("q_pet"));
    ASSERT_EQ(L灵宠.灵宠列表.size(), 1u);
    EXPECT_EQ(记录::取文本(L灵宠.灵宠列表[0], "类型"), "花点点");
    EXPECT_EQ(状态("q_pet"), L任务类::已完成);
}
