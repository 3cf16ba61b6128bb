// The game's music and click, synthesised as mono 16-bit WAV files: plucked strings on a pentatonic
// scale. The generator's script encodes them to MP3.
#pragma once

#include <string>

namespace 音乐 {
// Writes bgm2.wav (title), bgm.wav (game, a loop that ends and starts in silence) and click.wav.
void 全部合成(const std::string& 输出目录);
}  // namespace 音乐
