// The game's one look, used by every view: named colours (CSS texts for style sheets, 主题::颜色),
// the item quality colours (品质颜色), fonts (字体) and the standard style sheets: the opaque
// window frame (窗口样式, which 创建窗口框架 applies) with its scroll bars (滚动条样式), buttons (按钮样式,
// 小按钮样式, 栏按钮样式, 主按钮样式), labels (文字样式), and the dark glass over the town (玻璃样式). A
// window built on 创建窗口框架 (core/ui/window_frame.h) needs nothing else from here; a view that draws
// something of its own takes its colours from 主题::颜色 rather than writing new ones.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace 主题 {

namespace 颜色 {
// Around the canvas, where the window is wider or taller than 16:9.
inline constexpr const char* 画布外 = "#000000";
// Window frames: opaque panel, border, title, body text, headings and quiet hints.
inline constexpr const char* 面板 = "#1C2430";
inline constexpr const char* 面板边框 = "#8FA3A0";
inline constexpr const char* 标题 = "#FFD700";
inline constexpr const char* 正文 = "#E8E2D0";
inline constexpr const char* 小节标题 = "#9FC5E8";
inline constexpr const char* 提示文字 = "#AAAAAA";
inline constexpr const char* 白 = "#FFFFFF";
// Standard buttons inside frames and dialogs.
inline constexpr const char* 按钮 = "#3A4A5C";
inline constexpr const char* 按钮悬停 = "#4A5E74";
inline constexpr const char* 按钮边框 = "#6E8296";
inline constexpr const char* 按钮文字 = "#F0E6C8";
inline constexpr const char* 按钮选中 = "#2E6B6B";
inline constexpr const char* 按钮选中边框 = "#7FD1C8";
inline constexpr const char* 按钮禁用文字 = "#8A9A9F";
// The warm buttons that sit on the town and the title screen (bar, small buttons, title buttons).
inline constexpr const char* 暖字 = "#FFE9B0";
inline constexpr const char* 暖底 = "rgba(30, 26, 22, 200)";
inline constexpr const char* 暖底悬停 = "rgba(80, 60, 36, 230)";
inline constexpr const char* 金边 = "#B8955A";
inline constexpr const char* 亮金边 = "#C9A45C";
// Panels over the town: the message window's glass, the resource display, inner boxes.
inline constexpr const char* 玻璃 = "rgba(16, 18, 26, 200)";
inline constexpr const char* 玻璃边框 = "rgba(200, 180, 120, 150)";
inline constexpr const char* 玻璃文字 = "#E8E8F0";
inline constexpr const char* 深底 = "rgba(20, 18, 16, 180)";
inline constexpr const char* 内框 = "rgba(255, 255, 255, 14)";
inline constexpr const char* 文本框底 = "rgba(12, 18, 26, 200)";
inline constexpr const char* 文本框边框 = "#4A5A6A";
// Links and the message colours of warnings and failures.
inline constexpr const char* 链接 = "#81D4FA";
inline constexpr const char* 警告 = "#FFA726";
inline constexpr const char* 错误 = "#FF5252";
// The confirm dialog.
inline constexpr const char* 弹窗 = "#2A424C";
inline constexpr const char* 弹窗边框 = "#B6C7B1";
inline constexpr const char* 弹窗文字 = "#ECEFF1";
inline constexpr const char* 弹窗按钮 = "#35535E";
inline constexpr const char* 弹窗按钮悬停 = "#43687A";
inline constexpr const char* 弹窗按钮禁用 = "#2B4048";
}  // namespace 颜色

// The item quality colours (0 unknown, 1 普通 … 6 仙器); an unknown quality takes the colour of 1.
QColor 品质颜色(int 品质);

// The game's font at a pixel size.
QFont 字体(int 像素, bool 粗体 = false);

// "color: …; font-size: …px;" (and bold): for a label that differs from its window's text.
QString 文字样式(const char* 颜色, int 像素 = 0, bool 粗体 = false);

// The scroll bars' width: a scroll area that must not scroll sideways leaves this much beside its
// content.
inline constexpr int 滚动条宽 = 10;

// The opaque window frame for the widget of that object name, with its labels, buttons, lists,
// text boxes and scroll bars: the look of every window of the main scene.
QString 窗口样式(const QString& 对象名);
// A standard button inside a window or dialog (checkable buttons show their checked state).
QString 按钮样式();
// A small warm button on the town: the information panel's, the dialogue's close, the status bar's.
QString 小按钮样式();
// The button bar's large buttons (icon over text).
QString 栏按钮样式();
// The title screen's three buttons.
QString 主按钮样式();
// Slim dark scroll bars without arrows, shown by the frame and the glass: a handle on a dark track.
QString 滚动条样式();
// A dark glass panel over the town for the widget of that object name (the message window).
QString 玻璃样式(const QString& 对象名);
// The confirm dialog's opaque panel for the widget of that object name.
QString 弹窗样式(const QString& 对象名);

}  // namespace 主题
