// Pictures of the game's data folder, with a generated icon in place of one that is missing.
#pragma once

#include <QPixmap>

#include <string>

// Loads "resources/ui/金币.png" and the like. A missing or unreadable file gives the fallback icon
// for the name (else the file's base name), with one warning per path.
QPixmap 加载图片(const std::string& 相对路径, const std::string& 名称 = "", int 边长 = 64);
bool 图片存在(const std::string& 相对路径);
// For a picture a record may lack: with a path as 加载图片; with none, no file is asked for and the
// fallback icon for the name stands in (no picture at all without a name either).
QPixmap 图片或替代图标(const std::string& 相对路径, const std::string& 名称, int 边长 = 64);

// A square of a colour taken from the name, with the name's first character in the middle.
QPixmap 替代图标(const std::string& 名称, int 边长 = 64);
