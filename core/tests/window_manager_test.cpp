// The window manager's rules: exclusive pair, Escape, home positions, dragging, hotkeys, boss key
// and the GM panel switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/dev_config.h"
#include "core/main_scene.h"
#include "core/settings_window.h"
#include "core/window_manager.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace {
class 窗口管理测试 : public 世界测试 {
  protected:
    // A main scene with the shell's windows and stand-ins for windows of other subsystems.
    void 搭建场景(std::initializer_list<const char*> 窗口名) {
        auto 场景 = std::make_unique<游戏场景>();
        auto* ui = 场景->获取子节点("UI层");
        double x = 10;
        for (auto* 名 : 窗口名) {
            auto* w = ui->创建子节点<控件>(名);
            w->创建子节点<控件>("背景");
            w->设置位置({x, 50});
            w->隐藏();
            x += 10;
        }
        ui->添加子节点(std::make_unique<设置窗口>());
        场景树.根节点().添加子节点(std::move(场景));
        栏 = 场景树.根节点().查找<按钮层>("按钮层");
    }
    节点* 窗(const char* 名) { return 栏->获取窗口(名); }
    控件* 控(const char* 名) { return dynamic_cast<控件*>(窗(名)); }
    bool 开(const char* 名) { return 窗(名)->可见(); }
    bool 在最上(const char* 名) { return 窗(名)->父节点()->子节点().back().get() == 窗(名); }

    按钮层* 栏 = nullptr;
};
}  // namespace

TEST_F(窗口管理测试, 互斥窗口互相关闭并归位) {
    搭建场景({"属性窗口", "强化窗口"});
    栏->切换窗口("属性窗口");
    ASSERT_TRUE(开("属性窗口"));
    EXPECT_TRUE(在最上("属性窗口"));
    控("属性窗口")->设置位置({500, 500});

    栏->切换窗口("强化窗口");
    EXPECT_FALSE(开("属性窗口"));
    EXPECT_EQ(控("属性窗口")->位置(), (二维{10, 50}));
    EXPECT_TRUE(开("强化窗口"));
    EXPECT_TRUE(在最上("强化窗口"));

    栏->切换窗口("强化窗口");  // a second toggle closes it
    EXPECT_FALSE(开("强化窗口"));
    EXPECT_FALSE(开("属性窗口"));
}

TEST_F(窗口管理测试, Escape关闭全部再打开设置再关闭) {
    搭建场景({"背包窗口", "技能窗口", "仙坊窗口", "灵宠窗口"});
    for (auto* 名 : {"背包窗口", "技能窗口", "仙坊窗口"}) 栏->切换窗口(名);
    栏->处理按键(按键::Escape, false);
    for (auto* 名 : {"背包窗口", "技能窗口", "仙坊窗口", "灵宠窗口", "设置窗口"}) EXPECT_FALSE(开(名)) << 名;
    栏->处理按键(按键::Escape, false);
    EXPECT_TRUE(开("设置窗口"));
    栏->处理按键(按键::Escape, false);
    EXPECT_FALSE(开("设置窗口"));
}

TEST_F(窗口管理测试, 图鉴窗口不受Escape影响也不被拖拽) {
    搭建场景({"图鉴窗口", "地图窗口"});
    栏->处理按键(按键::H, false);
    ASSERT_TRUE(开("图鉴窗口"));
    栏->关闭所有UI窗口();
    EXPECT_TRUE(开("图鉴窗口"));
    EXPECT_TRUE(开("设置窗口"));
    auto 可拖 = 栏->可拖拽窗口();
    EXPECT_EQ(std::count(可拖.begin(), 可拖.end(), 控("图鉴窗口")), 0);
    EXPECT_EQ(std::count(可拖.begin(), 可拖.end(), 控("地图窗口")), 1);
    // Opened by other code only: the toggle leaves it alone.
    栏->切换窗口("地图窗口");
    EXPECT_FALSE(开("地图窗口"));
}

TEST_F(窗口管理测试, 拖走的窗口关闭后在初始位置重开) {
    搭建场景({"背包窗口", "技能窗口"});
    栏->切换窗口("背包窗口");
    栏->切换窗口("技能窗口");
    auto* 背包 = 控("背包窗口");
    栏->拖拽按下(背包, {15, 60});  // 5, 10 inside the window
    EXPECT_TRUE(在最上("背包窗口"));
    栏->拖拽移动(背包, {305.9, -39.5});
    EXPECT_EQ(背包->位置(), (二维{300, -49}));  // fractions cut, no bound on the screen
    栏->拖拽松开(背包);
    栏->拖拽移动(背包, {900, 900});
    EXPECT_EQ(背包->位置(), (二维{300, -49}));

    栏->_on_背包按钮_pressed();
    EXPECT_FALSE(背包->可见());
    EXPECT_EQ(背包->位置(), (二维{10, 50}));
    栏->_on_背包按钮_pressed();
    EXPECT_TRUE(背包->可见());
    EXPECT_EQ(背包->位置(), (二维{10, 50}));

    // Closed by the window's own close button: back home as well.
    背包->设置位置({400, 400});
    背包->隐藏();
    EXPECT_EQ(背包->位置(), (二维{10, 50}));
}

TEST_F(窗口管理测试, 热键表) {
    搭建场景({"属性窗口", "背包窗口", "技能窗口", "图鉴窗口", "法宝窗口", "灵宠窗口", "仙缘窗口"});
    struct 例 {
        按键 键;
        bool ctrl;
        const char* 窗口;
    };
    for (auto [键, ctrl, 名] :
         {例{按键::C, false, "属性窗口"}, 例{按键::C, true, "属性窗口"}, 例{按键::B, false, "背包窗口"},
          例{按键::K, true, "技能窗口"}, 例{按键::H, false, "图鉴窗口"}, 例{按键::R, false, "法宝窗口"},
          例{按键::P, false, "灵宠窗口"}, 例{按键::X, false, "仙缘窗口"}}) {
        EXPECT_TRUE(栏->处理按键(键, ctrl));
        EXPECT_TRUE(开(名)) << 名 << " ctrl=" << ctrl;
        栏->处理按键(键, ctrl);
        EXPECT_FALSE(开(名)) << 名;
    }
    // Typing in a text field never reaches the bar's keys.
    EXPECT_FALSE(栏->处理按键(按键::B, false, true));
    EXPECT_FALSE(栏->处理按键(按键::Escape, false, true));
    EXPECT_FALSE(开("背包窗口"));
    EXPECT_FALSE(开("设置窗口"));
    // Z and G alone are no hotkeys.
    EXPECT_FALSE(栏->处理按键(按键::Z, false));
    EXPECT_FALSE(栏->处理按键(按键::G, false));
    EXPECT_FALSE(栏->处理按键(按键::其他, true));
}

TEST_F(窗口管理测试, 老板键先收窗口再托盘否则最小化) {
    搭建场景({"背包窗口", "图鉴窗口"});
    int 最小化 = 0;
    bool 托盘可用 = true;
    栏->隐藏到托盘 = [&] { return 托盘可用; };
    栏->最小化窗口 = [&] { ++最小化; };
    栏->切换窗口("背包窗口");
    栏->切换窗口("图鉴窗口");
    控("背包窗口")->设置位置({700, 700});
    栏->处理按键(按键::Z, true);
    EXPECT_FALSE(开("背包窗口"));
    EXPECT_EQ(控("背包窗口")->位置(), (二维{10, 50}));
    EXPECT_TRUE(开("图鉴窗口"));
    EXPECT_EQ(最小化, 0);
    托盘可用 = false;
    栏->老板键();
    EXPECT_EQ(最小化, 1);
}

TEST_F(窗口管理测试, 缺少的窗口处处跳过) {
    搭建场景({});
    for (auto* 名 : {"背包窗口", "属性窗口", "强化窗口", "不存在的窗口"}) 栏->切换窗口(名);
    栏->老板键();
    EXPECT_TRUE(栏->处理按键(按键::B, false));
    EXPECT_EQ(栏->窗口初始位置.count("背包窗口"), 0);
    EXPECT_EQ(栏->窗口初始位置.count("设置窗口"), 1);
}

#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
namespace {
class 测试面板 : public GM面板基类 {
  public:
    测试面板() : GM面板基类("LGM面板") { 隐藏(); }
};
}  // namespace

TEST_F(窗口管理测试, 开发构建的GM面板由F12和CtrlG切换) {
    L开发配置.GM面板启用 = true;
    L开发配置.GM面板工厂 = [] { return std::make_unique<测试面板>(); };
    搭建场景({});
    ASSERT_NE(栏->_GM面板, nullptr);
    EXPECT_EQ(栏->_GM面板->父节点(), 栏);
    EXPECT_TRUE(栏->处理按键(按键::F12, false));
    EXPECT_TRUE(栏->_GM面板->可见());
    EXPECT_TRUE(栏->处理按键(按键::G, true));
    EXPECT_FALSE(栏->_GM面板->可见());
    EXPECT_FALSE(开("设置窗口"));
}

TEST_F(窗口管理测试, 开关关闭时没有GM面板且F12无作用) {
    L开发配置.GM面板启用 = false;
    日志::清空捕获();  // the development banner of the world's start
    int 创建次数 = 0;
    L开发配置.GM面板工厂 = [&] {
        ++创建次数;
        return std::make_unique<测试面板>();
    };
    搭建场景({});
    EXPECT_EQ(栏->_GM面板, nullptr);
    EXPECT_EQ(创建次数, 0);
    // With the switch off there is no panel to start: nothing to warn about at every scene load.
    EXPECT_FALSE(日志::含有("安全警告"));
    EXPECT_FALSE(日志::含有("GM面板"));
    栏->处理按键(按键::F12, false);
    EXPECT_FALSE(开("设置窗口"));
}

TEST_F(窗口管理测试, 开发构建尚无GM面板时只记一条警告) {
    L开发配置.GM面板启用 = true;
    搭建场景({});
    EXPECT_EQ(栏->_GM面板, nullptr);
    EXPECT_TRUE(日志::含有("无法加载GM面板脚本"));
    EXPECT_TRUE(栏->处理按键(按键::F12, false));
    EXPECT_FALSE(开("设置窗口"));
}
#else
// A release build knows no GM keys: F12 and Ctrl+G go on to the focused control.
TEST_F(窗口管理测试, 发布构建不认GM面板的按键) {
    搭建场景({});
    EXPECT_FALSE(栏->处理按键(按键::F12, false));
    EXPECT_FALSE(栏->处理按键(按键::G, true));
}
#endif

TEST(开发配置测试, 开关随构建选项) {
    L开发配置类 配置;
    EXPECT_FALSE(配置.GM面板启用);  // settled at start, not before
    日志::开始捕获();
    配置.启动();
    const bool 开发 = L开发配置类::开发构建();
    for (bool 标志 : {配置.是否调试构建, 配置.是否开发模式, 配置.GM面板启用, 配置.调试日志启用,
                      配置.性能监控启用, 配置.作弊码启用})
        EXPECT_EQ(标志, 开发);
    EXPECT_EQ(日志::含有("⚠️  [L开发配置] 开发模式已启用"),
              开发);  // the banner in development mode only
#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
    EXPECT_TRUE(日志::含有("✅ GM面板: true"));
    EXPECT_TRUE(日志::含有("⚠️  警告：此模式不应出现在正式版中！"));
    EXPECT_TRUE(配置.可以使用GM面板());
    std::vector<std::string> 键;
    const 字典 报告 = 配置.获取状态报告();
    for (auto& [k, v] : 报告.items()) 键.push_back(k);
    EXPECT_EQ(键,
              (std::vector<std::string>{"开发模式", "调试构建", "GM面板", "调试日志", "性能监控", "作弊码"}));
    配置.紧急禁用所有调试();
    EXPECT_FALSE(配置.GM面板启用 || 配置.调试日志启用 || 配置.性能监控启用 || 配置.作弊码启用);
    EXPECT_TRUE(配置.是否开发模式);
    EXPECT_TRUE(日志::含有("[L开发配置] ⚠️ 所有调试功能已被紧急禁用！"));
    EXPECT_FALSE(配置.可以使用GM面板());
    EXPECT_TRUE(日志::含有("[安全警告] 尝试在生产环境中初始化GM面板！"));
#endif
}
