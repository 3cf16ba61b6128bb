// Program entry: engine start-up, every service started, then the game window with the frame driver.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "core/settings.h"
#include "core/ui/shell_views.h"
#include "engine/clock.h"
#include "engine/qt/frame_driver.h"
#include "engine/qt/view_registry.h"
#include "engine/random.h"
#include "engine/services.h"

namespace {

// 0 windowed 1600x900 centred on its screen, 1 full screen without a frame, 2 full screen.
void 应用显示模式(QMainWindow& 窗口, int 模式) {
    窗口.setWindowFlag(Qt::FramelessWindowHint, 模式 == 1);
    if (模式 == 1 || 模式 == 2) {
        窗口.showFullScreen();
        return;
    }
    窗口.showNormal();
    窗口.resize(1600, 900);
    if (auto* 屏幕 = 窗口.screen()) {
        QRect 区域 = 屏幕->availableGeometry();
        窗口.move(区域.center() - QPoint(窗口.width() / 2, 窗口.height() / 2));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quorvel");
    全局随机.设置种子(static_cast<std::uint64_t>(时钟::unix时间() * 1000.0));
    服务表::全部启动();

    QMainWindow 窗口;
    窗口.setWindowTitle("quorvel");
    auto* 画面 = new QWidget(&窗口);
    窗口.setCentralWidget(画面);
    跟踪视口(画面);  // toasts, tooltips and dialogs place themselves in the visible area
    视图注册表::挂接(画面);
    L配置.显示模式应用器 = [&窗口](int 模式) { 应用显示模式(窗口, 模式); };
    应用显示模式(窗口, 0);

    帧驱动器 驱动;
    驱动.开始();
    int 结果 = app.exec();
    驱动.停止();
    L配置.显示模式应用器 = nullptr;
    视图注册表::解除挂接();
    return 结果;
}
