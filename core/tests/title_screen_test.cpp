// The title screen: the start decision, the ignored second press, the loading dots, the switch to
// the main scene under the toasts, the welcome lines after the fade-in, and the confirmed reset.
#include <gtest/gtest.h>

#include <fstream>

#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/title_screen.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace {
class 开始场景测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        程序::退出处理 = [this] { ++退出次数; };
        标题 = 场景树.根节点().创建子节点<开始场景>();
        标题->属性重算 = [this] { ++重算次数; };
    }
    void TearDown() override {
        程序::退出处理 = nullptr;
        世界测试::TearDown();
    }
    // Frames of 1/60 s until the main scene is at the root (at most the given number).
    游戏场景* 等到主场景(int 最多帧 = 600) {
        for (int i = 0; i < 最多帧; ++i) {
            if (auto* s = 场景树.根节点().查找<游戏场景>("游戏场景")) return s;
            场景树.推进(1.0 / 60);
        }
        return nullptr;
    }
    bool 有欢迎消息() {
        for (auto& m : L消息.消息列表)
            if (m["文本"] == 游戏场景::欢迎消息().front()) return true;
        return false;
    }

    开始场景* 标题 = nullptr;
    int 退出次数 = 0;
    int 重算次数 = 0;
};
}  // namespace

TEST_F(开始场景测试, 无存档时先写新存档再加载主场景且提示留在上层) {
    EXPECT_EQ(标题->版本文本, std::string("v") + QUORVEL_VERSION);
    ASSERT_FALSE(L存档.存档是否存在());
    标题->_on_开始按钮_pressed();
    推进秒(0.2, 1.0 / 60);
    EXPECT_FALSE(L存档.存档是否存在());  // the fade comes first
    EXPECT_GT(标题->_淡出遮罩透明度, 0.0);
    标题->_on_开始按钮_pressed();  // a second press during the sequence does nothing
    推进秒(0.15, 1.0 / 60);
    EXPECT_TRUE(L存档.存档是否存在());
    EXPECT_EQ(标题->_淡出遮罩透明度, 1.0);
    EXPECT_EQ(重算次数, 1);
    EXPECT_TRUE(日志::含有("[开始场景] 未找到存档，将创建新游戏"));
    ASSERT_EQ(L提示::获取活跃数量(), 1);  // "✓ 存档成功！" on the title screen

    auto* 场景 = 等到主场景();
    ASSERT_NE(场景, nullptr);
    场景树.推进(1.0 / 60);  // the title screen is freed at the end of the frame
    EXPECT_EQ(场景树.根节点().查找节点("开始场景"), nullptr);
    auto& 根子 = 场景树.根节点().子节点();
    auto 下标 = [&](auto pred) {
        return std::find_if(根子.begin(), 根子.end(), [&](auto& c) { return pred(c.get()); }) - 根子.begin();
    };
    EXPECT_LT(下标([&](节点* n) { return n == 场景; }),
              下标([](节点* n) { return dynamic_cast<L提示*>(n) != nullptr; }));
    EXPECT_EQ(重算次数, 1);

    // The welcome lines wait for the end of the fade-in.
    EXPECT_FALSE(有欢迎消息());
    推进秒(0.45, 1.0 / 60);
    EXPECT_FALSE(有欢迎消息());
    推进秒(0.1, 1.0 / 60);
    EXPECT_TRUE(有欢迎消息());
    EXPECT_EQ(L消息.消息列表.size(), 3u);
}

TEST_F(开始场景测试, 无法读取的存档不被覆盖) {
    std::ofstream(L存档类::存档路径(), std::ios::binary) << "损坏的字节";
    标题->_on_开始按钮_pressed();
    ASSERT_NE(等到主场景(), nullptr);
    // Kept aside under another name, not written over, and no "saved" toast for a game never saved.
    std::vector<std::filesystem::path> 另存;
    for (auto& e : std::filesystem::directory_iterator(L存档类::存档路径().parent_path()))
        if (e.path().filename().string().rfind("save_data.json.damaged-", 0) == 0) 另存.push_back(e.path());
    ASSERT_EQ(另存.size(), 1u);
    EXPECT_EQ(*路径::读取文件(另存[0]), "损坏的字节");
    EXPECT_FALSE(L存档.存档是否存在());
    EXPECT_TRUE(L存档.已加载数据);
    EXPECT_EQ(L提示::获取活跃数量(), 0);
}

TEST_F(开始场景测试, 加载提示每二十帧换一次点) {
    // A slow build: enough registered nodes to keep the loading line going for 80 frames.
    for (int i = 0; i < 80; ++i)
        主场景::注册节点("NPC层", "慢节点" + std::to_string(i), [] { return std::make_unique<节点>(); });
    std::vector<std::string> 文本;
    auto c = 标题->状态变化.连接到([&] {
        if (文本.empty() || 文本.back() != 标题->_加载提示文本) 文本.push_back(标题->_加载提示文本);
    });
    标题->_on_开始按钮_pressed();
    auto* 场景 = 等到主场景();
    for (int i = 0; i < 80; ++i) 主场景::注销节点("慢节点" + std::to_string(i));
    ASSERT_NE(场景, nullptr);
    ASSERT_GE(文本.size(), 5u);
    EXPECT_EQ(文本[0], "");
    const std::string 提示 = 文本[1].substr(0, 文本[1].find('.'));
    EXPECT_NE(std::find(开始场景::有趣提示().begin(), 开始场景::有趣提示().end(), 提示),
              开始场景::有趣提示().end());
    EXPECT_EQ(文本[1], 提示 + "..");
    EXPECT_EQ(文本[2], 提示 + "...");
    EXPECT_EQ(文本[3], 提示 + ".");
    EXPECT_EQ(文本[4], 提示 + "..");
}

TEST_F(开始场景测试, 重置先确认且只在真正删除后记录已清除) {
    L存档.新建游戏();
    L存档.保存游戏();
    ASSERT_TRUE(L存档.存档是否存在());
    日志::清空捕获();

    标题->_on_强制重置按钮_pressed();
    auto* 弹窗 = 标题->查找<L弹窗>("L弹窗");
    ASSERT_NE(弹窗, nullptr);
    // Above the column of buttons, so that it hides none of them.
    场景树.推进(1.0 / 60);
    EXPECT_LE(弹窗->位置().y + 弹窗->尺寸().y, 开始场景::按钮区顶);
    EXPECT_GE(弹窗->位置().y, 0);
    EXPECT_DOUBLE_EQ(弹窗->位置().x + 弹窗->尺寸().x / 2, 游戏场景::宽度 / 2);
    弹窗->_on_取消按钮_pressed();
    EXPECT_TRUE(L存档.存档是否存在());
    EXPECT_EQ(退出次数, 0);

    标题->_on_强制重置按钮_pressed();
    场景树.推进(1.0 / 60);  // the earlier dialog is freed
    std::vector<L弹窗*> 弹窗们;
    for (auto& c : 标题->子节点())
        if (auto* d = dynamic_cast<L弹窗*>(c.get())) 弹窗们.push_back(d);
    ASSERT_EQ(弹窗们.size(), 1u);
    弹窗们[0]->_on_确定按钮_pressed();
    EXPECT_FALSE(L存档.存档是否存在());
    EXPECT_TRUE(日志::含有("[开始场景] ✅ 已删除损坏的主存档"));
    EXPECT_TRUE(日志::含有("[开始场景] 🎉 存档已清除，请重启游戏"));
    EXPECT_EQ(退出次数, 1);
}

TEST_F(开始场景测试, 无存档时重置只记录并退出) {
    标题->_执行重置();
    EXPECT_FALSE(日志::含有("已删除"));
    EXPECT_FALSE(日志::含有("删除主存档失败"));
    EXPECT_TRUE(日志::含有("存档已清除"));
    EXPECT_EQ(退出次数, 1);
    标题->_on_退出按钮_pressed();
    EXPECT_EQ(退出次数, 2);
}
