// Timed statuses: re-timing, sums, time texts, expiry and the saved remaining seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/statuses.h"
#include "engine/testing/test_world.h"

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
    L状态.添加固定状态("道心", "攻击力", 3, 60);
    EXPECT_EQ(L状态.获取剩余时间("道心"), -1);
    EXPECT_EQ(L状态.活跃状态列表.size(), 3u);
    EXPECT_EQ(L属性.攻击力, 18);
    EXPECT_EQ(L状态.获取剩余时间("无此状态"), 0);
}

TEST_F(状态测试, 剩余时间文本) {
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
    EXPECT_EQ(顺序, (std::vector<std::string>{"移除狂暴丹", "过期狂暴丹", "重建"}));
    EXPECT_EQ(L属性.攻击力, 10);
    EXPECT_FALSE(L状态.移除状态("狂暴丹"));
}

TEST_F(状态测试, 存档保存剩余秒数读档重新计时) {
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
    EXPECT_GT(L状态.获取剩余时间("万年丹"), 86400LL * 365 * 1000);

    L状态.加载数据(字典{{"活跃状态列表", 数组{42, 字典{{"类型", "固定"}}}}});
    EXPECT_TRUE(L状态.活跃状态列表.empty());
}
