// The title screen's start decision: a new game written at once when there is no save, else the
// load (which handles an unreadable save by itself, without writing over it).
#pragma once

// Answers true when a new game was created.
bool 开始游戏存档();
