// The start decision of the title screen.
#include "core/game_start.h"

#include "core/save.h"
#include "engine/log.h"

bool 开始游戏存档() {
    if (L存档.存档是否存在()) {
        L存档.加载游戏();
        return false;
    }
    日志::警告("[开始场景] 未找到存档，将创建新游戏");
    L存档.新建游戏();
    L存档.保存游戏();
    return true;
}
