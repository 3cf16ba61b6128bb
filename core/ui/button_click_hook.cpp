// The click hook: each QAbstractButton's press plays the audio service's click, once per press.
#include "core/ui/button_click_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

#include "core/audio.h"

namespace {
class 按钮音效过滤器 : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish) {
            auto* b = qobject_cast<QAbstractButton*>(o);
            // Polished again after a re-parent or a style change: the property keeps it to one click.
            if (b && !b->property("_有点击音效").toBool()) {
                b->setProperty("_有点击音效", true);
                QObject::connect(b, &QAbstractButton::pressed, b, [] { L音频.播放音效(); });
            }
        }
        return false;
    }
};
}  // namespace

void 安装按钮音效(QApplication& 应用) {
    应用.installEventFilter(new 按钮音效过滤器(&应用));
}
