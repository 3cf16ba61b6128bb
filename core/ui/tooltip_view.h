// The tooltip's view: a framed panel with the rich text, fitted to the size the node computed.
#pragma once

#include <string>

#include "engine/node.h"

class QWidget;
class LTooltip;

QWidget* 创建提示框视图(LTooltip& 提示框, QWidget* 父控件);
// The text's size in the tooltip font: natural when the width limit is 0, else wrapped at it.
二维 提示框文本尺寸(const std::string& 内容, double 宽度限制);
