// Registration of the achievement, partner and alchemy views and the hidden item's.
#include "codex/ui/achievement_views.h"

#include "codex/achievement_window.h"
#include "codex/alchemy_window.h"
#include "codex/hidden_item.h"
#include "codex/partner_window.h"
#include "engine/qt/view_registry.h"

void 注册成就与仙缘视图() {
    视图注册表::注册<成就窗口>(创建成就窗口视图);
    视图注册表::注册<仙缘窗口>(创建仙缘窗口视图);
    视图注册表::注册<炼丹窗口>(创建炼丹窗口视图);
    视图注册表::注册<隐藏物品>(创建隐藏物品视图);
}

namespace {
[[maybe_unused]] const bool 已注册 = (注册成就与仙缘视图(), true);
}
