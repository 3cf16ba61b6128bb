// quorvel-save-repair: the save repair tool. Works on the user folder the game would use
// (QUORVEL_USER_DIR when set); changes take effect at the game's next start.
#include <QApplication>

#include "core/save.h"
#include "tools/save_repair.h"
#include "tools/ui/save_repair_view.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    L存档.启动();  // the paths and the backup folder; no game is loaded
    存档修复工具 工具;
    工具._检查存档状态();
    存档修复工具视图 视图(工具);
    视图.show();
    return app.exec();
}
