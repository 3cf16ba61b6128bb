// The game's own artifact files: the nineteen artifacts of the window's display order, nothing
// else, each with its icon, advancement material, twenty stages and a bonus.
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "pets/artifact_window.h"
#include "pets/artifacts.h"

using 法宝数据测试 = 世界测试;

TEST_F(法宝数据测试, 十九件法宝按显示顺序注册且各有图标材料与加成) {
    const std::vector<std::string> 顺序(法宝窗口::法宝显示顺序.begin(), 法宝窗口::法宝显示顺序.end());
    EXPECT_EQ(法宝窗口::排序后名单(), 顺序);
    for (auto& 名 : 顺序) {
        const auto* t = L法宝.获取法宝资源(名);
        ASSERT_NE(t, nullptr) << 名;
        EXPECT_EQ(t->图标, "resources/fb/icons/" + 名 + ".png");
        EXPECT_EQ(t->进阶材料, "翠灵晶") << 名;
        EXPECT_EQ(t->最大阶数, 20) << 名;
        EXPECT_FALSE(t->获取百分比属性加成(1).empty() && t->获取固定属性加成(1).empty() &&
                     t->获取效率加成(1).empty())
            << 名;
        EXPECT_FALSE(t->描述.empty()) << 名;
    }
}
