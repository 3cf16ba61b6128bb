// One QMediaPlayer with its own audio output per player of the audio service.
#include "core/ui/audio_backend_qt.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

#include <cmath>

#include "engine/format.h"
#include "engine/log.h"

namespace {
class Qt播放器 : public 音频播放器 {
  public:
    Qt播放器() {
        _播放器.setAudioOutput(&_输出);
        QObject::connect(&_播放器, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus s) {
            // Only reaching the end of the media reports completion; 停止 does not.
            if (s == QMediaPlayer::EndOfMedia) 播放完毕();
        });
        QObject::connect(
            &_播放器, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& 说明) {
                日志::警告(格式("[L音频] ⚠️ 无法播放音频: %s (%s)",
                                _播放器.source().toLocalFile().toStdString(), 说明.toStdString()));
            });
    }
    void 设置音源(const std::string& 文件路径) override {
        auto url = QUrl::fromLocalFile(QString::fromStdString(文件路径));
        // Setting the same file again is skipped, so the media already loaded is kept.
        if (_播放器.source() != url) _播放器.setSource(url);
    }
    void 设置音量分贝(double 分贝) override {
        // -80 dB and below is silence; above it the usual amplitude ratio.
        _输出.setVolume(分贝 <= -80.0 ? 0.0f : static_cast<float>(std::pow(10.0, 分贝 / 20.0)));
    }
    void 播放() override {
        // play() alone would let a sound that is already running carry on; stopping first rewinds
        // it, so each call starts from the beginning.
        _播放器.stop();
        _播放器.play();
    }
    void 停止() override { _播放器.stop(); }

  private:
    // Declared before the player so that it is destroyed after it: the player holds a pointer to
    // this output.
    QAudioOutput _输出;
    QMediaPlayer _播放器;
};
}  // namespace

std::unique_ptr<音频播放器> Qt音频后端::创建播放器() {
    return std::make_unique<Qt播放器>();
}
