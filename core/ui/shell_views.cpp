// Registration of the shell services' views and the visible area's feed from the root widget.
#include "core/ui/shell_views.h"

#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "core/confirm_dialog.h"
#include "core/message_log_window.h"
#include "core/toast.h"
#include "core/tooltip.h"
#include "core/ui/confirm_dialog_view.h"
#include "core/ui/message_window_view.h"
#include "core/ui/toast_view.h"
#include "core/ui/tooltip_view.h"
#include "engine/qt/view_registry.h"
#include "engine/viewport.h"

void 注册外壳服务视图() {
    L提示::宽度测量() = 提示面板宽度;
    LTooltip::文本测量() = 提示框文本尺寸;
    视图注册表::注册<L提示>(创建提示视图);
    视图注册表::注册<LTooltip>(创建提示框视图);
    视图注册表::注册<L弹窗>(创建弹窗视图);
    视图注册表::注册<消息窗口>(创建消息窗口视图);
}

// The game links every library whole, so the views are registered as the program starts.
[[maybe_unused]] static const bool 外壳视图已注册 = (注册外壳服务视图(), true);

namespace {
class 视口跟踪器 : public QObject {
  public:
    explicit 视口跟踪器(QWidget* 根) : QObject(根) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            auto* w = static_cast<QWidget*>(o);
            视口.尺寸 = {static_cast<double>(w->width()), static_cast<double>(w->height())};
        }
        return false;
    }
};
}  // namespace

void 跟踪视口(QWidget* 根控件) {
    if (!根控件) return;
    视口.尺寸 = {static_cast<double>(根控件->width()), static_cast<double>(根控件->height())};
    根控件->installEventFilter(new 视口跟踪器(根控件));
    QPointer<QWidget> 根(根控件);
    视口.鼠标源 = [根]() -> 二维 {
        if (!根) return 视口.鼠标;
        auto p = 根->mapFromGlobal(QCursor::pos());
        return {static_cast<double>(p.x()), static_cast<double>(p.y())};
    };
}
