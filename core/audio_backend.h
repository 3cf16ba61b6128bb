// The players the audio service drives, and the silent backend that records what it was asked to
// play (headless runs and tests). The front end brings a backend that really plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/signal.h"

class 音频播放器 {
  public:
    virtual ~音频播放器() = default;
    virtual void 设置音源(const std::string& 文件路径) = 0;  // full path of a readable file
    virtual void 设置音量分贝(double 分贝) = 0;
    virtual void 播放() = 0;  // from the start
    virtual void 停止() = 0;
    信号<> 播放完毕;  // the source played to its end
};

class 音频后端 {
  public:
    virtual ~音频后端() = default;
    virtual std::unique_ptr<音频播放器> 创建播放器() = 0;
};

// Plays nothing; every call is written down in order, so tests can see what would be heard.
class 静默音频后端 : public 音频后端 {
  public:
    struct 记录项 {
        int 播放器;        // creation order: 0 is the first player made
        std::string 动作;  // "音源", "音量", "播放", "停止"
        std::string 音源;
        double 分贝 = 0;
    };
    std::vector<记录项> 记录;

    class 播放器 : public 音频播放器 {
      public:
        播放器(静默音频后端& 后端, int 序号) : _后端(后端), _序号(序号) {}
        void 设置音源(const std::string& p) override {
            _音源 = p;
            _后端.记录.push_back({_序号, "音源", p, 0});
        }
        void 设置音量分贝(double db) override { _后端.记录.push_back({_序号, "音量", _音源, db}); }
        void 播放() override { _后端.记录.push_back({_序号, "播放", _音源, 0}); }
        void 停止() override { _后端.记录.push_back({_序号, "停止", _音源, 0}); }

      private:
        静默音频后端& _后端;
        int _序号;
        std::string _音源;
    };

    std::unique_ptr<音频播放器> 创建播放器() override {
        auto p = std::make_unique<播放器>(*this, _数量++);
        _播放器.push_back(p.get());
        return p;
    }
    音频播放器* 第(int 序号) const { return _播放器.at(static_cast<std::size_t>(序号)); }

  private:
    int _数量 = 0;
    std::vector<音频播放器*> _播放器;
};
