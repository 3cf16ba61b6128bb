// Parsing and checking quorvel-sim's flags.
#include "sim/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/encounter_tables.h"
#include "battle/enemy_manager.h"

namespace {
template <class T>
bool 读数(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string 用法() {
    return "usage: quorvel-sim [options]\n"
           "Runs the game's battle loop headless at a fixed frame of 1/60 s and prints what happened.\n"
           "The game's data folder is found as the game finds it (QUORVEL_DATA_DIR overrides).\n"
           "\n"
           "  --minutes N        simulated minutes (default 60)\n"
           "  --seed S           random seed, a whole number (default 1); one seed, one output\n"
           "  --area ID          fight in wild area ID (default: area 1)\n"
           "  --dungeon ID       fight dungeon ID (1001, 1002), repeated without end, again after a defeat\n"
           "  --challenge ID     climb challenge ID (2001, 2002, 2003) from the save's current layer\n"
           "  --difficulty NAME  简单 (default), 普通, 困难, 噩梦 or 地狱\n"
           "  --level L          a new character at level L (1..140)\n"
           "  --save FILE        start from a copy of FILE (the file itself is never written)\n"
           "  --json             one JSON object instead of text\n"
           "  --help             this text\n"
           "\n"
           "An area, dungeon or challenge the character has not unlocked is fought all the same (with a\n"
           "note on stderr); a dungeon needs the spirit energy of one clear, else the exit status is 1.\n"
           "Text output is one key=value per line; the last line is wall_seconds=<seconds>.\n"
           "A bad flag or value prints an error and exits with status 2.\n";
}

解析结果 解析命令行(const std::vector<std::string>& 参数) {
    解析结果 r;
    auto& o = r.选项;
    int 目标数 = 0;
    for (std::size_t i = 0; i < 参数.size(); ++i) {
        const std::string& a = 参数[i];
        auto 值 = [&](std::string& out) {
            if (i + 1 >= 参数.size()) return false;
            out = 参数[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.帮助 = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--minutes") {
            if (!值(v) || !读数(v, o.分钟) || !std::isfinite(o.分钟) || o.分钟 <= 0 || o.分钟 > 1e6)
                return {o, "--minutes needs a number of minutes above 0 (at most 1000000)"};
        } else if (a == "--seed") {
            if (!值(v) || !读数(v, o.种子)) return {o, "--seed needs a whole number from 0 to 2^64-1"};
        } else if (a == "--area" || a == "--dungeon" || a == "--challenge") {
            if (!值(v) || !读数(v, o.编号)) return {o, a + " needs a whole-number id"};
            o.模式 = a == "--area" ? "野外" : a == "--dungeon" ? "副本" : "挑战";
            ++目标数;
        } else if (a == "--difficulty") {
            if (!值(v) || std::find(遭遇数值::难度列表.begin(), 遭遇数值::难度列表.end(), v) ==
                              遭遇数值::难度列表.end())
                return {o, "--difficulty needs one of 简单, 普通, 困难, 噩梦, 地狱"};
            o.难度 = v;
        } else if (a == "--level") {
            int L = 0;
            if (!值(v) || !读数(v, L) || L < 1 || L > 140) return {o, "--level needs a level from 1 to 140"};
            o.等级 = L;
        } else if (a == "--save") {
            if (!值(v) || v.empty()) return {o, "--save needs a file"};
            o.存档 = v;
        } else {
            return {o, "unknown flag: " + a};
        }
    }
    if (目标数 > 1) return {o, "give at most one of --area, --dungeon and --challenge"};
    if (o.模式 == "野外" && (o.编号 < 1 || o.编号 > 10)) return {o, "--area needs an area id from 1 to 10"};
    if (o.模式 == "副本" && !敌人管理器类::默认副本配置().contains(o.编号))
        return {o, "--dungeon needs a dungeon id (1001 or 1002)"};
    if (o.模式 == "挑战" && (o.编号 < 2001 || o.编号 > 2003))
        return {o, "--challenge needs 2001, 2002 or 2003"};
    return r;
}
