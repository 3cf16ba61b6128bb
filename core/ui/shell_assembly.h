// Puts the shell together for the front end: the views of the shell's nodes and the title screen.
#pragma once

class 开始场景;

// Registers the views of the title screen, the main scene and its bar, windows and panels. Call
// once, before the title screen is made.
void 装配外壳界面();

// The title screen under the scene tree's root.
开始场景* 创建开始场景();
