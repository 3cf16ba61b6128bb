// The drawn shapes of the item pictures: staff, gem cut, pill, chest, talisman, crystal, jade disc,
// book. Each draws into a square frame with the given colours.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace 形状 {

void 棍(QPainter& p, const QRectF& 框, const QColor& 棍身, const QColor& 金箍, int 纹饰);
void 宝石(QPainter& p, const QRectF& 框, const QColor& 颜色, int 阶);
void 丹药(QPainter& p, const QRectF& 框, const QColor& 颜色);
void 宝箱(QPainter& p, const QRectF& 框, const QColor& 箱体, const QColor& 包边);
void 符(QPainter& p, const QRectF& 框, const QString& 字);
void 结晶(QPainter& p, const QRectF& 框, const QColor& 颜色);
void 玉(QPainter& p, const QRectF& 框, const QColor& 颜色);
void 书(QPainter& p, const QRectF& 框, const QColor& 封面, const QString& 字);

}  // namespace 形状
