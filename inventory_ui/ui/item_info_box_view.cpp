// The info box's widget: name (a moving rainbow for the top quality), type line, description and
// one centred line per entry, in a dark panel sized to its text. It tells its node its real size,
// so the placement beside the cell keeps it inside the screen.
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/view_support.h"
#include "engine/qt/markup.h"
#include "inventory_ui/item_info_box.h"
#include "inventory_ui/ui/item_views.h"

namespace {
// Shows one item's texts and reports the resulting size to its node. Each content change refills
// the three standing labels, replaces the entry lines, and only then measures, so the node
// receives the size of the finished layout. A timer recolours the name while the node asks for the
// rainbow. Hiding the box stops that timer, and a rebuild is what starts it.
constexpr int 最大宽度 = 300;
const char* const 面板样式 =
    "QFrame#物品信息框 { background: rgba(16,14,22,242); border: 1px solid #6A5A3A; border-radius: 6px; }"
    "QLabel { background: transparent; color: #DDDDDD; font-size: 13px; }"
    "QLabel#名称标签 { font-size: 16px; font-weight: bold; }";

class 信息框控件 : public QFrame {
  public:
    信息框控件(物品信息框& 框, QWidget* 父) : QFrame(父), _框(框) {
        setObjectName("物品信息框");
        setStyleSheet(面板样式);
        // Without this, a box lying under the pointer would take the mouse from the cell that
        // opened it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* 列 = new QVBoxLayout(this);
        列->setContentsMargins(12, 10, 12, 10);
        列->setSpacing(2);
        // Ties the widget to the layout's size hint, so it also shrinks when the next item has
        // less text.
        列->setSizeConstraint(QLayout::SetFixedSize);
        _名称 = 新标签("名称标签", 16, true);
        _类型 = 新标签("类型标签", 13, false);
        _描述 = 新标签("描述标签", 13, false);
        _描述->setWordWrap(true);
        _描述->setStyleSheet("color: #AAAAAA; font-size: 13px;");
        列->addWidget(_名称);
        列->addWidget(_类型);
        列->addWidget(_描述);
        _属性 = new QVBoxLayout;
        _属性->setSpacing(1);
        列->addLayout(_属性);
        _流光.setInterval(60);
        QObject::connect(&_流光, &QTimer::timeout, this, [this] {
            // A full turn takes 60 ticks of 60 ms, or 3.6 seconds.
            _色相 = (_色相 + 6) % 360;
            写名称();
        });
        保持连接(this, 框.内容变化.连接到([this] { 重建(); }));
        保持连接(this, 框.可见性变化.连接到([this](bool 可见) {
            if (!可见) _流光.stop();
        }));
        重建();
    }

    void 重建() {
        // takeAt hands over the layout item, and deleting that does not delete its label, so both
        // are deleted here.
        while (auto* it = _属性->takeAt(0)) {
            delete it->widget();
            delete it;
        }
        写名称();
        _类型->setText(纯文本转Qt(_框.类型文本));
        _类型->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromStdString(_框.类型颜色)));
        _描述->setText(纯文本转Qt(_框.描述文本));
        // A hidden label takes no room in the layout, so an empty description leaves no blank
        // line.
        _描述->setVisible(!_框.描述文本.empty());
        for (auto& l : _框.属性行) {
            auto* t = new QLabel(this);
            t->setTextFormat(Qt::RichText);
            t->setText(纯文本转Qt(l.文本));
            t->setAlignment(Qt::AlignCenter);
            // An entry without a colour, or with a size of 0, adds no rule and falls back to the
            // panel's style.
            QString css =
                l.颜色.empty() ? QString() : QStringLiteral("color: %1;").arg(QString::fromStdString(l.颜色));
            if (l.字号 > 0) css += QStringLiteral("font-size: %1px;").arg(l.字号);
            t->setStyleSheet(css);
            _属性->addWidget(t);
        }
        if (_框.名称流光)
            _流光.start();
        else
            _流光.stop();
        // Gives the word wrap its limit; of the labels here only the description wraps.
        _描述->setMaximumWidth(最大宽度);
        // Has to come before width() and height() are read, or the node would be given the size
        // from the previous item.
        adjustSize();
        _框.设置尺寸({static_cast<double>(width()), static_cast<double>(height())});
        // Puts the box above its sibling widgets again after each rebuild.
        raise();
    }

  private:
    QLabel* 新标签(const char* 名, int 字号, bool 粗) {
        auto* l = new QLabel(this);
        l->setObjectName(名);
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::RichText);
        QFont f = l->font();
        f.setPixelSize(字号);
        f.setBold(粗);
        l->setFont(f);
        return l;
    }

    // Kept apart from 重建 so that a timer tick rewrites one label and leaves the entry lines alone.
    void 写名称() {
        const QString 名 = 纯文本转Qt(_框.名称文本);
        if (!_框.名称流光) {
            _名称->setText(QStringLiteral("<span style='color:%1'>%2</span>")
                               .arg(QString::fromStdString(_框.名称颜色), 名));
            return;
        }
        // One hue per character, shifting over time: the rainbow runs left to right.
        QString html;
        const auto 字 = QString::fromStdString(_框.名称文本);
        for (int i = 0; i < 字.size(); ++i)
            html += QStringLiteral("<span style='color:%1'>%2</span>")
                        .arg(QColor::fromHsv((_色相 + 360 - i * 24) % 360, 170, 255).name(),
                             字.mid(i, 1).toHtmlEscaped());
        _名称->setText(html);
    }

    物品信息框& _框;
    QLabel *_名称, *_类型, *_描述;
    QVBoxLayout* _属性;
    QTimer _流光;
    // Not reset by a rebuild, so the colours carry on from where they were when the content
    // changes.
    int _色相 = 0;
};
}  // namespace

QWidget* 创建物品信息框视图(物品信息框& 框, QWidget* 父控件) {
    auto* v = new 信息框控件(框, 父控件);
    保持在最上(v, 框);
    return v;
}
