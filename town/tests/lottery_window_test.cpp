// The lottery window: tickets, the checks before a ticket is taken, the grant at the draw, the spin
// that only shows it, and draws that a reload cannot change.
#include <gtest/gtest.h>

#include "core/message_log.h"
#include "engine/services.h"
#include "inventory_ui/item_cell.h"
#include "town/lottery_rules.h"
#include "town/lottery_window.h"
#include "town/prayer_hub.h"
#include "town/sign_in_window.h"
#include "town/tests/prayer_fixture.h"

namespace {
class 抽奖测试 : public 乞灵测试 {
  protected:
    抽奖窗口* 建窗口(std::vector<字典> 表 = 抽奖规则::默认奖品配置()) {
        auto w = std::make_unique<抽奖窗口>();
        w->奖品配置 = std::move(表);
        窗口 = static_cast<抽奖窗口*>(UI层->添加子节点(std::move(w)));
        return 窗口;
    }
    // The prize row the next pick of this save draws.
    static int 下一抽(const std::vector<字典>& 表 = 抽奖规则::默认奖品配置()) {
        return 抽奖规则::预抽(表, L存档.存档唯一ID, L存档.抽奖次数, 1)[0];
    }
    static std::string 名(int 行) { return 抽奖规则::默认奖品配置()[static_cast<std::size_t>(行)]["物品"]; }
    抽奖窗口* 窗口 = nullptr;
};
}  // namespace

TEST_F(抽奖测试, 轮盘只有外圈二十格有奖品) {
    建窗口({{{"物品", "修为丹"}}, {{"物品", "小钱袋"}}});
    ASSERT_EQ(窗口->_格子列表.size(), 36u);
    EXPECT_EQ(窗口->环格子(0)->物品模板, "修为丹");
    EXPECT_EQ(窗口->环格子(1), 窗口->_格子列表[1]);
    EXPECT_EQ(窗口->环格子(19), 窗口->_格子列表[6]);
    // Rows beyond the table leave their cells empty; inner cells are invisible.
    EXPECT_EQ(窗口->环格子(2)->物品模板, "");
    EXPECT_EQ(窗口->_格子列表[7]->调制.a, 0);
    EXPECT_EQ(窗口->格子边框颜色(2), 物品格子::空边框);
    EXPECT_EQ(窗口->抽奖券文本(), "抽奖券:0");
}

TEST_F(抽奖测试, 券不足时不抽也不动计数) {
    建窗口();
    窗口->_on_抽奖按钮点击();
    EXPECT_TRUE(有提示("抽奖券不足！需要1张", 2));
    L背包.添加物品("抽奖券", 1);
    窗口->_on_十连按钮点击();
    EXPECT_TRUE(有提示("抽奖券不足！需要10张", 2));
    EXPECT_EQ(数量("抽奖券"), 1);
    EXPECT_EQ(L存档.抽奖次数, 0);
    EXPECT_TRUE(窗口->按钮可用());
    窗口->_on_抽奖按钮点击();
    EXPECT_EQ(数量("抽奖券"), 0);
    EXPECT_EQ(L存档.抽奖次数, 1);
}

TEST_F(抽奖测试, 抽中即发放转盘只是展示) {
    建窗口();
    L背包.添加物品("抽奖券", 1);
    const int 行 = 下一抽();
    const auto 前 = 数量(名(行));
    窗口->_on_抽奖按钮点击();
    // Paid and granted at the click: ending the game now loses nothing.
    EXPECT_EQ(数量(名(行)), 前 + 1);
    EXPECT_EQ(L存档.抽奖次数, 1);
    EXPECT_FALSE(窗口->按钮可用());
    窗口->_on_抽奖按钮点击();  // refused while spinning
    EXPECT_EQ(L存档.抽奖次数, 1);
    EXPECT_EQ(窗口->_总步数, 40 + 行);
    推进秒(10, 0.01);
    EXPECT_TRUE(窗口->按钮可用());
    EXPECT_EQ(窗口->_当前顺时针位置, 行);
    EXPECT_EQ(数量(名(行)), 前 + 1);  // the end of the spin grants nothing more
    EXPECT_EQ(L消息.消息列表.back()["文本"], "[color=#FFD700]🎉 抽奖获得：" + 名(行) + "！[/color]");
    推进秒(2, 0.1);
    EXPECT_FALSE(窗口->已高亮(行));  // the reset after 1.5 s
}

TEST_F(抽奖测试, 目标就在指针上时转四十步停在原格) {
    建窗口();
    L背包.添加物品("抽奖券", 2);
    窗口->_on_抽奖按钮点击();
    推进秒(10, 0.01);
    const int 起点 = 窗口->_当前顺时针位置;
    // Find a counter value whose pick lands on the pointer.
    while (下一抽() != 起点) ++L存档.抽奖次数;
    窗口->_on_抽奖按钮点击();
    EXPECT_EQ(窗口->_总步数, 40);
    int 步 = 0;
    while (!窗口->按钮可用() && 步 < 1000) {
        推进秒(0.01, 0.01);
        ++步;
    }
    EXPECT_EQ(窗口->_当前步序, 40);
    EXPECT_EQ(窗口->_当前顺时针位置, 起点);
    EXPECT_TRUE(窗口->已高亮(起点));
}

TEST_F(抽奖测试, 游戏在转盘中途结束也不丢也不重发) {
    建窗口();
    L背包.添加物品("抽奖券", 1);
    const int 行 = 下一抽();
    const auto 前 = 数量(名(行));
    窗口->_on_抽奖按钮点击();
    推进秒(0.5, 0.05);
    const auto 存档 = L存档.收集游戏数据();
    UI层->移除子节点(窗口);  // the game ends mid-spin
    服务表::全部重建();
    服务表::全部启动();
    L存档.恢复游戏数据(存档);
    EXPECT_EQ(数量(名(行)), 前 + 1);
    EXPECT_EQ(数量("抽奖券"), 0);
    EXPECT_EQ(L存档.抽奖次数, 1);
}

TEST_F(抽奖测试, 读档后的下一抽与不读档相同) {
    建窗口();
    L背包.添加物品("抽奖券", 2);
    窗口->_on_抽奖按钮点击();
    推进秒(10, 0.05);
    const auto 存档 = L存档.收集游戏数据();
    const int 不读档 = 下一抽();
    // Other users of the shared generator do not shift the draw.
    for (int i = 0; i < 100; ++i) 全局随机.下一个32位();
    服务表::全部重建();
    服务表::全部启动();
    L存档.恢复游戏数据(存档);
    EXPECT_EQ(下一抽(), 不读档);
    UI层->移除子节点(窗口);
    建窗口();
    const auto 前 = 数量(名(不读档));
    窗口->_on_抽奖按钮点击();
    EXPECT_EQ(数量(名(不读档)), 前 + 1);
}

TEST_F(抽奖测试, 十连抽出连续十个计数的奖品) {
    建窗口();
    L背包.添加物品("抽奖券", 10);
    L存档.抽奖次数 = 5;
    const auto 行 = 抽奖规则::预抽(抽奖规则::默认奖品配置(), L存档.存档唯一ID, 5, 10);
    std::map<std::string, std::int64_t> 期望;
    for (int r : 行) 期望[名(r)] += 1;
    for (auto& [n, k] : 期望) k += 数量(n);
    窗口->_on_十连按钮点击();
    EXPECT_EQ(L存档.抽奖次数, 15);
    EXPECT_EQ(数量("抽奖券"), 0);
    for (auto& [n, k] : 期望) EXPECT_EQ(数量(n), k) << n;
    EXPECT_TRUE(窗口->已高亮(行[0]));
    EXPECT_EQ(窗口->_当前顺时针位置, 0);  // the pointer stays
    const auto 消息前 = L消息.消息列表.size();
    推进秒(3, 0.1);
    EXPECT_TRUE(窗口->按钮可用());
    EXPECT_EQ(L消息.消息列表.size(), 消息前 + 10);
}

TEST_F(抽奖测试, 背包装不下时先拒绝不收券) {
    建窗口();
    L背包.添加物品("抽奖券", 10);
    填满背包();
    // The bag is full and holds no stack of any prize.
    for (bool 十连 : {false, true}) {
        if (十连)
            窗口->_on_十连按钮点击();
        else
            窗口->_on_抽奖按钮点击();
        EXPECT_TRUE(有提示("背包已满", 2));
        EXPECT_EQ(数量("抽奖券"), 10);
        EXPECT_EQ(L存档.抽奖次数, 0);
        EXPECT_TRUE(窗口->按钮可用());
    }
}

TEST_F(抽奖测试, 奖品模板不存在报数据错误而非背包已满) {
    建窗口({{{"物品", "不存在的宝物"}}});
    L背包.添加物品("抽奖券", 1);
    窗口->_on_抽奖按钮点击();
    EXPECT_TRUE(有提示("奖品数据有误：不存在的宝物", 2));
    EXPECT_FALSE(有提示("背包已满", 2));
    EXPECT_TRUE(日志::含有("[抽奖窗口] ❌ 奖品模板不存在: 不存在的宝物"));
    EXPECT_EQ(数量("抽奖券"), 1);
    EXPECT_EQ(L存档.抽奖次数, 0);
}

TEST_F(抽奖测试, 默认奖品都有模板) {
    for (auto& 行 : 抽奖规则::默认奖品配置())
        EXPECT_NE(L物品数据中心.获取物品资源(行["物品"]), nullptr) << 行["物品"];
}

TEST_F(抽奖测试, 乞灵窗口的四个按钮) {
    auto* 乞灵 = static_cast<乞灵窗口*>(UI层->添加子节点(std::make_unique<乞灵窗口>()));
    建窗口();
    EXPECT_EQ(查找乞灵窗口(UI层), 乞灵);
    乞灵->打开();
    EXPECT_TRUE(乞灵->可见());
    auto* 签到 = static_cast<签到窗口*>(UI层->添加子节点(std::make_unique<签到窗口>()));
    乞灵->_on_每日乞灵_pressed();
    EXPECT_TRUE(签到->可见());
    EXPECT_FALSE(乞灵->可见());
    签到->_on_关闭按钮_pressed();
    EXPECT_FALSE(签到->可见());
    EXPECT_TRUE(乞灵->可见());
    乞灵->_on_幸运抽奖_pressed();
    EXPECT_TRUE(窗口->可见());
    EXPECT_FALSE(乞灵->可见());
    窗口->_on_关闭按钮_pressed();
    EXPECT_FALSE(窗口->可见());
    EXPECT_TRUE(乞灵->可见());
    乞灵->_on_幸运翻牌_pressed();  // no card-flip window here: the hub stays
    EXPECT_TRUE(乞灵->可见());
    乞灵->_on_关闭按钮_pressed();
    EXPECT_FALSE(乞灵->可见());
}
