// The command line of quorvel-sim: its flags, their defaults and checks, and the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct 模拟选项 {
    double 分钟 = 60;
    std::uint64_t 种子 = 1;
    std::string 模式 = "野外";  // "野外", "副本" or "挑战"
    int 编号 = 1;               // area, dungeon or challenge id
    std::string 难度 = "简单";
    std::optional<int> 等级;
    std::string 存档;  // "" = a fresh game
    bool json = false;
    bool 帮助 = false;
};

struct 解析结果 {
    模拟选项 选项;
    std::string 错误;  // "" when the line was good
};

解析结果 解析命令行(const std::vector<std::string>& 参数);
std::string 用法();
