// The two hover-zoom effects that buttons carry: a plain zoom, and a zoom that bounces back.
// The zoom grows the button around its centre; it never changes the layout around it.
#pragma once

class QAbstractButton;

struct 缩放设置 {
    double 目标缩放 = 1.1;  // effect 1's 常态缩放, effect 2's 目标缩放
    double 回弹时间 = 0.2;  // effect 2 only
};

void 添加按钮缩放(QAbstractButton* 按钮, 缩放设置 设置 = {});   // effect 1 (按钮缩放)
void 添加按钮缩放2(QAbstractButton* 按钮, 缩放设置 设置 = {});  // effect 2 (按钮缩放2)
