// The main scene's parts: its layers and builder, the fade-in, the help and settings windows, the
// information panel, the dialogue layer and the resource display.
#include <gtest/gtest.h>

#include "core/audio.h"
#include "core/dialogue_layer.h"
#include "core/help_window.h"
#include "core/info_panel.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/resource_panel.h"
#include "core/save.h"
#include "core/settings.h"
#include "core/settings_window.h"
#include "core/window_manager.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

using 主场景测试 = 世界测试;

TEST_F(主场景测试, 分步构建出各层与登记的窗口) {
    主场景::注册节点("NPC层", "测试人物", [] { return std::make_unique<控件>(); });
    // A factory that returns nothing must cost only its own node: the build goes on and the log
    // names the window.
    主场景::注册节点("UI层", "坏窗口", [] { return nullptr; });
    主场景::构建器 b;
    // Starts at 1 because the loop counts the calls that return false, and the last call, which
    // returns true, is a step as well.
    int 步数 = 1;
    while (!b.推进()) ++步数;
    EXPECT_GE(步数, 4);  // the root, then one step per registered node
    auto 场景 = b.取出();
    // The registrations are global and would reach the next test's scene. They are removed after
    // the build, which needs them, and before the first ASSERT that could leave the test early.
    主场景::注销节点("测试人物");
    主场景::注销节点("坏窗口");
    ASSERT_TRUE(场景);
    for (auto* p : {"UI层", "NPC层", "对话层", "按钮层", "展示窗口", "UI层/设置窗口", "UI层/帮助窗口",
                    "NPC层/测试人物"})
        EXPECT_NE(场景->获取节点(p), nullptr) << p;
    EXPECT_TRUE(日志::含有("坏窗口"));
    // Drawn last: the bar, then the windows above it, then the dialogue above everything.
    auto& 子 = 场景->子节点();
    // Checked first because the indexes below subtract from an unsigned size, which would wrap
    // around with fewer than three children.
    ASSERT_GE(子.size(), 3u);
    EXPECT_EQ(子[子.size() - 3]->名称(), "按钮层");
    EXPECT_EQ(子[子.size() - 2]->名称(), "UI层");
    EXPECT_EQ(子[子.size() - 1]->名称(), "对话层");
    EXPECT_FALSE(场景->获取节点("UI层/设置窗口")->可见());
}

TEST(圆点图标测试, 环与实心点) {
    // Four bytes per pixel, row by row, 16 pixels to a row: pixel (14, 8) begins at byte (8 * 16 +
    // 14) * 4 = 568.
    auto 像素 = [](const std::vector<std::uint8_t>& p, int x, int y) {
        return std::vector<int>(p.begin() + (y * 16 + x) * 4, p.begin() + (y * 16 + x) * 4 + 4);
    };
    auto 空 = 游戏场景::圆点图标(false), 选 = 游戏场景::圆点图标(true);
    ASSERT_EQ(空.size(), 16u * 16 * 4);
    const std::vector<int> 边框{153, 153, 166, 255}, 填充{51, 153, 153, 255}, 透明{0, 0, 0, 0};
    EXPECT_EQ(像素(空, 14, 8), 边框);  // distance 6: still the ring
    EXPECT_EQ(像素(空, 12, 8), 透明);  // distance 4: inside
    EXPECT_EQ(像素(选, 12, 8), 填充);
    EXPECT_EQ(像素(选, 8, 8), 填充);
    EXPECT_EQ(像素(选, 15, 8), 透明);  // distance 7: outside
    EXPECT_EQ(像素(选, 0, 0), 透明);
}

TEST_F(主场景测试, 淡入在半秒后结束) {
    场景树.根节点().添加子节点(主场景::立即构建());
    auto* 场景 = 场景树.根节点().查找<游戏场景>("游戏场景");
    std::vector<double> 透明度;
    // Connected before time moves, so the list holds each alpha value that the advances below
    // produce.
    auto c = 场景->淡入变化.连接到([&](double a) { 透明度.push_back(a); });
    // Stops short of the half second, and the next 0.2 seconds cross it, so the end is checked
    // from both sides.
    推进秒(0.4);
    EXPECT_FALSE(场景->淡入完成());
    EXPECT_GT(场景->_淡入遮罩透明度, 0.0);
    推进秒(0.2);
    EXPECT_TRUE(场景->淡入完成());
    EXPECT_EQ(场景->_淡入遮罩透明度, 0.0);
    ASSERT_FALSE(透明度.empty());
    // Sorted when read backwards means that the alpha never rises from one signal to the next.
    // Equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(透明度.rbegin(), 透明度.rend()));
}

TEST_F(主场景测试, 帮助窗口首次显示第一篇且未知标题显示暂无内容) {
    auto& 内容 = 帮助窗口::帮助内容();
    ASSERT_EQ(内容.size(), 12u);
    EXPECT_EQ(内容.front().first, "新手攻略");
    EXPECT_EQ(内容.back().first, "关于打孔");
    for (auto& [标题, 文章] : 内容) {
        // rfind with position 0 tests the beginning of the text: each article must open with its
        // own title, so a title paired with another article's text is caught.
        EXPECT_EQ(文章.rfind("\n[color=#FFD700][b]" + 标题 + "[/b][/color]\n", 0), 0u) << 标题;
        EXPECT_NE(文章.find("[color=#87CEEB][b]"), std::string::npos) << 标题;
        EXPECT_NE(文章.find("\n• "), std::string::npos) << 标题;
    }

    auto* 窗 = 场景树.根节点().创建子节点<帮助窗口>();
    EXPECT_EQ(窗->当前标题(), "新手攻略");
    EXPECT_EQ(窗->当前文本(), 内容.front().second);
    窗->显示文章("关于宝石");
    EXPECT_EQ(窗->当前文本(), 内容[9].second);
    窗->显示文章("不是标题");
    // An unknown title replaces the text. Leaving the gem article in place would show it under the
    // wrong heading.
    EXPECT_EQ(窗->当前文本(), "暂无内容");
    窗->显示();
    窗->_on_关闭按钮_pressed();
    EXPECT_FALSE(窗->可见());
}

TEST_F(主场景测试, 设置窗口的音量与显示模式) {
    // Set before the window is created, because the window takes its slider and list positions
    // from the settings when it enters the tree: 0.35 becomes 35.
    L配置.设值("显示模式", 2);
    L音频.设置bgm音量(0.35);
    std::vector<int> 应用;
    // Takes the place of the real display change and is installed before the window exists. The
    // list holding just one 0 later shows that opening the window applied nothing.
    L配置.显示模式应用器 = [&](int m) { 应用.push_back(m); };
    auto* 窗 = 场景树.根节点().创建子节点<设置窗口>();
    EXPECT_EQ(窗->bgm滑块值, 35);
    EXPECT_EQ(窗->sfx滑块值, 80);
    EXPECT_EQ(窗->显示模式下标, 2);

    // Every step of the slider rewrites the settings file.
    for (int v : {10, 11, 12}) {
        窗->_on_bgm音量滑块_value_changed(v);
        // Read from disk after each step, so a value that was changed only in memory would fail
        // here.
        auto 文件 = 记录::解析JSON(*路径::读取文件(L配置类::文件路径()));
        EXPECT_DOUBLE_EQ(文件["bgm音量"].get<double>(), v / 100.0);
    }
    EXPECT_EQ(设置窗口::音量标签文本(窗->bgm滑块值), "12%");
    窗->_on_sfx音量滑块_value_changed(0);
    EXPECT_DOUBLE_EQ(L音频.获取sfx音量(), 0.0);

    窗->_on_显示模式按钮_item_selected(0);
    EXPECT_EQ(L配置.取值("显示模式"), 0);
    EXPECT_EQ(应用, (std::vector<int>{0}));
    EXPECT_EQ(设置窗口::显示模式选项()[0], "窗口化 (1600×900)");

    int 退出 = 0;
    // Counts instead of ending the test process. The handler is global and refers to a local
    // variable, so it is taken out again right after use.
    程序::退出处理 = [&] { ++退出; };
    窗->_on_退出按钮_pressed();
    程序::退出处理 = nullptr;
    EXPECT_EQ(退出, 1);
}

TEST_F(主场景测试, 存档说明的空行位置) {
    auto 文本 = 设置窗口::存档说明文本();
    std::vector<std::string> 行;
    // Cuts the text at its newlines. The final newline closes the last entry and does not add an
    // empty one, which the count of 11 relies on.
    for (std::size_t a = 0, b; a < 文本.size(); a = b + 1) {
        b = 文本.find('\n', a);
        行.push_back(文本.substr(a, b - a));
    }
    ASSERT_EQ(行.size(), 11u);     // eight lines and three blank ones between them
    EXPECT_EQ(文本.back(), '\n');  // and the blank line after the last
    for (int i : {0, 3, 9}) EXPECT_EQ(行[i], "") << i;
    EXPECT_EQ(行[5], "[color=#78909C]1. 点击下方\"打开备份目录\"按钮[/color]");
}

TEST_F(主场景测试, 设置窗口的存档按钮与诊断) {
    auto* 窗 = 场景树.根节点().创建子节点<设置窗口>();
    std::vector<std::filesystem::path> 打开;
    // Notes the folder instead of starting a file browser, and returns true, which the window
    // takes as opened.
    窗->文件夹打开器 = [&](const std::filesystem::path& p) {
        打开.push_back(p);
        return true;
    };
    L存档.新建游戏();
    窗->_on_保存按钮_pressed();
    EXPECT_TRUE(L存档.存档是否存在());
    窗->_on_打开存档目录_pressed();
    ASSERT_EQ(打开.size(), 1u);
    EXPECT_EQ(打开[0], 路径::用户数据目录());

    // No backup folder: the red line, and nothing is opened.
    std::filesystem::remove_all(路径::从UTF8(L存档.BACKUP_DIR));
    窗->_on_打开备份目录_pressed();
    EXPECT_EQ(打开.size(), 1u);
    ASSERT_FALSE(L消息.消息列表.empty());
    EXPECT_EQ(L消息.消息列表.back()["文本"], "[color=#FF5252]备份目录不存在[/color]");

    窗->_on_诊断存档_pressed();
    auto 行 = L消息.消息列表.back()["文本"].get<std::string>();
    EXPECT_EQ(行.rfind("[color=#81D4FA]========== 存档诊断报告 ==========[/color]\n\n", 0), 0u);
    // The main save counts as valid because the save button wrote it earlier in this test.
    // Removing the backup folder does not affect it.
    EXPECT_NE(行.find("主存档状态：✅ 正常"), std::string::npos);
}

TEST_F(主场景测试, 打不开文件夹时消息窗口写出它的路径) {
    auto* 窗 = 场景树.根节点().创建子节点<设置窗口>();
    L存档.新建游戏();
    // The folder has to exist, or the backup button would report that it does not and never call
    // the opener.
    std::filesystem::create_directories(路径::从UTF8(L存档.BACKUP_DIR));
    窗->文件夹打开器 = [](const std::filesystem::path&) { return false; };  // no file browser answers
    // Pairs each button's handler with the folder whose path the message must contain, so that the
    // player can go there by hand.
    const std::pair<void (设置窗口::*)(), std::filesystem::path> 表[] = {
        {&设置窗口::_on_打开存档目录_pressed, 路径::用户数据目录()},
        {&设置窗口::_on_打开备份目录_pressed, 路径::从UTF8(L存档.BACKUP_DIR)}};
    for (auto [按钮, 目录] : 表) {
        SCOPED_TRACE(路径::转UTF8(目录));
        L消息.清空();
        (窗->*按钮)();
        ASSERT_EQ(L消息.消息列表.size(), 1u);
        EXPECT_EQ(L消息.消息列表.back()["分类"], "系统");
        EXPECT_NE(L消息.消息列表.back()["文本"].get<std::string>().find(路径::转UTF8(目录)),
                  std::string::npos);
    }
    // A folder that opened needs no line.
    窗->文件夹打开器 = [](const std::filesystem::path&) { return true; };
    L消息.清空();
    窗->_on_打开存档目录_pressed();
    EXPECT_TRUE(L消息.消息列表.empty());
}

TEST(诊断报告文本测试, 各行与缺省值) {
    // The second backup has just a file name, so its state and time must both appear as a question
    // mark in the expected text.
    字典 结果 = {
        {"主存档状态", "✅ 正常"},
        {"详细信息", "保存时间: 2026-01-01T00:00:00, 等级: 3"},
        {"备份数量", 2},
        {"备份列表",
         {{{"文件名", "save_b.json"}, {"状态", "✅ 有效"}, {"保存时间", "T2"}}, {{"文件名", "save_a.json"}}}},
        {"建议操作", "存档正常，无需操作"}};
    EXPECT_EQ(设置窗口::诊断报告文本(结果),
              "[color=#81D4FA]========== 存档诊断报告 ==========[/color]\n\n"
              "[color=#A5D6A7]主存档状态：✅ 正常[/color]\n"
              "   保存时间: 2026-01-01T00:00:00, 等级: 3\n"
              "\n[color=#FFD54F]备份数量：2[/color]\n"
              "   [✅ 有效] save_b.json (保存于: T2)\n"
              "   [?] save_a.json (保存于: ?)\n"
              "\n[color=#CE93D8]建议操作：存档正常，无需操作[/color]");
    // An empty result must still give a report, with 未知 as the state.
    EXPECT_NE(设置窗口::诊断报告文本(字典::object()).find("主存档状态：未知"), std::string::npos);
}

TEST_F(主场景测试, 展示窗口折叠容器) {
    展示窗口 w;
    EXPECT_TRUE(w.容器()->可见());
    // The label names what the next press will do, so it reads 展示信息 while the container is hidden.
    w._on_展示按钮_pressed();
    EXPECT_FALSE(w.容器()->可见());
    EXPECT_EQ(w.按钮文本(), "展示信息");
    w._on_展示按钮_pressed();
    EXPECT_EQ(w.按钮文本(), "收起信息");
}

namespace {
class 测试老马猴 : public 控件, public 可重置对话 {
  public:
    // The node name matters: the dialogue layer has to find this figure in the scene's NPC层 before
    // it can reset it.
    测试老马猴() : 控件("NPC老马猴") {}
    void _重置对话状态() override { ++重置次数; }
    int 重置次数 = 0;
};
}  // namespace

TEST_F(主场景测试, 对话层关闭时重置老马猴的对话) {
    auto 场景 = std::make_unique<游戏场景>();
    auto* 层 = 场景->查找<对话层>("对话层");
    层->_on_隐藏关闭按钮_pressed();  // without the figure it only hides
    auto* npc = 场景->获取子节点("NPC层")->创建子节点<测试老马猴>();
    层->显示();
    层->_on_隐藏关闭按钮_pressed();
    EXPECT_EQ(npc->重置次数, 1);
    EXPECT_FALSE(层->可见());
}

TEST_F(主场景测试, 资源面板进入时填写并随信号刷新) {
    std::int64_t 金币 = 1234;
    信号<std::int64_t> 金币变更, 灵气变更;
    // Builds a source from a getter and a connect function. Both hold references, so the value and
    // the signal must outlive the panel that uses them.
    auto 来源 = [](std::int64_t& 值, 信号<std::int64_t>& s) {
        return 货币来源{[&值] { return 值; }, [&s](auto f) { return s.连接到(std::move(f)); }};
    };
    std::int64_t 灵气 = 7;
    // The middle source is left empty, with neither getter nor signal, and the panel must show 0
    // for it.
    auto* 面板 = 场景树.根节点().创建子节点<资源面板>(来源(金币, 金币变更), 货币来源{}, 来源(灵气, 灵气变更));
    EXPECT_EQ(面板->金币文本(), "金币:1234");
    EXPECT_EQ(面板->灵石文本(), "灵石:0");
    EXPECT_EQ(面板->灵气文本(), "灵气:7");
    // The variable still holds 1234, so the 99 on the label can only come from the signal's
    // argument and not from asking the getter again.
    金币变更(99);
    EXPECT_EQ(面板->金币文本(), "金币:99");
    EXPECT_EQ(面板->灵气文本(), "灵气:7");
    ASSERT_NE(面板->获取节点("资源容器/金币标签"), nullptr);
    // Gone from the tree: no more updates reach it.
    auto 拿回 = 场景树.根节点().移除子节点(面板);
    // The panel is kept alive by 拿回, so its label can still be read. Staying at 99 shows that
    // leaving the tree ended the connection.
    金币变更(5);
    EXPECT_EQ(面板->金币文本(), "金币:99");
}
