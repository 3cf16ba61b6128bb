// The repair tool's screen on the offscreen platform: its buttons reach the tool, the dialog's
// answer decides, the log shows every line and the restore offers the backups newest first.
#include "tools/ui/save_repair_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/save.h"
#include "core/tests/save_fixture.h"
#include "tools/save_repair.h"

namespace fs = std::filesystem;

TEST_F(存档测试, 修复工具界面按确认结果行事) {
    fs::create_directories(备份目录());
    写存档(L存档类::存档路径(), {{"保存时间", "当前"}});
    写存档(备份目录() / "save_2025-12-01T08-00-00.json", {{"保存时间", "旧"}});
    写存档(备份目录() / "save_2025-12-02T08-00-00.json", {{"保存时间", "新"}});
    存档修复工具 工具;
    工具._检查存档状态();
    存档修复工具视图 视图(工具);
    EXPECT_TRUE(视图.日志框()->toPlainText().startsWith("=== 存档修复工具 ==="));
    ASSERT_EQ(视图.备份选择()->count(), 2);
    EXPECT_EQ(视图.备份选择()->itemText(0), "save_2025-12-02T08-00-00.json");

    QStringList 问过;
    bool 同意 = false;
    视图.询问 = [&](const QString& q) {
        问过 << q;
        return 同意;
    };
    视图.按钮("删除主存档")->click();
    EXPECT_EQ(问过.size(), 1);
    EXPECT_TRUE(L存档.存档是否存在());
    EXPECT_TRUE(视图.日志框()->toPlainText().endsWith("已取消"));

    同意 = true;
    视图.备份选择()->setCurrentIndex(1);
    视图.按钮("从备份恢复")->click();
    EXPECT_EQ(记录::取文本(读存档(L存档类::存档路径()), "保存时间"), "旧");
    EXPECT_TRUE(视图.日志框()->toPlainText().endsWith("请重启游戏生效"));

    视图.按钮("全部重置")->click();
    EXPECT_FALSE(L存档.存档是否存在());
    EXPECT_EQ(视图.备份选择()->count(), 0);  // the list follows the folder
    EXPECT_TRUE(视图.日志框()->toPlainText().endsWith("🎉 所有存档已清除！请重启游戏"));
}
