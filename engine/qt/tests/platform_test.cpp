// The desktop helpers: pictures with their fallback, the link filter, the tray, the frame driver.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/qt/frame_driver.h"
#include "engine/qt/links.h"
#include "engine/qt/pictures.h"
#include "engine/qt/tray.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace {

using 平台测试 = 引擎测试;

// Counts captured log lines at warning level that contain the fragment; a line of another level
// that mentions the same path is not counted.
int 警告数(std::string_view 片段) {
    int n = 0;
    for (auto& l : 日志::已捕获())
        if (l.级别 == 日志级别::警告 && l.文本.find(片段) != std::string::npos) ++n;
    return n;
}

// The paths already warned about are kept in a static set for the whole process, so the count of 1
// needs a path that no earlier test has asked for.
TEST_F(平台测试, 缺失图片给出替代图标且每个路径只警告一次) {
    const std::string 路径 = "resources/ui/不存在的图标_测试.png";
    EXPECT_FALSE(图片存在(路径));
    QPixmap 图 = 加载图片(路径, "金币", 48);
    ASSERT_FALSE(图.isNull());
    EXPECT_EQ(图.size(), QSize(48, 48));
    // The path is now in the warned set, so this call skips the file and goes straight to the
    // fallback.
    加载图片(路径, "金币", 48);
    EXPECT_EQ(警告数(路径), 1);

    // Same name, same colour; the name wins over the file's base name, which stands in without one.
    QImage 甲 = 图.toImage(), 乙 = 替代图标("金币", 48).toImage();
    // Pixel (1, 1) lies in the corner, clear of the centred character: at side 48 the font is 48 *
    // 11 / 20 = 26 pixels high. It therefore shows the background colour taken from the name.
    EXPECT_EQ(甲.pixel(1, 1), 乙.pixel(1, 1));
    EXPECT_EQ(加载图片(路径).toImage().pixel(1, 1), 替代图标("不存在的图标_测试").toImage().pixel(1, 1));
    // An empty name has no first character to draw, and side 0 is raised to 1, so a plain
    // one-pixel icon comes back.
    EXPECT_FALSE(替代图标("", 0).isNull());
}

TEST_F(平台测试, 图片按数据目录的相对路径加载_损坏的文件当作缺失) {
    临时目录 数据;
    // Restores the variable in its destructor, so a failed ASSERT that leaves the test early still
    // puts it back. Declared after the temporary folder, it is destroyed first. An unset variable
    // and an empty one both end up unset.
    struct 恢复数据目录 {
        std::string 旧 = std::getenv("QUORVEL_DATA_DIR") ? std::getenv("QUORVEL_DATA_DIR") : "";
        ~恢复数据目录() {
            旧.empty() ? ::unsetenv("QUORVEL_DATA_DIR") : ::setenv("QUORVEL_DATA_DIR", 旧.c_str(), 1);
        }
    } 恢复;
    ::setenv("QUORVEL_DATA_DIR", 数据.路径().c_str(), 1);
    std::filesystem::create_directories(数据.路径() / "resources" / "ui");
    // Three by two cannot be mistaken for the square fallback, so the size check below proves the
    // file itself was loaded, unscaled.
    QImage 红(3, 2, QImage::Format_RGB32);
    红.fill(Qt::red);
    ASSERT_TRUE(红.save(QString::fromStdString(路径::转UTF8(数据.路径() / "resources/ui/红色.png"))));
    // The file exists and can be read, but its bytes do not decode as a picture, which leads to
    // the same fallback and warning as a missing file.
    ASSERT_EQ(路径::原子写入(数据.路径() / "resources/ui/坏图.png", "not a picture"), 0);

    EXPECT_TRUE(图片存在("resources/ui/红色.png"));
    QPixmap 图 = 加载图片("resources/ui/红色.png");
    EXPECT_EQ(图.size(), QSize(3, 2));
    EXPECT_EQ(图.toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(加载图片("resources/ui/坏图.png", "坏", 16).size(), QSize(16, 16));
    EXPECT_EQ(警告数("坏图.png"), 1);
}

TEST(链接测试, 只有带主机的http与https是网页链接) {
    const std::pair<const char*, bool> 表[] = {
        {"http://example.com", true},
        {"https://example.com/a?b=1#c", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"example.com/page", false},
        {"/relative/path", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"https://exa mple.com", false},
    };
    for (auto [地址, 是] : 表) EXPECT_EQ(是网页链接(地址), 是) << 地址;
}

// Both calls return before reaching the desktop services, so the test starts no browser or file
// manager.
TEST_F(平台测试, 拒绝的链接与不存在的文件夹不打开) {
    EXPECT_FALSE(打开链接("file:///etc/passwd"));
    EXPECT_TRUE(日志::含有("file:///etc/passwd"));
    EXPECT_FALSE(打开文件夹(用户目录->路径() / "没有这个文件夹"));
}

TEST(托盘测试, 没有托盘时回答否且窗口仍显示) {
    QWidget 窗口;
    窗口.show();
    EXPECT_FALSE(隐藏到托盘(nullptr));
    // The null window is checked before this skip because its answer does not depend on a tray.
    // The rest needs a platform without one, where the refusal comes before the window is hidden.
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this platform has a tray";
    EXPECT_FALSE(隐藏到托盘(&窗口));
    EXPECT_TRUE(窗口.isVisible());
}

TEST_F(平台测试, 帧驱动器以真实时间推进场景树直到停止) {
    帧驱动器 驱动;
    QElapsedTimer 墙钟;
    // Started before the driver and read after it stops, so this clock bounds the time the driver
    // can have passed to the tree.
    墙钟.start();
    驱动.开始();
    QEventLoop 循环;
    QTimer 检查;
    QObject::connect(&检查, &QTimer::timeout, [&] {
        // The five-second limit ends the loop if frames never come, so the ASSERT below fails
        // instead of the test hanging.
        if (场景树.帧序号() >= 3 || 墙钟.elapsed() > 5000) 循环.quit();
    });
    检查.start(5);
    循环.exec();
    驱动.停止();
    ASSERT_GE(场景树.帧序号(), 3u);
    EXPECT_GT(场景树.已运行秒数(), 0.0);
    EXPECT_LE(场景树.已运行秒数(), 墙钟.nsecsElapsed() / 1e9);

    auto 帧 = 场景树.帧序号();
    QTimer::singleShot(60, &循环, &QEventLoop::quit);
    循环.exec();
    EXPECT_EQ(场景树.帧序号(), 帧);
}

}  // namespace
