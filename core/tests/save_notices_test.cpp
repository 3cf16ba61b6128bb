// The player is told when a save cannot be written: a failure toast and a message-log line with the
// reason, and a quit whose save failed asks before it goes on.
#include <gtest/gtest.h>

#include <optional>

#include <cerrno>

#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save_notices.h"
#include "core/tests/save_fixture.h"
#include "engine/format.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {
class 存档提醒测试 : public 存档测试 {
  protected:
    void SetUp() override {
        存档测试::SetUp();
        程序::退出处理 = [this] { ++退出次数; };
        L存档.新建游戏();
        L消息.清空();
    }
    void TearDown() override {
        程序::退出处理 = nullptr;
        存档测试::TearDown();
    }
    // The save's write goes through a temporary file beside it: a folder of that name blocks it.
    // A file-size limit of zero makes every write of the save fail, as a full disk does.
    void 让写入失败() { _限额.emplace(0); }
    void 让写入恢复() { _限额.reset(); }
    std::optional<文件大小限额> _限额;
    std::vector<L提示*> 提示() {
        std::vector<L提示*> out;
        for (auto& c : 场景树.根节点().子节点())
            if (auto* t = dynamic_cast<L提示*>(c.get())) out.push_back(t);
        return out;
    }
    L弹窗* 弹窗() {
        for (auto& c : 场景树.根节点().子节点())
            if (auto* d = dynamic_cast<L弹窗*>(c.get()); d && d->可见()) return d;
        return nullptr;
    }
    int 退出次数 = 0;
};
}  // namespace

TEST(存档失败原因测试, 写入错误说成玩家看得懂的原因) {
    struct 例 {
        std::string 信息, 原因;
    };
    for (auto& [信息, 原因] : std::vector<例>{
             {格式("存档加密保存失败: %d", EACCES), "没有写入存档目录的权限"},
             {格式("存档加密保存失败: %d", EROFS), "存档目录是只读的"},
             {格式("存档加密保存失败: %d", ENOSPC), "磁盘空间不足"},
             {格式("存档加密保存失败: %d", EISDIR), 格式("无法写入存档文件（错误码 %d）", EISDIR)},
             {"存档加密保存失败: 乱码", "存档加密保存失败: 乱码"},
             {"无法保留无法读取的旧存档，本次不保存", "无法保留无法读取的旧存档，本次不保存"}})
        EXPECT_EQ(存档失败原因(信息), 原因) << 信息;
}

TEST_F(存档提醒测试, 存档失败显示失败样式的提示和带原因的消息) {
    让写入失败();
    ASSERT_FALSE(L存档.保存游戏());
    auto 当前 = 提示();
    ASSERT_EQ(当前.size(), 1u);
    EXPECT_EQ(当前[0]->文本(), "✗ 存档失败！");
    EXPECT_EQ(当前[0]->外观().背景, L提示::获取样式(2).背景);
    ASSERT_EQ(L消息.消息列表.size(), 1u);
    const auto& 行 = L消息.消息列表[0];
    EXPECT_EQ(行["分类"], "系统");
    const std::string 文本 = 行["文本"];
    EXPECT_NE(文本.find("存档失败"), std::string::npos);
    EXPECT_NE(文本.find(格式("错误码 %d", EFBIG)), std::string::npos) << 文本;

    // The autosave goes the same way; a later save that works says so as before.
    L存档._自动存档();
    EXPECT_EQ(L消息.消息列表.size(), 2u);
    让写入恢复();
    ASSERT_TRUE(L存档.保存游戏());
    EXPECT_EQ(L消息.消息列表.size(), 2u);
}

TEST_F(存档提醒测试, 退出时存档失败先询问_取消则继续游戏_确定则退出) {
    让写入失败();
    程序::退出();
    EXPECT_EQ(退出次数, 0);
    auto* 问 = 弹窗();
    ASSERT_NE(问, nullptr);
    EXPECT_EQ(问->界面().标题标签, "存档失败");
    EXPECT_NE(问->界面().描述标签.find("仍要退出吗"), std::string::npos);
    // A second request while the question is open asks nothing more.
    程序::退出();
    EXPECT_EQ(退出次数, 0);

    问->_on_取消按钮_pressed();
    场景树.推进(0.016);
    EXPECT_EQ(退出次数, 0);
    EXPECT_EQ(弹窗(), nullptr);

    程序::退出();
    ASSERT_NE(弹窗(), nullptr);
    弹窗()->_on_确定按钮_pressed();
    EXPECT_EQ(退出次数, 1);
}

TEST_F(存档提醒测试, 退出时存档成功直接退出) {
    程序::退出();
    EXPECT_EQ(退出次数, 1);
    EXPECT_EQ(弹窗(), nullptr);
    EXPECT_TRUE(L存档.存档是否存在());
}
