// Hiding the game window to the system tray.
#pragma once

class QWidget;

// Hides the window behind a tray icon whose click brings it back; false when there is no tray.
bool 隐藏到托盘(QWidget* 窗口);
