// Registration of the shop's and the sign-in's views.
#include "town/ui/shop_views.h"

#include "engine/qt/view_registry.h"
#include "inventory_ui/ui/item_views.h"
#include "town/shop_cell.h"
#include "town/shop_window.h"
#include "town/sign_in_window.h"

void 注册仙坊视图() {
    注册物品视图();  // the shop cell draws its item square with the item cell's view
    视图注册表::注册<仙坊窗口>(创建仙坊窗口视图);
    视图注册表::注册<商品网格>(创建商品网格视图);
    视图注册表::注册<商店格子>(创建商店格子视图);
    视图注册表::注册<签到窗口>(创建签到窗口视图);
}

namespace {
[[maybe_unused]] const bool 已注册 = (注册仙坊视图(), true);
}
