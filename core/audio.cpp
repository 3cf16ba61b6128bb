// Music that loops, the rotating sound pool, the decibel rule and the stored volumes.
#include "core/audio.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

// Plays one looping music track and short sounds through players obtained from the backend.
// Startup creates the players, and until it has run the play calls return without a sound. Volumes
// are kept as 0 to 1 and turned into decibels when handed to a player.
L音频类 L音频;
QUORVEL_登记服务(L音频, 110);

// Half volume gives about -6 dB and full volume 0; zero has no finite logarithm, so it maps to
// -80.
double L音频类::音量转分贝(double 音量) {
    return 音量 > 0 ? 20.0 * std::log10(音量) : -80.0;
}

void L音频类::启动() {
    _音乐 = _后端->创建播放器();
    _循环 = _音乐->播放完毕.连接到([this] { _音乐->播放(); });
    _音效池.clear();
    for (int i = 0; i < SFX_PLAYER_COUNT; ++i) _音效池.push_back(_后端->创建播放器());
    _点击音源 = _加载(点击音效);
    // The stored volumes are read in a deferred call; until it runs, the default volumes hold.
    场景树.延迟调用([this] {
        bgm_音量 = std::clamp(L配置.取浮点("bgm音量", 0.7), 0.0, 1.0);
        sfx_音量 = std::clamp(L配置.取浮点("sfx音量", 0.8), 0.0, 1.0);
        if (_音乐) _音乐->设置音量分贝(音量转分贝(bgm_音量));
    });
}

std::string L音频类::_加载(const std::string& 路径) {
    auto 文件 = 路径::数据文件(路径);
    std::error_code ec;
    if (std::filesystem::is_regular_file(文件, ec)) return 路径::转UTF8(文件);
    if (_已报缺失.insert(路径).second) 日志::警告(格式("[L音频] ⚠️ 无法加载音频: %s", 路径));
    return "";
}

void L音频类::播放bgm(const std::string& 路径) {
    if (!_音乐) return;
    auto 文件 = _加载(路径);
    if (文件.empty()) return;
    _音乐->设置音源(文件);
    _音乐->设置音量分贝(音量转分贝(bgm_音量));
    _音乐->播放();
}

void L音频类::停止bgm() {
    if (_音乐) _音乐->停止();
}

void L音频类::设置bgm音量(double 值) {
    bgm_音量 = std::clamp(值, 0.0, 1.0);
    L配置.设值("bgm音量", bgm_音量);
    if (_音乐) _音乐->设置音量分贝(音量转分贝(bgm_音量));
}

void L音频类::设置sfx音量(double 值) {
    sfx_音量 = std::clamp(值, 0.0, 1.0);
    L配置.设值("sfx音量", sfx_音量);
}

void L音频类::播放音效(const std::string& 自定义路径) {
    if (_音效池.empty()) return;
    auto 文件 = 自定义路径.empty() ? _点击音源 : _加载(自定义路径);
    if (文件.empty()) return;
    auto& 播放器 = *_音效池[static_cast<std::size_t>(_sfx_index)];
    // Players take turns, 0 to 3 and back to 0, so up to four sounds can overlap before the fifth
    // takes over the first player.
    _sfx_index = (_sfx_index + 1) % SFX_PLAYER_COUNT;
    播放器.设置音源(文件);
    播放器.设置音量分贝(音量转分贝(sfx_音量));
    播放器.播放();
}
