// The enter and leave reports: an event filter on each reporting widget, and the set of those the
// pointer is in.
#include "core/ui/hover_report.h"

#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>

namespace {
class 悬停报告器;

QSet<悬停报告器*>& 指针所在() {
    static QSet<悬停报告器*> 表;
    return 表;
}

class 悬停报告器 : public QObject {
  public:
    悬停报告器(QWidget* 控件, std::weak_ptr<bool> 存活, std::function<void()> 进入,
               std::function<void()> 离开)
        : QObject(控件), _存活(std::move(存活)), _进入(std::move(进入)), _离开(std::move(离开)) {
        控件->installEventFilter(this);
    }
    ~悬停报告器() override { 指针所在().remove(this); }

    void 离开() {
        if (!指针所在().remove(this)) return;
        if (!_存活.expired()) _离开();
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Enter:
                if (指针所在().contains(this)) break;
                指针所在().insert(this);
                if (!_存活.expired()) _进入();
                break;
            case QEvent::Leave:
            case QEvent::Hide:
                离开();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    std::weak_ptr<bool> _存活;
    std::function<void()> _进入, _离开;
};
}  // namespace

void 报告悬停(QWidget* 控件, std::weak_ptr<bool> 存活, std::function<void()> 进入,
              std::function<void()> 离开) {
    new 悬停报告器(控件, std::move(存活), std::move(进入), std::move(离开));
}

void 停止报告悬停(QWidget* 控件) {
    for (auto* 子 : 控件->children())
        if (auto* r = dynamic_cast<悬停报告器*>(子)) {
            r->离开();
            delete r;
            return;
        }
}

void 悬停全部离开() {
    // A leave may end another reporter's widget: each is asked only while it is still in the set.
    const auto 表 = 指针所在();
    for (auto* r : 表)
        if (指针所在().contains(r)) r->离开();
}
