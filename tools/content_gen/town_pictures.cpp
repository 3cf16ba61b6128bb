// The town's figures: a glyph standing on a plinth, with a soft glow of its own colour behind it.
#include "town_pictures.h"

#include <QPainterPath>
#include <string>

#include "paint_kit.h"

namespace 城镇图 {

void 全部绘制() {
    const struct {
        const char* 名;
        const char* 字形;
        QColor 光;
    } 表[] = {{"土地庙", "⛩️", QColor(255, 170, 90)},  {"乞灵阁", "🏯", QColor(200, 140, 255)},
              {"仙坊", "🏮", QColor(255, 90, 80)},          {"成就", "🏆", QColor(255, 215, 60)},
              {"换装", "👘", QColor(120, 200, 255)},        {"铁匠铺", "⚒️", QColor(255, 140, 60)},
              {"炼丹炉", "⚗️", QColor(120, 255, 170)}, {"老马猴", "🐒", QColor(255, 220, 140)}};
    const int 边 = 240;
    for (const auto& 项 : 表) {
        QImage 图 = 画具::新画布(边, 边);
        QPainter p(&图);
        p.setRenderHint(QPainter::Antialiasing);
        画具::画光晕(p, QRectF(0, 0, 边, 边 - 30), 项.光, 0.8);
        // The plinth: a flat stone ellipse under the figure.
        QLinearGradient 石(0, 边 - 50, 0, 边 - 10);
        石.setColorAt(0, QColor(150, 140, 125));
        石.setColorAt(1, QColor(80, 72, 64));
        p.setPen(QPen(QColor(60, 52, 44), 2));
        p.setBrush(石);
        p.drawEllipse(QRectF(30, 边 - 52, 边 - 60, 40));
        画具::画字形(p, QRectF(36, 14, 边 - 72, 边 - 72), 项.字形, 0.9);
        p.end();
        画具::保存(图, std::string("resources/ui/npc/") + 项.名 + ".png");
    }
}

}  // namespace 城镇图
