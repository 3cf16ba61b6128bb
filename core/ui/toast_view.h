// The toast's view: a panel in the style's colours that shows the text, fades with the toast and
// lets every click pass through.
#pragma once

#include <string>

class QWidget;
class L提示;

QWidget* 创建提示视图(L提示& 提示, QWidget* 父控件);
// The panel's width for a text in the toast font (text plus margins and border).
double 提示面板宽度(const std::string& 文字);
