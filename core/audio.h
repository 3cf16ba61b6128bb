// L音频: one endlessly looping piece of music, a pool of four players for the click and other
// sounds, and the two volumes, kept in the settings file.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/audio_backend.h"
#include "engine/signal.h"

class L音频类 {
  public:
    static constexpr int SFX_PLAYER_COUNT = 4;
    static constexpr const char* 点击音效 = "music/click.mp3";

    int _sfx_index = 0;
    double bgm_音量 = 0.7;
    double sfx_音量 = 0.8;

    void 启动();

    void 播放bgm(const std::string& 路径);
    void 停止bgm();
    void 设置bgm音量(double 值);
    double 获取bgm音量() const { return bgm_音量; }
    void 设置sfx音量(double 值);
    double 获取sfx音量() const { return sfx_音量; }
    void 播放音效(const std::string& 自定义路径 = "");

    static double 音量转分贝(double 音量);

    // The front end installs its backend before the services start; without one nothing is heard.
    void 设置后端(std::shared_ptr<音频后端> 后端) { _后端 = std::move(后端); }
    音频后端& 后端() const { return *_后端; }

  private:
    // The file's full path when it can be played; a missing file is logged once and skipped.
    std::string _加载(const std::string& 路径);

    std::shared_ptr<音频后端> _后端 = std::make_shared<静默音频后端>();
    std::unique_ptr<音频播放器> _音乐;
    std::vector<std::unique_ptr<音频播放器>> _音效池;
    std::string _点击音源;
    std::set<std::string> _已报缺失;
    连接 _循环;
};

extern L音频类 L音频;
