// Registration of the appearance and artifact views, and the scroll content they share.
#include "pets/ui/looks_views.h"

#include <QWidget>

#include <algorithm>

#include "core/ui/view_support.h"
#include "engine/qt/view_registry.h"
#include "pets/appearance_cell.h"
#include "pets/appearance_window.h"
#include "pets/artifact_window.h"

// Ties each window, cell and button class to the function that builds its Qt view, and gives those
// views a shared way to enlarge their scroll content.
void 注册换装法宝视图() {
    视图注册表::注册<换装窗口>(创建换装窗口视图);
    视图注册表::注册<换装格子>(创建换装格子视图);
    视图注册表::注册<法宝窗口>(创建法宝窗口视图);
    视图注册表::注册<法宝列表按钮>(创建法宝按钮视图);
}

void 跟随滚动内容(QWidget* 子视图, 控件& 节点, int 底部余量) {
    auto 扩展 = [子视图, &节点, 底部余量] {
        auto* 内容 = 子视图->parentWidget();
        if (!内容) return;
        const int 右 = qRound(节点.位置().x + 节点.尺寸().x), 下 = qRound(节点.位置().y + 节点.尺寸().y);
        // The content only ever grows: a view ending at 300 with a margin of 250 asks for 550, and
        // a larger height stays.
        内容->resize(std::max(内容->width(), 右), std::max(内容->height(), 下 + 底部余量));
    };
    扩展();
    保持连接(子视图, 节点.位置变化.连接到([扩展](二维) { 扩展(); }));
}

namespace {
// Initialising this constant runs the registration at program start without any explicit call.
[[maybe_unused]] const bool 已注册 = (注册换装法宝视图(), true);
}
