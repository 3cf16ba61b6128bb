// Every button of the game clicks when pressed: one application-wide hook that connects each
// button once, the first time it is polished, so buttons made at run time click too.
#pragma once

class QApplication;

void 安装按钮音效(QApplication& 应用);
