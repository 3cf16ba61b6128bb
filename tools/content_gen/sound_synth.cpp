// Karplus-Strong plucked strings (a zither-like timbre) playing melodies drawn from a pentatonic
// scale by a seeded random walk, over a bass that marks each bar, with a light echo.
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "paint_kit.h"

namespace 音乐 {
namespace {
constexpr int 采样率 = 22050;

using 声道 = std::vector<float>;

// One plucked note added into the buffer at a time in seconds.
void 拨弦(声道& 声, double 起, double 频率, double 音量, double 时长, 画具::随机源& 随, double 亮度 = 0.5) {
    const int 周期 = std::max(2, static_cast<int>(std::lround(采样率 / 频率)));
    std::vector<float> 弦(周期);
    for (auto& x : 弦) x = static_cast<float>(随.实数() * 2 - 1);
    // A softer attack: smooth the initial burst once.
    for (int i = 1; i < 周期; ++i) 弦[i] = static_cast<float>(亮度 * 弦[i] + (1 - 亮度) * 弦[i - 1]);
    const auto 开始 = static_cast<std::size_t>(起 * 采样率);
    const auto 长 = static_cast<std::size_t>(时长 * 采样率);
    const double 衰减 = std::pow(0.001, 1.0 / std::max<double>(长, 1));
    double 包络 = 1.0;
    for (std::size_t n = 0, i = 0; n < 长 && 开始 + n < 声.size(); ++n) {
        const std::size_t j = (i + 1) % 周期;
        const float 出 = 弦[i];
        弦[i] = 0.4985f * (弦[i] + 弦[j]);
        i = j;
        包络 *= 衰减;
        声[开始 + n] += static_cast<float>(出 * 音量 * 包络);
    }
}

// Scale degree (may be negative or above 5) to a frequency on a pentatonic scale.
double 音高(double 主音, int 级) {
    static const int 半音[] = {0, 2, 4, 7, 9};
    const int 八度 = static_cast<int>(std::floor(级 / 5.0));
    const int 内 = 级 - 八度 * 5;
    return 主音 * std::pow(2.0, 八度 + 半音[内] / 12.0);
}

struct 曲 {
    double 主音;  // Hz of degree 0
    double 每拍;  // seconds
    int 小节;     // bars of four beats
    std::uint32_t 种子;
    double 音符密度;  // chance of a note on each half beat
};

声道 谱曲(const 曲& 谱) {
    const double 总长 = 谱.小节 * 4 * 谱.每拍;
    声道 声(static_cast<std::size_t>(总长 * 采样率) + 1, 0.0f);
    画具::随机源 随(谱.种子), 噪(谱.种子 ^ 0xA5A5A5A5u);
    const int 和弦[] = {0, 3, 4, 2};  // bass degrees, one per bar, repeating
    int 级 = 5;
    for (int 节 = 0; 节 < 谱.小节; ++节) {
        const double 节起 = 节 * 4 * 谱.每拍;
        const bool 末节 = 节 == 谱.小节 - 1;
        const int 低音 = 和弦[节 % 4] - 5;
        拨弦(声, 节起, 音高(谱.主音, 低音), 0.45, 末节 ? 4 * 谱.每拍 : 3.5 * 谱.每拍, 噪, 0.3);
        if (!末节) 拨弦(声, 节起 + 2 * 谱.每拍, 音高(谱.主音, 低音 + 2), 0.25, 1.8 * 谱.每拍, 噪, 0.3);
        // The melody walks the scale; phrases of two bars end on the chord tone.
        for (int 半拍 = 0; 半拍 < 8; ++半拍) {
            const bool 句尾 = 节 % 2 == 1 && 半拍 == 6;
            if (末节 && 半拍 > 0) break;
            if (!句尾 && 半拍 != 0 && 随.实数() > 谱.音符密度) continue;
            if (句尾) {
                级 = 和弦[节 % 4] + 5;
            } else {
                const double r = 随.实数();
                级 += r < 0.35 ? -1 : r < 0.7 ? 1 : r < 0.82 ? -2 : r < 0.94 ? 2 : 0;
                级 = std::clamp(级, 2, 11);
            }
            const double 长 = 句尾 || 末节 ? 2.5 * 谱.每拍 : 1.6 * 谱.每拍;
            const double 起 = 节起 + 半拍 * 谱.每拍 / 2;
            拨弦(声, 起, 音高(谱.主音, 级), 0.5, 长, 噪, 0.55);
            // Now and then a grace note from the step above, as a zither player slides into a tone.
            if (!句尾 && 随.实数() < 0.12 && 起 > 0.1)
                拨弦(声, 起 - 0.06, 音高(谱.主音, 级 + 1), 0.18, 0.2, 噪, 0.6);
        }
    }
    // Echo, then a fade of the last half second so the loop restarts from silence.
    const auto 延迟 = static_cast<std::size_t>(谱.每拍 * 0.75 * 采样率);
    for (std::size_t i = 延迟; i < 声.size(); ++i) 声[i] += 0.28f * 声[i - 延迟];
    const auto 渐 = static_cast<std::size_t>(0.5 * 采样率);
    for (std::size_t k = 0; k < 渐 && k < 声.size(); ++k) 声[声.size() - 1 - k] *= static_cast<float>(k) / 渐;
    const auto 起渐 = static_cast<std::size_t>(0.005 * 采样率);
    for (std::size_t k = 0; k < 起渐 && k < 声.size(); ++k) 声[k] *= static_cast<float>(k) / 起渐;
    return 声;
}

声道 咔嗒() {
    声道 声(static_cast<std::size_t>(0.07 * 采样率), 0.0f);
    画具::随机源 随(77);
    for (std::size_t n = 0; n < 声.size(); ++n) {
        const double t = static_cast<double>(n) / 采样率;
        const double 包络 = std::exp(-t * 90.0) * std::min(1.0, t * 2000.0);
        声[n] = static_cast<float>(包络 * (0.7 * std::sin(2 * M_PI * 1760 * t) +
                                           0.3 * std::sin(2 * M_PI * 2640 * t) + 0.15 * (随.实数() * 2 - 1)));
    }
    return 声;
}

// Music is levelled by its loudness and softly clipped, so the pluck attacks do not keep the rest
// quiet; the click is levelled by its peak.
void 写WAV(const 声道& 声, const std::string& 文件, bool 压限) {
    double 峰 = 1e-6, 能量 = 0;
    for (float x : 声)
        峰 = std::max(峰, static_cast<double>(std::abs(x))), 能量 += static_cast<double>(x) * x;
    const double 均方根 = std::sqrt(能量 / std::max<std::size_t>(声.size(), 1)) + 1e-9;
    auto 电平 = [&](float x) { return 压限 ? 0.95 * std::tanh(x * 0.2 / 均方根) : 0.85 * x / 峰; };
    std::FILE* f = std::fopen(文件.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", 文件.c_str());
        std::exit(1);
    }
    auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    const auto 字节 = static_cast<std::uint32_t>(声.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + 字节);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(采样率);
    u32(采样率 * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(字节);
    for (float x : 声)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(电平(x) * 32767))));
    std::fclose(f);
}
}  // namespace

void 全部合成(const std::string& 输出目录) {
    写WAV(谱曲({293.66, 60.0 / 66, 16, 2024, 0.45}), 输出目录 + "/bgm2.wav", true);  // title: D, slow
    写WAV(谱曲({261.63, 60.0 / 84, 24, 1357, 0.55}), 输出目录 + "/bgm.wav", true);   // game: C, walking pace
    写WAV(咔嗒(), 输出目录 + "/click.wav", false);
}

}  // namespace 音乐
