// Opening web links and folders with the system's handlers.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Only http:// and https:// addresses with a host are web links; anything else is refused.
bool 是网页链接(std::string_view 地址);
bool 打开链接(const std::string& 地址);
// False when the folder does not exist.
bool 打开文件夹(const std::filesystem::path& 目录);
