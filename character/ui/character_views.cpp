// Registration of the character's views.
#include "character/ui/character_views.h"

#include "character/battle_settings.h"
#include "character/skill_row.h"
#include "character/skill_window.h"
#include "character/status_icon.h"
#include "character/status_window.h"
#include "engine/qt/view_registry.h"

// Pairs each node type with the function that builds its widgets.
void 注册角色视图() {
    视图注册表::注册<状态图标>(创建状态图标视图);
    视图注册表::注册<状态窗口>(创建状态窗口视图);
    视图注册表::注册<技能格子>(创建技能格子视图);
    视图注册表::注册<技能窗口>(创建技能窗口视图);
    视图注册表::注册<战斗设置>(创建战斗设置视图);
    视图注册表::注册<技能槽下拉框>(创建技能槽视图);
}

namespace {
// The comma expression runs the registration while this constant is being initialised, then yields
// true as its value.
[[maybe_unused]] const bool 已注册 = (注册角色视图(), true);
}
