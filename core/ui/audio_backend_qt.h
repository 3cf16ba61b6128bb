// The audio service's players on Qt Multimedia.
#pragma once

#include "core/audio_backend.h"

class Qt音频后端 : public 音频后端 {
  public:
    std::unique_ptr<音频播放器> 创建播放器() override;
};
