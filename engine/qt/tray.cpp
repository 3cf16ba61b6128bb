// The tray icon that stands for a hidden game window.
#include "engine/qt/tray.h"

#include <QApplication>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include "engine/qt/pictures.h"

bool 隐藏到托盘(QWidget* 窗口) {
    if (!窗口 || !QSystemTrayIcon::isSystemTrayAvailable()) return false;
    // One icon per window, made on first use and kept hidden while the window shows.
    auto* 图标 = 窗口->findChild<QSystemTrayIcon*>(QString(), Qt::FindDirectChildrenOnly);
    if (!图标) {
        QIcon 样子 = 窗口->windowIcon();
        if (样子.isNull()) 样子 = QApplication::windowIcon();
        if (样子.isNull()) 样子 = QIcon(替代图标("quorvel"));
        图标 = new QSystemTrayIcon(样子, 窗口);
        图标->setToolTip(窗口->windowTitle());
        QPointer<QWidget> 目标 = 窗口;
        QObject::connect(
            图标, &QSystemTrayIcon::activated, 图标, [图标, 目标](QSystemTrayIcon::ActivationReason r) {
                if (r != QSystemTrayIcon::Trigger && r != QSystemTrayIcon::DoubleClick) return;
                图标->hide();
                if (!目标) return;
                目标->setWindowState(目标->windowState() & ~Qt::WindowMinimized);  // keeps full screen
                目标->show();
                目标->raise();
                目标->activateWindow();
            });
    }
    图标->show();
    窗口->hide();
    return true;
}
