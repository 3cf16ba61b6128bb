// L灵气: idle income of 灵气 by meditation ("感悟天地") — a repeating timer adds 1 per cycle, doubled by
// chance from the codex's merit milestones; the permanent status that shows it; the 灵气 checks of
// dungeon costs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/signal.h"

class 计时器;

class L灵气类 {
  public:
    static constexpr int 基础感悟速率 = 1;
    static constexpr double 灵光一闪几率基数 = 0.1;
    static constexpr const char* 状态名 = "感悟天地";
    static constexpr const char* 图标路径 = "resources/zt/感悟天地.png";

    L灵气类();
    ~L灵气类();
    L灵气类(const L灵气类&) = delete;
    L灵气类& operator=(const L灵气类&) = delete;

    void 启动();

    信号<int> 灵光一闪;

    void 执行感悟();
    void 更新感悟状态描述();
    void 初始化感悟天地状态();
    void 从存档恢复();
    // The fate service calls this when the partner's bonus changes: new interval, new text.
    void 应用感悟间隔();
    double 获取感悟间隔() const;  // max(10, 60 − the partner's reduction) seconds
    bool 消耗灵气(std::int64_t 数量);
    bool 灵气是否足够(std::int64_t 数量) const;

    计时器* 感悟计时器() const { return _感悟计时器.get(); }

  private:
    std::string _图标() const;
    std::unique_ptr<计时器> _感悟计时器;
    连接组 _连接;
};

extern L灵气类 L灵气;
