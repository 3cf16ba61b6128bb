// What the player is told about the save file beyond the log: a save that could not be written
// (a toast in the failure style and a message-log line with the reason) and a save that could not
// be read at start (a warning line naming where it was kept aside).
#pragma once

#include <string>

// 信息: the text the save service reports with 存档失败.
void 告知存档失败(const std::string& 信息);
// 保留路径: where the unreadable file now lies; empty when it could not be moved aside.
void 告知存档无法读取(const std::string& 保留路径);

// The reason behind a 存档失败 text in words a player understands: a failed write names what the
// system's error number means ("存档加密保存失败: 13" is a folder without write permission).
std::string 存档失败原因(const std::string& 信息);
