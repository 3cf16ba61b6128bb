// The rich tooltip of one hovered widget: shown under the scene root while the mouse is over its
// owner, gone when the mouse leaves or the owner leaves the scene.
#pragma once

#include <memory>
#include <string>

class LTooltip;

class 悬停提示 {
  public:
    悬停提示() = default;
    悬停提示(const 悬停提示&) = delete;
    悬停提示& operator=(const 悬停提示&) = delete;
    ~悬停提示() { 移除(); }

    void 显示(const std::string& 内容);  // nothing for an empty text
    void 移除();
    LTooltip* 提示() const;  // the live tooltip, or nullptr

  private:
    LTooltip* _提示 = nullptr;
    std::weak_ptr<bool> _存活;
};
