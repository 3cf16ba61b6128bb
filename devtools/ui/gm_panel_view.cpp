// The GM panel's frame: the tab bar over the page area, on a flat rounded background; and the
// registration of the panel's views.
#include "devtools/ui/gm_views.h"

#if QUORVEL_DEV_BUILD

#include <QFrame>
#include <QTabBar>

#include "core/ui/view_connection.h"
#include "devtools/attribute_page.h"
#include "devtools/gm_panel.h"
#include "devtools/item_template_page.h"
#include "devtools/pet_tools_page.h"
#include "devtools/quest_page.h"
#include "devtools/shop_page.h"
#include "devtools/suit_grant_page.h"
#include "devtools/system_page.h"
#include "engine/qt/view_registry.h"

QWidget* 创建GM面板视图(LGM面板& 面板, QWidget* 父控件) {
    auto* 框 = new QFrame(父控件);
    框->setObjectName("LGM面板");
    框->setStyleSheet(
        "#LGM面板 { background: rgba(31, 31, 46, 0.97); border: 2px solid rgb(102, 102, 128);"
        " border-radius: 10px; } QLabel { color: white; }");
    框->resize(static_cast<int>(LGM面板::面板尺寸.x), static_cast<int>(LGM面板::面板尺寸.y));
    auto* 标签栏 = new QTabBar(框);
    标签栏->setObjectName("_主标签栏");
    for (auto& t : LGM面板::标签表) 标签栏->addTab(QString::fromUtf8(t.标题));
    标签栏->setGeometry(10, 10, 780, 30);
    标签栏->setCurrentIndex(面板.当前标签);
    QObject::connect(标签栏, &QTabBar::currentChanged, 框, [&面板](int i) { 面板._on主标签页切换(i); });
    // The bar makes the panel while it enters the scene, before its own view and the windows' views
    // exist: shown, the panel goes above all of them.
    随对象保持(框, 面板.可见性变化.连接到([框](bool 可见) {
        if (可见) 框->raise();
    }));
    return 框;
}

void 注册GM视图() {
    视图注册表::注册<LGM面板>(创建GM面板视图);
    视图注册表::注册<物品管理页>(创建物品管理页视图);
    视图注册表::注册<套装获取页>(创建套装获取页视图);
    视图注册表::注册<属性设置页>(创建属性设置页视图);
    视图注册表::注册<系统设置页>(创建系统设置页视图);
    视图注册表::注册<灵宠管理页>(创建灵宠管理页视图);
    视图注册表::注册<任务管理页>(创建任务管理页视图);
    视图注册表::注册<商店管理页>(创建商店管理页视图);
}

namespace {
[[maybe_unused]] const bool 已注册 = (注册GM视图(), true);
}

#endif
