// The floating number's digits, layout, shake, rise and fade.
#include "battle/ui/floating_number.h"

#include <QFont>
#include <QPainter>
#include <QVariantAnimation>

#include <unordered_map>
#include <vector>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/qt/pictures.h"

namespace 飘字 {

// Turns a damage value into a row of tinted digit pictures that shakes, rises and fades. The
// constructor takes the digits from a cache keyed by colour and hit kind, measures the row, places
// the widget with room for the whole rise and starts the animation. Its value sets the progress
// from which painting derives position and opacity. The widgets hold only pointers to the cached
// pictures, so cache entries must stay in place.
double 缩放(int 伤害类型) {
    return 伤害类型 == 2 ? 2.0 : 伤害类型 == 1 ? 1.5 : 1.0;
}

double 抖动偏移(int 伤害类型, double 秒) {
    struct 帧 {
        double 时刻, 偏移;
    };
    static const std::vector<帧> 暴击 = {{0, 0}, {0.04, 8}, {0.08, -6}, {0.11, 0}};
    static const std::vector<帧> 双暴 = {{0, 0}, {0.04, 12}, {0.08, -10}, {0.12, 6}, {0.16, -4}, {0.19, 0}};
    if (伤害类型 != 1 && 伤害类型 != 2) return 0;
    const auto& 表 = 伤害类型 == 2 ? 双暴 : 暴击;
    // Finds the first key frame not yet passed and interpolates from the one before it. For kind 1
    // at 0.06 s, u is 0.5 between 8 and -6, so the offset is 1. Past the last frame the result is
    // 0.
    for (std::size_t i = 1; i < 表.size(); ++i) {
        if (秒 > 表[i].时刻) continue;
        double u = (秒 - 表[i - 1].时刻) / (表[i].时刻 - 表[i - 1].时刻);
        return 表[i - 1].偏移 + (表[i].偏移 - 表[i - 1].偏移) * std::max(u, 0.0);
    }
    return 0;
}

namespace {

QPixmap 画出数字(int d) {
    QPixmap 图(20, 28);
    图.fill(Qt::transparent);
    QPainter p(&图);
    QFont 字体;
    字体.setPixelSize(26);
    字体.setBold(true);
    p.setFont(字体);
    p.setPen(Qt::white);
    p.drawText(图.rect(), Qt::AlignCenter, QString::number(d));
    return 图;
}

// Digits tinted with the colour (white leaves them as they are) and scaled for the hit kind.
const std::array<QPixmap, 10>& 着色数字(std::uint32_t 颜色, int 类型) {
    static std::unordered_map<std::uint64_t, std::array<QPixmap, 10>> 缓存;
    // The low two bits hold the kind and the colour sits above them, so kinds 0 to 3 cannot
    // collide.
    auto 键 = (static_cast<std::uint64_t>(颜色) << 2) | static_cast<std::uint64_t>(类型 & 3);
    if (auto it = 缓存.find(键); it != 缓存.end()) return it->second;
    // An unordered_map keeps its elements in place when it rehashes, so the returned reference and
    // the pointers taken from it stay valid as entries are added.
    auto& 结果 = 缓存[键];
    double s = 缩放(类型);
    for (int d = 0; d < 10; ++d) {
        const QPixmap& 原 = 数字图片()[static_cast<std::size_t>(d)];
        QPixmap 图 = 原.scaled(qRound(原.width() * s), qRound(原.height() * s), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
        if ((颜色 & 0xFFFFFF) != 0xFFFFFF) {
            QPainter p(&图);
            // SourceIn takes the new colour but keeps the opacity of the digit already there, so
            // its shape and soft edges survive.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(图.rect(), QColor::fromRgb(颜色 & 0xFFFFFF));
        }
        结果[static_cast<std::size_t>(d)] = 图;
    }
    return 结果;
}

}  // namespace

const std::array<QPixmap, 10>& 数字图片() {
    static const std::array<QPixmap, 10> 图 = [] {
        std::array<QPixmap, 10> r;
        for (int d = 0; d < 10; ++d) {
            auto 路径 = 格式("resources/font/%d.png", d);
            if (图片存在(路径)) r[static_cast<std::size_t>(d)] = 加载图片(路径);
            if (r[static_cast<std::size_t>(d)].isNull()) {
                日志::警告("无法加载数字图片: " + 路径);
                r[static_cast<std::size_t>(d)] = 画出数字(d);
            }
        }
        return r;
    }();
    return 图;
}

}  // namespace 飘字

namespace {
constexpr double 抖动余量 = 14;
}

飘字视图::飘字视图(const 飘字请求& 请求, QPointF 锚点, QWidget* 父控件)
    : QWidget(父控件), _数字(std::to_string(请求.数值 < 0 ? 0 : 请求.数值)), _类型(请求.伤害类型) {
    setObjectName("飘字");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    _缩放 = 飘字::缩放(_类型);
    const auto& 图 = 飘字::着色数字(请求.颜色, _类型);
    for (char c : _数字) {
        const QPixmap& p = 图[static_cast<std::size_t>(c - '0')];
        _宽度 += p.width() + 飘字::数字间距;
        _高度 = std::max(_高度, static_cast<double>(p.height()));
    }
    for (int d = 0; d < 10; ++d) _图[static_cast<std::size_t>(d)] = &图[static_cast<std::size_t>(d)];
    // _宽度 counts one 4 px gap after the last digit; half of that is the 2 taken off here, which
    // centres the visible digits.
    _起点 = 锚点 + QPointF(请求.位置偏移.x, 请求.位置偏移.y) - QPointF(_宽度 / 2 - 2, 0);
    // 飘起距离 is -50, so the widget begins 50 px above the start and is 50 px taller than the digits.
    // The 14 px margin at each side covers the largest shake of 12.
    setGeometry(qRound(_起点.x() - 抖动余量), qRound(_起点.y() + 飘字::飘起距离),
                qRound(_宽度 + 2 * 抖动余量), qRound(_高度 - 飘字::飘起距离));

    _动画 = new QVariantAnimation(this);
    _动画->setStartValue(0.0);
    _动画->setEndValue(飘字::生存时间);
    _动画->setDuration(qRound(飘字::生存时间 * 1000));
    QObject::connect(_动画, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& v) { 设置进度(v.toDouble()); });
    QObject::connect(_动画, &QVariantAnimation::finished, this, &QObject::deleteLater);
    _动画->start();
    show();
    raise();
}

void 飘字视图::设置进度(double 秒) {
    _进度 = std::clamp(秒 / 飘字::生存时间, 0.0, 1.0);
    update();
}

QPointF 飘字视图::当前位置() const {
    return _起点 + QPointF(飘字::抖动偏移(_类型, _进度 * 飘字::生存时间), 飘字::飘起距离 * _进度);
}

void 飘字视图::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(不透明度());
    QPointF 原点 = 当前位置() - QPointF(geometry().topLeft());
    double x = 0;
    for (char c : _数字) {
        const QPixmap& 图 = *_图[static_cast<std::size_t>(c - '0')];
        p.drawPixmap(QPointF(原点.x() + x, 原点.y() + (_高度 - 图.height()) / 2), 图);
        x += 图.width() + 飘字::数字间距;
    }
}
