// The status icon's picture, text and tooltip.
#include "character/status_icon.h"

#include "core/tooltip.h"

状态图标::状态图标(std::string 名称) : 控件(std::move(名称)) {
    设置尺寸({宽度, 高度});
    创建子节点<控件>("图标")->设置尺寸({宽度, 宽度});
    auto* 标签 = 创建子节点<控件>("数值标签");
    标签->设置位置({0, 宽度});
    标签->设置尺寸({宽度, 高度 - 宽度});
}

void 状态图标::设置(const std::string& 图标纹理, const std::string& 显示文本, const std::string& 描述) {
    _图标路径 = 图标纹理;
    获取子节点("图标")->设置可见(!图标纹理.empty());
    _显示文本 = 显示文本;
    if (!描述.empty()) tooltip_content = 描述;
    内容变化();
}

void 状态图标::更新文本(const std::string& 显示文本) {
    if (_显示文本 == 显示文本) return;
    _显示文本 = 显示文本;
    内容变化();
}

void 状态图标::_on_mouse_entered() {
    if (!tooltip_content.empty()) _提示.显示(tooltip_content);
}

void 状态图标::设置提示内容(const std::string& 内容) {
    if (tooltip_content == 内容) return;
    tooltip_content = 内容;
    auto* t = _提示.提示();
    if (!t) return;
    // A tooltip still on its way is asked again: an update would call off its showing.
    if (t->可见())
        t->更新内容(内容);
    else
        _提示.显示(内容);
}
