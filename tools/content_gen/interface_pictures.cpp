// Every interface picture the game names by path, drawn from glyphs, shapes and landscapes.
#include "interface_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <string>
#include <vector>

#include "paint_kit.h"
#include "scenery.h"
#include "shapes.h"
#include "templates.h"

namespace 界面图 {
namespace {

// 名 is the file stem under resources/ui/, so it decides where the icon is found as well as what it
// is.
struct 图标项 {
    const char* 名;
    const char* 字形;
};

// Currencies and features, drawn at 96 pixels; the windows scale them down.
void 画功能图标() {
    const 图标项 表[] = {{"金币", "🪙"},   {"成就", "🏆"},      {"背包", "🎒"},       {"装备", "🛡️"},
                         {"技能", "📜"},      {"任务", "📋"},      {"地图", "🗺️"}, {"仙坊", "🏮"},
                         {"法宝", "🔮"},      {"强化", "🔨"},      {"幻化", "🎭"},       {"图鉴", "📖"},
                         {"战斗统计", "📊"},  {"丹炉", "⚗️"}, {"灵宠", "🐾"},       {"仙缘", "💞"},
                         {"设置", "⚙️"}, {"灵气", "🌀"}};
    const QRectF 框(0, 0, 96, 96);
    for (const auto& 项 : 表) {
        QImage 图 = 画具::新画布(96, 96);
        QPainter p(&图);
        画具::画字形(p, 框.adjusted(6, 6, -6, -6), 项.字形, 0.86);
        // The painter is ended before the image goes to 保存, so no painting is still open on it
        // when it is converted and written.
        p.end();
        画具::保存(图, std::string("resources/ui/") + 项.名 + ".png");
    }
    // Wraps the canvas, painter and saving for icons that are not a single emoji; 画法 is any
    // callable that paints on the given painter.
    auto 画 = [&](const char* 名, auto 画法) {
        QImage 图 = 画具::新画布(96, 96);
        QPainter p(&图);
        画法(p);
        p.end();
        画具::保存(图, std::string("resources/ui/") + 名 + ".png");
    };
    画("灵石", [&](QPainter& p) { 形状::结晶(p, 框, QColor(70, 190, 255)); });
    画("灵韵结晶", [&](QPainter& p) { 形状::结晶(p, 框, QColor(120, 210, 255)); });
    画("妖魂玉", [&](QPainter& p) { 形状::玉(p, 框, QColor(170, 90, 210)); });
    // Quest marks over the quest giver's head.
    const struct {
        const char* 名;
        const char* 字;
        QColor 色;
    } 标记[] = {{"可接取", "!", QColor(255, 210, 40)},
                {"可提交", "?", QColor(255, 210, 40)},
                {"进行中", "?", QColor(190, 190, 190)}};
    // The two question marks differ only in colour: gold for 可提交, grey for 进行中.
    for (const auto& m : 标记) 画(m.名, [&](QPainter& p) { 画具::画汉字(p, 框, m.字, m.色, 0.9); });
}

// Short form of the QColor constructor that keeps the colour tables below readable; alpha is
// opaque unless given.
QColor 色(int r, int g, int b, int a = 255) {
    return QColor(r, g, b, a);
}

// A challenge's cell shows its picture alone, so its picture carries the name, in a band beneath
// the scene rather than over it.
struct 地图项 {
    // Also the file stem under resources/ui/map/, and the text of the name band when 写名 is set.
    const char* 名;
    const char* 字形;
    山水参数 景;
    bool 写名 = false;
};

void 画地图() {
    // Builds one landscape from sky top, sky bottom, far hills, near hills and seed, in that
    // order. Fields not set here keep the defaults of 山水参数. The fixed seeds give each map its own
    // value. 日月 is passed as false for the two undersea maps and the locked one.
    const auto 景 = [](QColor 顶, QColor 底, QColor 远, QColor 近, std::uint32_t 种子, bool 日月 = true) {
        山水参数 s;
        s.天顶 = 顶;
        s.天底 = 底;
        s.远山 = 远;
        s.近山 = 近;
        s.种子 = 种子;
        s.日月 = 日月;
        s.云数 = 2;
        return s;
    };
    const std::vector<地图项> 表 = {
        {"花果前山", "🍑", 景(色(120, 190, 240), 色(230, 240, 220), 色(150, 190, 150), 色(60, 130, 60), 11)},
        {"花果密林", "🌲", 景(色(100, 170, 150), 色(200, 230, 200), 色(90, 150, 100), 色(30, 80, 40), 12)},
        {"聚龙岭", "⛰️", 景(色(140, 170, 210), 色(230, 220, 200), 色(150, 150, 160), 色(90, 80, 70), 13)},
        {"幽狼涧", "🐺", 景(色(20, 25, 60), 色(70, 70, 110), 色(60, 60, 90), 色(20, 20, 40), 14)},
        {"东海入口", "🌊", 景(色(90, 170, 230), 色(200, 230, 250), 色(120, 170, 210), 色(30, 100, 160), 15)},
        {"东海深处", "🐚", 景(色(10, 40, 90), 色(30, 110, 150), 色(30, 90, 130), 色(10, 50, 80), 16, false)},
        {"封豨岭", "🐗", 景(色(200, 150, 100), 色(240, 210, 170), 色(160, 120, 90), 色(100, 70, 50), 17)},
        {"撼山谷", "🪨", 景(色(170, 120, 90), 色(230, 190, 150), 色(140, 100, 80), 色(80, 50, 40), 18)},
        {"碎风崖", "🌪️",
         景(色(150, 170, 190), 色(220, 225, 230), 色(130, 140, 150), 色(70, 80, 90), 19)},
        {"虎啸林", "🐅", 景(色(230, 150, 70), 色(250, 210, 150), 色(170, 110, 60), 色(90, 60, 30), 20)},
        {"东海龙宫", "🏯",
         景(色(10, 60, 120), 色(40, 150, 190), 色(40, 110, 150), 色(10, 60, 100), 21, false)},
        {"幽冥地府", "👹", 景(色(40, 0, 10), 色(120, 30, 30), 色(80, 20, 30), 色(30, 5, 10), 22)},
        {"万妖冢", "🪦", 景(色(50, 40, 70), 色(120, 100, 120), 色(80, 70, 90), 色(40, 30, 50), 23), true},
        {"锁妖塔", "🗼", 景(色(60, 30, 80), 色(180, 110, 140), 色(100, 60, 110), 色(40, 20, 50), 24), true},
        {"挑战未开放", "🔒",
         景(色(70, 70, 70), 色(140, 140, 140), 色(100, 100, 100), 色(60, 60, 60), 25, false), true},
    };
    const int 宽 = 200, 高 = 120;
    for (const auto& 项 : 表) {
        QImage 图 = 画具::新画布(宽, 高);
        QPainter p(&图);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath 圆角;
        圆角.addRoundedRect(QRectF(0, 0, 宽, 高), 14, 14);
        // The clip comes before the landscape so that the corners outside the rounded frame stay
        // transparent.
        p.setClipPath(圆角);
        // The band takes its height from the scene. With a name the scene is 120 - 36 = 84 high
        // and the emoji box spans 8 to 76; without one the scene keeps all 120 and the box spans
        // 26 to 94.
        const double 名带 = 项.写名 ? 36 : 0;
        const QRectF 景框(0, 0, 宽, 高 - 名带);
        画山水(p, 景框, 项.景);
        画具::画字形(p, QRectF(景框.center() - QPointF(34, 34), QSizeF(68, 68)), 项.字形, 0.86);
        if (项.写名) {
            const QRectF 带(0, 高 - 名带, 宽, 名带);
            p.fillRect(带, QColor(28, 22, 34));
            p.fillRect(QRectF(0, 带.top(), 宽, 2), QColor(200, 160, 90));
            // The locked picture shows the shorter 未开放 while its file keeps the full name. The
            // std::string makes this a comparison of text; two const char* would compare
            // addresses.
            画具::画汉字(p, 带.adjusted(0, 2, 0, 0), 项.名 == std::string("挑战未开放") ? "未开放" : 项.名,
                         QColor(255, 235, 190), 0.75);
        }
        // The clip is lifted so that it does not trim the frame's stroke. The frame is inset by
        // half its 3 pixel pen, which puts its outer edge on the border of the image.
        p.setClipping(false);
        p.setPen(QPen(QColor(200, 160, 90), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(1.5, 1.5, 宽 - 3, 高 - 3), 13, 13);
        p.end();
        画具::保存(图, std::string("resources/ui/map/") + 项.名 + ".png");
    }
}

// White digits with a dark rim: the floating numbers tint them by hit kind.
void 画数字() {
    // Every digit has the same 24 by 32 cell, and 画汉字 centres the ink of each one, so a narrow 1
    // stands in the middle of its cell.
    for (int d = 0; d <= 9; ++d) {
        QImage 图 = 画具::新画布(24, 32);
        QPainter p(&图);
        画具::画汉字(p, QRectF(0, 0, 24, 32), QString::number(d), Qt::white, 0.95);
        p.end();
        画具::保存(图, "resources/font/" + std::to_string(d) + ".png");
    }
}

// Battle statuses that the skills put on enemies, on round badges.
void 画状态() {
    const struct {
        const char* 名;
        const char* 字形;
        QColor 底;
    } 表[] = {{"眩晕", "💫", 色(90, 80, 160)},
              {"流血", "🩸", 色(140, 20, 30)},
              {"战意", "🔥", 色(170, 80, 20)},
              {"破甲", "🛡️", 色(80, 80, 90)},
              {"重压", "🪨", 色(90, 70, 50)}};
    for (const auto& 项 : 表) {
        QImage 图 = 画具::新画布(64, 64);
        QPainter p(&图);
        p.setRenderHint(QPainter::Antialiasing);
        // The rim is the badge's own colour mixed 40% towards white, so a new row needs only its
        // ground colour.
        p.setPen(QPen(画具::混合(项.底, Qt::white, 0.4), 3));
        p.setBrush(项.底);
        p.drawEllipse(QRectF(2, 2, 60, 60));
        画具::画字形(p, QRectF(10, 10, 44, 44), 项.字形, 0.9);
        // A broken guard is shown as the shield with a red stroke across it; the stroke follows
        // the glyph so that it lies on top.
        if (项.名 == std::string("破甲")) {
            p.setPen(QPen(QColor(255, 60, 60), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(20, 16), QPointF(44, 48));
        }
        p.end();
        画具::保存(图, std::string("resources/zt/") + 项.名 + ".png");
    }
}

// Draws one icon for each skill record that has a path. The table supplies emoji and colour by the
// skill's exact name; a skill that is not in it still gets an icon, crossed swords on grey, so new
// skills need no change here.
void 画技能() {
    const struct {
        const char* 名;
        const char* 字形;
        QColor 底;
    } 表[] = {{"破天一棍", "💥", 色(180, 60, 30)},        {"横扫千军", "🌀", 色(40, 110, 170)},
              {"灵蛇出洞", "🐍", 色(40, 140, 70)},        {"力劈华山", "⛰️", 色(120, 90, 60)},
              {"风卷残云", "🌪️", 色(90, 150, 170)}, {"蛟龙出海", "🐲", 色(30, 90, 150)},
              {"泰山压顶", "🗻", 色(110, 80, 120)},       {"裂地擎天", "🌋", 色(170, 50, 20)}};
    for (const auto& 记录 : 模板::读取({"resources/jn"})) {
        const std::string 名 = 模板::文本(记录, "名字"), 路径 = 模板::文本(记录, "图标");
        // Only the path is required here. A record without a name matches no row and takes the
        // default look.
        if (路径.empty()) continue;
        const char* 字形 = "⚔️";
        QColor 底 = 色(90, 90, 90);
        for (const auto& 项 : 表)
            if (名 == 项.名) 字形 = 项.字形, 底 = 项.底;
        QImage 图 = 画具::新画布(80, 80);
        QPainter p(&图);
        画具::画底板(p, QRectF(0, 0, 80, 80), 底, QColor(230, 190, 100));
        // The box is 60 pixels wide and high but starts at 8 from the top, so the emoji sits 2
        // pixels above the middle of the plate.
        画具::画字形(p, QRectF(10, 8, 60, 60), 字形, 0.86);
        p.end();
        画具::保存(图, 路径);
    }
}

// Shimmer strips that the item cell slides over the cells of high qualities, and the rainbow of the
// 仙器 item names (left to right).
void 画流光() {
    const struct {
        const char* 名;
        QColor 色;
    } 表[] = {{"传说流光材质", 色(255, 200, 60)},
              {"神话流光材质", 色(255, 80, 60)},
              {"仙器流光材质", 色(230, 110, 255)}};
    for (const auto& 项 : 表) {
        QImage 图 = 画具::新画布(128, 128);
        QPainter p(&图);
        // The gradient runs from the bottom left to the top right corner, so the bright stripe
        // lies across it, from top left to bottom right.
        QLinearGradient g(0, 128, 128, 0);
        QColor 透 = 项.色, 中 = 画具::混合(项.色, Qt::white, 0.5);
        // Both outer stops carry the strip's own colour at alpha 0, and only the middle one is
        // visible, at alpha 150. Everything before 0.35 and after 0.65 is therefore fully
        // transparent, and the cell beneath shows through.
        透.setAlpha(0);
        中.setAlpha(150);
        g.setColorAt(0.35, 透);
        g.setColorAt(0.5, 中);
        g.setColorAt(0.65, 透);
        p.fillRect(图.rect(), g);
        p.end();
        画具::保存(图, std::string("resources/ui/") + 项.名 + ".png");
    }
    QImage 虹 = 画具::新画布(256, 32);
    QPainter p(&虹);
    QLinearGradient g(0, 0, 256, 0);
    // Seven stops for six colours: the last repeats the first, so copies laid side by side join
    // without a visible seam.
    const QColor 色环[] = {色(255, 80, 80),  色(255, 190, 60),  色(250, 250, 90), 色(90, 230, 120),
                           色(80, 180, 255), 色(170, 110, 255), 色(255, 80, 80)};
    // Dividing by 6.0 places the stops evenly from 0 to 1; an integer 6 would put the first six at
    // 0.
    for (int i = 0; i < 7; ++i) g.setColorAt(i / 6.0, 色环[i]);
    p.fillRect(虹.rect(), g);
    p.end();
    画具::保存(虹, "resources/ui/彩虹流光_从左到右.png");
}

void 画杂项() {
    QImage 默认 = 画具::新画布(80, 80);
    {
        // The inner block ends the painter before the image is saved; the other pictures of this
        // function and the backdrops do the same.
        QPainter p(&默认);
        画具::画底板(p, QRectF(0, 0, 80, 80), 色(70, 70, 80), 色(150, 150, 160));
        画具::画汉字(p, QRectF(0, 0, 80, 80), "?", 色(220, 220, 230), 0.7);
    }
    画具::保存(默认, "resources/items/默认图标.png");
    // The back of a face-down card.
    QImage 牌背 = 画具::新画布(80, 110);
    {
        QPainter p(&牌背);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 80, 110);
        g.setColorAt(0, 色(110, 50, 150));
        g.setColorAt(1, 色(50, 20, 80));
        p.setPen(QPen(色(230, 190, 90), 3));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(2, 2, 76, 106), 10, 10);
        p.setPen(QPen(色(230, 190, 90, 160), 1.5));
        // A thinner, half transparent second frame, 7 pixels inside the first one.
        p.drawRoundedRect(QRectF(9, 9, 62, 92), 6, 6);
        画具::画字形(p, QRectF(16, 31, 48, 48), "🔮", 0.9);
    }
    画具::保存(牌背, "resources/tb/法宝盒子.png");
}

// The single source of the title landscape: 画背景 paints the still from it and 标题山水 hands it out for
// the video. A change here alters both, and the two pictures have to be generated again together
// to match.
山水参数 标题景() {
    山水参数 s;
    s.天顶 = 色(28, 30, 70);
    s.天底 = 色(240, 160, 110);
    s.远山 = 色(150, 110, 130);
    s.近山 = 色(30, 25, 40);
    s.山层 = 5;
    s.山高 = 0.55;
    s.种子 = 3;
    s.云数 = 8;
    s.云色 = 色(255, 225, 210, 120);
    s.日月色 = 色(255, 220, 160);
    return s;
}

// Draws a house whose measures are all fractions of 宽, standing on the line 地面 with x as the left
// edge. With x 120, 地面 670 and 宽 260 the wall is 143 high and its top lies at 527; the roof peaks
// near 444 and spans about 99 to 401, overhanging x and x + 宽 by 8% of the width on each side.
void 画楼阁(QPainter& p, double x, double 地面, double 宽, const QColor& 墙, const QColor& 顶) {
    const double 高 = 宽 * 0.55;
    p.setPen(Qt::NoPen);
    p.setBrush(墙);
    p.drawRect(QRectF(x + 宽 * 0.12, 地面 - 高, 宽 * 0.76, 高));
    p.setBrush(QColor(60, 30, 20));
    // The door is centred: it starts at 0.42 of the width and is 0.16 wide, which puts its middle
    // at 0.5.
    p.drawRect(QRectF(x + 宽 * 0.42, 地面 - 高 * 0.6, 宽 * 0.16, 高 * 0.6));
    QPainterPath 檐;
    檐.moveTo(x - 宽 * 0.08, 地面 - 高 - 宽 * 0.02);
    // The control point lies low, near the eaves, so the roof sweeps up slowly and then steeply to
    // the peak; the next curve mirrors it about the middle.
    檐.quadTo(x + 宽 * 0.2, 地面 - 高 - 宽 * 0.06, x + 宽 * 0.5, 地面 - 高 - 宽 * 0.32);
    檐.quadTo(x + 宽 * 0.8, 地面 - 高 - 宽 * 0.06, x + 宽 * 1.08, 地面 - 高 - 宽 * 0.02);
    檐.lineTo(x + 宽 * 0.88, 地面 - 高 + 宽 * 0.04);
    檐.lineTo(x + 宽 * 0.12, 地面 - 高 + 宽 * 0.04);
    檐.closeSubpath();
    p.setBrush(顶);
    p.drawPath(檐);
}

void 画背景() {
    const QRectF 全(0, 0, 1600, 900);
    // Created without 新画布, so its pixels start uninitialised; the painting has to cover the whole
    // canvas, and the landscape is therefore given the full rectangle.
    QImage 标题(1600, 900, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&标题);
        画山水(p, 全, 标题景());
    }
    画具::保存(标题, "resources/ui/开始背景.png");

    QImage 小镇(1600, 900, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&小镇);
        p.setRenderHint(QPainter::Antialiasing);
        山水参数 s;
        s.天顶 = 色(110, 170, 225);
        s.天底 = 色(235, 235, 215);
        s.远山 = 色(160, 185, 190);
        s.近山 = 色(80, 120, 80);
        s.山层 = 4;
        s.山高 = 0.55;
        s.种子 = 9;
        s.日月色 = 色(255, 250, 225);
        画山水(p, 全, s);
        // Ground, a road and the houses of the town.
        QLinearGradient 地(0, 640, 0, 900);
        地.setColorAt(0, 色(150, 170, 100));
        地.setColorAt(1, 色(90, 110, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(地);
        p.drawRect(QRectF(0, 660, 1600, 240));
        QPainterPath 路;
        // The road widens from 200 pixels at the horizon to 700 at the bottom edge, which gives
        // the scene its depth.
        路.moveTo(700, 660);
        路.lineTo(900, 660);
        路.lineTo(1150, 900);
        路.lineTo(450, 900);
        路.closeSubpath();
        p.setBrush(色(200, 180, 140));
        p.drawPath(路);
        // The two large houses stand at 670 near the sides, the two small ones at 664, closer to
        // the horizon at 660, so they look further away. All four follow the ground and the road
        // so that they stand in front of them.
        画楼阁(p, 120, 670, 260, 色(190, 70, 50), 色(60, 60, 70));
        画楼阁(p, 1230, 670, 280, 色(180, 80, 60), 色(50, 60, 80));
        画楼阁(p, 520, 664, 150, 色(200, 160, 110), 色(70, 50, 40));
        画楼阁(p, 960, 664, 140, 色(200, 150, 100), 色(70, 50, 40));
    }
    画具::保存(小镇, "resources/ui/主场景背景.png");
}
}  // namespace

void 全部绘制() {
    // 保存 resolves every path against 画具::数据目录, so that folder has to be set before this function
    // is called.
    画功能图标();
    画地图();
    画数字();
    画状态();
    画技能();
    画流光();
    画杂项();
    画背景();
}

// The title video's frames use the same landscape as the title backdrop.
山水参数 标题山水() {
    // 标题景 is local to this source; this function is how other sources reach it.
    return 标题景();
}

}  // namespace 界面图
