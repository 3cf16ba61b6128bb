// The backdrop widget shared by the title screen and the main scene.
#include "core/ui/backdrop.h"

#include <QPainter>

#include "engine/qt/pictures.h"

背景画布::背景画布(QWidget* 父, const std::string& 图片路径, int 宽度, 替代画法 替代)
    : QWidget(父), _替代(std::move(替代)) {
    if (图片存在(图片路径)) _图 = 加载图片(图片路径, "", 宽度);
}

void 背景画布::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!_图.isNull())
        p.drawPixmap(rect(), _图);
    else if (_替代)
        _替代(p, rect());
}
