// Program entry: one game per user folder (its leftover temporaries removed), every service
// started with the Qt audio backend, the game window attached to the view registry, the title
// screen, the frame driver; quitting saves a running game first.
#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include "core/audio.h"
#include "core/main_scene.h"
#include "core/ui/audio_backend_qt.h"
#include "core/ui/button_click_hook.h"
#include "core/ui/game_window.h"
#include "core/ui/shell_assembly.h"
#include "core/ui/shell_views.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/instance_lock.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/qt/frame_driver.h"
#include "engine/qt/view_registry.h"
#include "engine/random.h"
#include "engine/services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("quorvel");
    // Held until the program ends; taken before anything is written, so a second start on the same
    // folder leaves every file as the running game has it.
    用户目录锁 目录锁(路径::用户数据目录());
    if (!目录锁.已持有()) {
        日志::错误("[quorvel] ❌ " + 目录锁.说明());
        QMessageBox::critical(nullptr, "quorvel", QString::fromStdString(目录锁.说明()));
        return 1;
    }
    // Writes killed midway (a crash, a power cut) leave their temporaries behind.
    if (const auto 清除 = 目录锁.清除残留临时文件())
        日志::信息(格式("[quorvel] 已清除 %d 个残留的临时文件", 清除));
    QFont 字体 = QApplication::font();
    字体.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC", 字体.family()});
    QApplication::setFont(字体);

    全局随机.设置种子(static_cast<std::uint64_t>(时钟::unix时间() * 1000.0));
    L音频.设置后端(std::make_shared<Qt音频后端>());
    装配外壳界面();
    服务表::全部启动();

    游戏窗口 窗口;
    跟踪视口(窗口.根控件());  // toasts, tooltips and dialogs place themselves in the visible area
    视图注册表::挂接(窗口.根控件());
    安装退出处理();
    安装按钮音效(app);
    创建开始场景();
    窗口.show();

    帧驱动器 驱动;
    驱动.开始();
    int 结果 = app.exec();
    驱动.停止();
    程序::退出处理 = nullptr;
    视图注册表::解除挂接();
    return 结果;
}
