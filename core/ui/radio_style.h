// The game's theme for radio buttons: the generated ring and dot icons in place of the style's own.
#pragma once

// Wraps the application's style once; later calls do nothing.
void 应用圆点单选样式();
