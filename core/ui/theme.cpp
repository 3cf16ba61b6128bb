// The game's colours, fonts and standard style sheets.
#include "core/ui/theme.h"

#include <QApplication>

namespace 主题 {

// Builds the colours, fonts and style sheet texts that views apply to their widgets. The functions
// keep no state between calls: each fills a template from the constants in 主题::颜色 and returns a
// new value. The larger sheets are assembled from smaller ones, so a change to the button or
// scroll bar sheet also reaches the window frame, and the scroll bar sheet reaches the glass panel
// too. Sheets that take an object name work only on a widget carrying exactly that name.
QColor 品质颜色(int 品质) {
    static const char* const 表[] = {"#E0E0E0", "#E0E0E0", "#26A69A", "#5C6BC0",
                                     "#FFB300", "#D32F2F", "#E040FB"};
    // The table covers 0 to 6; -1, 7 or 99 falls back to entry 1. The size is cast to int so that
    // a negative value is compared as signed.
    if (品质 < 0 || 品质 >= static_cast<int>(std::size(表))) 品质 = 1;
    return QColor(表[品质]);
}

QFont 字体(int 像素, bool 粗体) {
    // Starts from a copy of the application's font, so the family carries over and the
    // application's own font stays unchanged.
    QFont f = QApplication::font();
    f.setPixelSize(像素);
    f.setBold(粗体);
    return f;
}

QString 文字样式(const char* 色, int 像素, bool 粗体) {
    QString s = QStringLiteral("color: %1;").arg(色);
    // A size of 0 or less writes no font-size, which leaves the label with the size from its
    // window's sheet. For example, "#FFD700", 18 and true give "color: #FFD700; font-size: 18px;
    // font-weight: bold;".
    if (像素 > 0) s += QStringLiteral(" font-size: %1px;").arg(像素);
    if (粗体) s += QStringLiteral(" font-weight: bold;");
    return s;
}

QString 按钮样式() {
    using namespace 颜色;
    // The order of the rules matters: of equally specific rules the later one wins, so a checked
    // button keeps its checked background while hovered. The disabled rule changes just the text
    // colour.
    return QStringLiteral(
               "QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 6px;"
               " padding: 6px 12px; font-size: 15px; }"
               "QPushButton:hover { background: %4; }"
               "QPushButton:checked { background: %5; border-color: %6; }"
               "QPushButton:disabled { color: %7; }")
        .arg(按钮文字, 按钮, 按钮边框, 按钮悬停, 按钮选中, 按钮选中边框, 按钮禁用文字);
}

QString 滚动条样式() {
    using namespace 颜色;
    // Each arg call fills the lowest placeholder number left, so the calls must stay in this
    // order: 10 for the width, the track colour, 5 for the radius, then the two handle colours. A
    // radius of half the width gives round ends.
    return QStringLiteral(
               "QScrollBar:vertical { width: %1px; }"
               "QScrollBar:horizontal { height: %1px; }"
               "QScrollBar { background: %2; border: none; border-radius: %3px; margin: 0; }"
               "QScrollBar::handle { background: %4; border-radius: %3px; }"
               "QScrollBar::handle:vertical { min-height: 28px; }"
               "QScrollBar::handle:horizontal { min-width: 28px; }"
               "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %5; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: "
               "none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(滚动条宽)
        .arg(文本框底)
        .arg(滚动条宽 / 2)
        .arg(按钮悬停, 按钮边框);
}

QString 窗口样式(const QString& 对象名) {
    using namespace 颜色;
    // The border is tied to the object name so that child widgets don't each draw a frame. The two
    // templates number their placeholders separately, and each is filled before the parts are
    // joined: %1 is the object name in the first and the button text colour in the second.
    return QStringLiteral(
               "#%1 { background: %2; border: 2px solid %3; border-radius: 10px; }"
               "QLabel { color: %4; font-size: 15px; background: transparent; }"
               "QCheckBox, QRadioButton { color: %4; font-size: 15px; }")
               .arg(对象名, 面板, 面板边框, 正文) +
           按钮样式() +
           QStringLiteral(
               "QComboBox { color: %1; background: %2; padding: 4px 8px; font-size: 15px; }"
               "QComboBox:disabled { color: %3; }"
               "QComboBox QAbstractItemView { color: %1; background: %4; selection-background-color: %5; }"
               "QTextBrowser { background: %6; border: 1px solid %7; color: %8; font-size: 15px; }")
               .arg(按钮文字, 按钮, 按钮禁用文字, 面板, 按钮选中, 文本框底, 文本框边框, 正文) +
           滚动条样式();
}

QString 小按钮样式() {
    using namespace 颜色;
    return QStringLiteral(
               "QPushButton { color: %1; font-size: 14px; background: %2; border: 1px solid %3;"
               " border-radius: 8px; padding: 4px 10px; }"
               "QPushButton:hover { background: %4; }")
        .arg(暖字, 暖底, 金边, 暖底悬停);
}

QString 栏按钮样式() {
    using namespace 颜色;
    // Selects QToolButton, so it has no effect on a QPushButton, although it shares its colours
    // with 小按钮样式.
    return QStringLiteral(
               "QToolButton { color: %1; font-size: 15px; font-weight: bold; background: %2;"
               " border: 2px solid %3; border-radius: 10px; padding: 4px; }"
               "QToolButton:hover { background: %4; }")
        .arg(暖字, 暖底, 金边, 暖底悬停);
}

QString 主按钮样式() {
    using namespace 颜色;
    return QStringLiteral(
               "QPushButton { color: %1; font-size: 22px; font-weight: bold; background: rgba(40, 30, 20, "
               "190);"
               " border: 2px solid %2; border-radius: 12px; }"
               "QPushButton:hover { background: rgba(90, 60, 30, 220); }")
        .arg(暖字, 亮金边);
}

QString 玻璃样式(const QString& 对象名) {
    using namespace 颜色;
    // Both rules apply to text boxes and check boxes inside the named widget; the widget itself
    // gets no background from them.
    return QStringLiteral(
               "#%1 QTextBrowser { background: %2; color: %3; border: 1px solid %4; border-radius: 4px; }"
               "#%1 QCheckBox { color: %3; }")
               .arg(对象名, 玻璃, 玻璃文字, 玻璃边框) +
           滚动条样式();
}

QString 弹窗样式(const QString& 对象名) {
    using namespace 颜色;
    // The named widget must be a QFrame for these rules to match. The title's rule names two
    // objects and is therefore more specific, so its 17px wins over the 15px of the other labels.
    return QStringLiteral(
               "QFrame#%1 { background: %2; border: 2px solid %3; border-radius: 8px; }"
               "QFrame#%1 QLabel { color: %4; background: transparent; font-size: 15px; }"
               "QFrame#%1 QLabel#标题标签 { font-size: 17px; font-weight: bold; }"
               "QFrame#%1 QPushButton { color: %4; background: %5; border: 1px solid %3; border-radius: 4px;"
               " padding: 6px 16px; font-size: 15px; }"
               "QFrame#%1 QPushButton:hover { background: %6; }"
               "QFrame#%1 QPushButton:disabled { color: %7; background: %8; }")
        .arg(对象名, 弹窗, 弹窗边框, 弹窗文字, 弹窗按钮, 弹窗按钮悬停, 按钮禁用文字, 弹窗按钮禁用);
}

}  // namespace 主题
