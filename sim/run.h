// One simulation: a fresh or copied game in a temporary folder, the fight chosen on the map, the
// scene tree advanced frame by frame at 1/60 s, and the report.
#pragma once

#include <iosfwd>

#include "sim/options.h"

// Exit status: 0 when the run was reported, 1 when the character lacks the spirit energy of the chosen
// dungeon, 2 when the save could not be used. A choice the map refuses as locked is fought anyway.
int 运行模拟(const 模拟选项& 选项, std::ostream& 输出, std::ostream& 错误);
