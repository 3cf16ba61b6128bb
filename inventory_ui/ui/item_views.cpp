// Registration of the item windows' views, and the plain view of a grid.
#include "inventory_ui/ui/item_views.h"

#include <QWidget>

#include "engine/qt/view_registry.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/grid_container.h"
#include "inventory_ui/item_cell.h"
#include "inventory_ui/item_info_box.h"
#include "inventory_ui/item_menu.h"

// Ties six item node types to the functions that build their widgets, during static initialisation
// and again on a direct call. The grid's widget draws nothing itself and only carries its node's
// name.
void 注册物品视图() {
    视图注册表::注册<物品格子>(创建物品格子视图);
    视图注册表::注册<物品菜单>(创建物品菜单视图);
    视图注册表::注册<物品信息框>(创建物品信息框视图);
    视图注册表::注册<格子容器>(创建格子容器视图);
    视图注册表::注册<背包窗口>(创建背包窗口视图);
    视图注册表::注册<背包面板>(创建背包面板视图);
}

namespace {
[[maybe_unused]] const bool 已注册 = (注册物品视图(), true);
}

QWidget* 创建格子容器视图(格子容器& 容器, QWidget* 父控件) {
    auto* w = new QWidget(父控件);
    w->setObjectName(QString::fromStdString(容器.名称()));
    return w;
}
