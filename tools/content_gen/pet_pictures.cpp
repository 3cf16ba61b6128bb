// A pet type is its creature's silhouette, filled with the type's colour and rimmed with light, on a
// dark medallion; a pet skill is its emblem on a tile of its grade's colour, auras with a ring of light.
#include "pet_pictures.h"

#include <QLinearGradient>
#include <map>
#include <string>

#include "paint_kit.h"
#include "templates.h"

namespace 灵宠图 {
namespace {
// A row of the pet table: 名 is matched against the record's name, 字形 is the UTF-8 glyph whose
// outline is used, and 色 drives the rim, body, border and glow alike.
struct 灵宠形 {
    const char* 名;
    const char* 字形;
    QColor 色;
    // False unless a row sets it: 寅拂衣 shares the glyph 🐅 with 黄小霸, and the flip and the colour
    // tell the two apart.
    bool 镜像 = false;
};
// The first row is also the fallback of 画灵宠 for a name not found here, so moving it changes the
// picture of unknown pets.
const 灵宠形 灵宠表[] = {
    {"月茸", "🐇", QColor(225, 225, 250)},      {"芽芽", "🌱", QColor(120, 210, 90)},
    {"黄小霸", "🐅", QColor(245, 170, 50)},     {"裂云牙", "🐺", QColor(140, 160, 210)},
    {"浪里红", "🐟", QColor(240, 80, 60)},      {"无肠君", "🦀", QColor(230, 110, 60)},
    {"乌刚鬣", "🐖", QColor(120, 105, 130)},    {"撼山儿", "🦍", QColor(170, 150, 120)},
    {"花点点", "🦌", QColor(240, 160, 190)}, {"寅拂衣", "🐅", QColor(245, 245, 255), true},
    {"敖剑霜", "🐉", QColor(150, 220, 250)},    {"夜孤愁", "🐈", QColor(170, 110, 230)},
};

// The glyph's shape alone, in one colour.
QImage 剪影(const QString& 字形, int 边, const QColor& 色, bool 镜像) {
    QImage 层 = 画具::新画布(边, 边);
    {
        // This painter must be gone before 层 is replaced by its mirrored copy, hence the inner
        // scope.
        QPainter q(&层);
        画具::画字形(q, QRectF(0, 0, 边, 边), 字形, 0.86);
    }
    if (镜像) 层 = 层.mirrored(true, false);
    QPainter q(&层);
    // SourceIn swaps the glyph's own colours for 色 but scales it by the alpha already there, so
    // soft edges survive and empty pixels stay empty.
    q.setCompositionMode(QPainter::CompositionMode_SourceIn);
    q.fillRect(层.rect(), 色);
    return 层;
}

void 画灵宠(const std::string& 名, const std::string& 路径) {
    if (名.empty() || 路径.empty()) return;
    const 灵宠形* 形 = &灵宠表[0];
    for (const auto& g : 灵宠表)
        if (名 == g.名) 形 = &g;
    constexpr int 边长 = 128, 身 = 100;
    QImage 图 = 画具::新画布(边长, 边长);
    QPainter p(&图);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 框(4, 4, 边长 - 8, 边长 - 8);
    QLinearGradient 底(框.topLeft(), 框.bottomLeft());
    底.setColorAt(0, 画具::混合(形->色, QColor(20, 18, 40), 0.55));
    底.setColorAt(1, QColor(14, 12, 26));
    p.setPen(QPen(画具::混合(形->色, Qt::white, 0.3), 4));
    p.setBrush(底);
    p.drawEllipse(框);
    画具::画光晕(p, 框.adjusted(10, 6, -10, -14), 形->色, 0.55);
    // A rim of light, then the body filled top light, bottom dark.
    const QImage 光 = 剪影(QString::fromUtf8(形->字形), 身, 画具::混合(形->色, Qt::white, 0.75), 形->镜像);
    // White is overwritten by the gradient below; an opaque colour here keeps the full alpha of
    // the glyph for that second SourceIn pass.
    QImage 体 = 剪影(QString::fromUtf8(形->字形), 身, Qt::white, 形->镜像);
    {
        QPainter q(&体);
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QLinearGradient g(0, 0, 0, 身);
        g.setColorAt(0, 画具::混合(形->色, Qt::white, 0.2));
        g.setColorAt(1, 画具::混合(形->色, Qt::black, 0.45));
        q.fillRect(体.rect(), g);
    }
    // The 100 px body leaves 14 px on each side of 128, and 2 px more push it down: (14, 16).
    const QPointF 位((边长 - 身) / 2.0, (边长 - 身) / 2.0 + 2);
    // Four copies shifted 2 px each way stick out from under the body drawn next, which leaves a 2
    // px rim.
    for (const QPointF d : {QPointF(-2, 0), QPointF(2, 0), QPointF(0, -2), QPointF(0, 2)})
        p.drawImage(位 + d, 光);
    p.drawImage(位, 体);
    p.end();
    画具::保存(图, 路径);
}

// Emblems of the pet skills, and the grade's colour of their tile.
const std::map<std::string, const char*> 技能字形 = {
    {"冰封", "❄️"},     {"烈焰", "🔥"},     {"雷击", "⚡"},           {"撕咬", "🦷"},
    {"不灭", "💖"},          {"固本", "💚"},     {"回春", "🌿"},           {"会心", "🎯"},
    {"疾风", "💨"},          {"金刚", "💎"},     {"铁甲", "⛓️"},      {"狂暴", "💢"},
    {"利爪", "🐾"},          {"灵壁", "🧱"},  {"凝神", "🧘"},        {"破甲", "🗡️"},
    {"神魂", "💥"},          {"风行光环", "🍃"}, {"锐眼光环", "👁️"}, {"守护光环", "🛡️"},
    {"战意光环", "⚔️"},
};
const std::map<std::string, int> 技能品质 = {{"低级", 2}, {"高级", 3}, {"特殊", 4}, {"主动", 5}};

void 画技能(const nlohmann::ordered_json& 记录) {
    const std::string 名 = 模板::文本(记录, "名称"), 路径 = 模板::文本(记录, "图标");
    if (名.empty() || 路径.empty()) return;
    auto 品 = 技能品质.find(模板::文本(记录, "品质"));
    // A grade missing from the table is drawn with the colour of grade 1.
    const QColor 品色 = 画具::品质颜色(品 != 技能品质.end() ? 品->second : 1);
    constexpr int 边长 = 80;
    QImage 图 = 画具::新画布(边长, 边长);
    QPainter p(&图);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 框(0, 0, 边长, 边长);
    画具::画底板(p, 框, 画具::混合(品色, QColor(30, 26, 40), 0.6), 品色);
    if (模板::整数(记录, "类型") == 2) {
        画具::画光晕(p, 框.adjusted(6, 6, -6, -6), 品色, 0.8);
        p.setPen(QPen(画具::混合(品色, Qt::white, 0.5), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(框.adjusted(11, 11, -11, -11));
    }
    auto it = 技能字形.find(名);
    // The insets leave a 52 px square centred 2 px above the middle; a skill without an emblem
    // gets the paw, the same one as 利爪.
    画具::画字形(p, 框.adjusted(14, 12, -14, -16), it != 技能字形.end() ? it->second : "🐾", 0.86);
    p.end();
    画具::保存(图, 路径);
}
}  // namespace

void 全部绘制() {
    for (const auto& 记录 : 模板::读取({"resources/cw"}))
        画灵宠(模板::文本(记录, "名称"), 模板::文本(记录, "图标"));
    for (const auto& 记录 : 模板::读取({"resources/cwjn"})) 画技能(记录);
}

}  // namespace 灵宠图
