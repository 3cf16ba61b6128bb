// 状态窗口: the status bar of the main scene — one icon per active player status with its remaining
// time and a rich tooltip, refreshed every second while statuses are active. It stands beside the
// currency panel when the scene has one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/node.h"

class 计时器;
class 状态图标;

class 状态窗口 : public 控件 {
  public:
    static constexpr double 图标间距 = 52, 与资源面板间距 = 16;

    状态窗口();
    ~状态窗口() override;

    void 刷新();
    // The picture of a status: its record's icon, else resources/zt/<name>.png; "" for none. Cached,
    // the finding of none included.
    std::string 获取状态图标(const std::string& 状态名);
    // The tooltip of one status record, in the game's markup.
    static std::string 生成提示(const std::string& 状态名);

    void _on_帮助按钮_pressed();

    节点* 状态容器() const { return _容器; }
    状态图标* 图标(const std::string& 状态名) const;
    bool 计时中() const;

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    void _状态变化(const std::string& 状态名);
    void _按需计时();
    void _靠在资源面板旁();
    节点* _容器;
    计时器* _刷新计时器;
    std::map<std::string, std::string> _图标缓存;
    std::map<std::string, 状态图标*> _控件缓存;
    连接组 _连接;
    连接组 _面板连接;
};
