// An enemy picture is its family's creature on a medallion of the family's colour; bosses wear a
// gold ring and a crown, elites a silver ring. The player's portrait is the monkey of 花果山; the
// fate partners' portraits are their emblems on glowing medallions.
#include "creature_pictures.h"

#include <QRadialGradient>
#include <string>

#include "paint_kit.h"
#include "templates.h"

namespace 生灵图 {
namespace {
constexpr int 边长 = 128;

// One row of 族表: the word to look for in an enemy's name, and the emoji and medallion colour that
// go with it.
struct 族 {
    const char* 名中含;  // any of these words in the enemy's name
    const char* 字形;
    QColor 色;
};
// Searched in order; the first family whose word is in the name wins.
const 族 族表[] = {
    {"兔", "🐰", QColor(200, 170, 220)},        {"柏", "🌲", QColor(60, 140, 70)},
    {"樱", "🌸", QColor(230, 140, 180)},        {"树", "🌳", QColor(70, 130, 50)},
    {"山贼", "🥷", QColor(120, 90, 70)},     {"苍牙", "🐺", QColor(90, 110, 150)},
    {"墨狩", "🐺", QColor(50, 50, 80)},         {"夜媚", "🦊", QColor(120, 60, 130)},
    {"虾", "🦐", QColor(220, 90, 70)},       {"蟹", "🦀", QColor(200, 70, 50)},
    {"螯", "🦀", QColor(70, 150, 110)},      {"醉山", "🐗", QColor(140, 100, 70)},
    {"镇山", "🐗", QColor(110, 90, 80)},        {"冥牙", "🐗", QColor(80, 40, 60)},
    {"碎石角", "🦏", QColor(120, 120, 120)}, {"踏山蹄", "🐂", QColor(150, 90, 50)},
    {"大力王", "🐃", QColor(100, 50, 40)},      {"追风", "🐆", QColor(200, 170, 80)},
    {"踏云", "🐆", QColor(160, 180, 200)},      {"裂空", "🦅", QColor(90, 110, 170)},
    {"虎", "🐅", QColor(220, 140, 40)},         {"白额", "🐯", QColor(240, 230, 200)},
    {"亲卫", "🐟", QColor(60, 150, 200)},       {"内侍", "🐚", QColor(230, 190, 200)},
    {"龟", "🐢", QColor(80, 150, 90)},          {"龙王", "🐉", QColor(40, 120, 200)},
    {"僵尸", "🧟", QColor(90, 130, 90)},     {"冤魂", "👻", QColor(150, 160, 210)},
    {"牛头", "🐮", QColor(130, 60, 50)},        {"马面", "🐴", QColor(110, 70, 50)},
    {"判官", "👺", QColor(170, 30, 40)},
};

struct 伙伴 {
    const char* 名;
    const char* 字形;
    QColor 色;
};
const 伙伴 伙伴表[] = {
    {"风铃渡使", "🎐", QColor(120, 200, 220)},      {"锦鲤仙姬", "🎏", QColor(240, 110, 80)},
    {"九尾狐仙", "🦊", QColor(240, 160, 70)},    {"金狐执符", "📜", QColor(230, 190, 60)},
    {"紫霞仙子", "🌅", QColor(170, 100, 210)},      {"纸鸢灵使", "🪁", QColor(110, 180, 120)},
    {"月华织灵", "🌙", QColor(180, 190, 240)},      {"桃花仙使", "🌸", QColor(240, 150, 190)},
    {"云岫仙使", "☁️", QColor(170, 200, 230)}, {"狐月舞灵", "💃", QColor(150, 90, 170)},
    {"粉雪狐姬", "❄️", QColor(240, 200, 220)}, {"白骨妖姬", "💀", QColor(200, 200, 190)},
    {"嫦娥仙子", "🐇", QColor(220, 220, 250)},      {"女儿国主", "👸", QColor(220, 80, 110)},
    {"丝萝小仙", "🌿", QColor(100, 170, 80)},       {"雪耳灵鼠", "🐭", QColor(210, 210, 220)},
};

// Tests for the word anywhere in the name, row by row. A name holding both 虎 and 白额 gets the 虎 row
// because that one stands earlier, so a narrower word has to stand above any broader one it can
// share a name with. The result refers into the static table and stays valid.
const 族& 查族(const std::string& 名) {
    for (const auto& z : 族表)
        if (名.find(z.名中含) != std::string::npos) return z;
    // A name that matches no word is drawn as the first row, so putting another row on top also
    // changes the fallback picture.
    return 族表[0];
}

// 0 plain, 1 silver ring, 2 gold ring and crown.
void 画章(QImage& 图, const QString& 字形, const QColor& 色, int 等级, bool 晕) {
    // The painter lives only inside this function; it closes on return, which lets the callers
    // save the image straight afterwards.
    QPainter p(&图);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 框(4, 4, 边长 - 8, 边长 - 8);
    // The light centre sits 14 pixels above the middle, so the disc looks lit from above and
    // darkens towards its lower rim.
    QRadialGradient g(框.center() - QPointF(0, 14), 框.width() * 0.62);
    g.setColorAt(0, 画具::混合(色, Qt::white, 0.3));
    g.setColorAt(0.7, 画具::混合(色, QColor(20, 16, 28), 0.45));
    g.setColorAt(1, 画具::混合(色, QColor(10, 8, 14), 0.8));
    const QColor 环 = 等级 == 2   ? QColor(255, 200, 50)
                      : 等级 == 1 ? QColor(210, 220, 235)
                                  : QColor(60, 50, 50);
    // Any grade other than 0 gets the 6 pixel ring. The disc is inset by 4 pixels and half the pen
    // is 3, so the ring stays inside the canvas.
    p.setPen(QPen(环, 等级 ? 6 : 3));
    p.setBrush(g);
    p.drawEllipse(框);
    // The glow goes over the disc but under the emoji, so it brightens the ground without washing
    // out the creature.
    if (晕) 画具::画光晕(p, 框, 画具::混合(色, Qt::white, 0.6), 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // A flat shadow at the creature's feet, painted before the glyph so that the glyph stands on
    // it.
    p.drawEllipse(QRectF(30, 96, 68, 14));
    画具::画字形(p, QRectF(14, 14, 100, 96), 字形, 0.86);
    // Drawn last: the crown's box reaches down to 34 while the creature's starts at 14, so the
    // crown has to lie on top.
    if (等级 == 2) 画具::画字形(p, QRectF(44, 0, 40, 34), "👑", 0.9);
}

void 画敌人(const nlohmann::ordered_json& 记录) {
    const std::string 名 = 模板::文本(记录, "名字"), 路径 = 模板::文本(记录, "显示图标");
    // A record without a name has no family to look up, and one without a path has nowhere to be
    // saved; both are skipped.
    if (名.empty() || 路径.empty()) return;
    const auto& z = 查族(名);
    QImage 图 = 画具::新画布(边长, 边长);
    画章(图, z.字形, z.色, 模板::整数(记录, "类型"), false);
    画具::保存(图, 路径);
}
}  // namespace

void 全部绘制() {
    for (const auto& 记录 : 模板::读取({"resources/gw", "resources/gw/fb"})) 画敌人(记录);
    QImage 像 = 画具::新画布(边长, 边长);
    画章(像, "🐵", QColor(230, 170, 60), 0, true);
    画具::保存(像, "resources/js/hz/花果之星.png");
    for (const auto& b : 伙伴表) {
        QImage 图 = 画具::新画布(边长, 边长);
        画章(图, b.字形, b.色, 1, true);
        // The partner's name is also the file name, so editing 名 in the table moves the picture to
        // another path.
        画具::保存(图, std::string("resources/xy/") + b.名 + ".png");
    }
}

}  // namespace 生灵图
