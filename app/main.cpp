// Program entry: engine start-up, every service started, then the game window with the frame driver.
#include <QApplication>
#include <QMainWindow>

#include "engine/random.h"
#include "engine/clock.h"
#include "engine/services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    全局随机.设置种子(static_cast<std::uint64_t>(时钟::unix时间() * 1000.0));
    服务表::全部启动();
    QMainWindow w;
    w.resize(1600, 900);
    w.show();
    return app.exec();
}
