// 法宝窗口: the artifact window — every registered artifact as a list button in display order, the
// selected one's picture, stage and bonuses, and the button that advances it by a stage.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/node.h"

// One button of the list: its text, colour and icon as the window sets them.
class 法宝列表按钮 : public 控件 {
  public:
    static constexpr double 最小宽度 = 200, 最小高度 = 50, 图标边长 = 32;

    explicit 法宝列表按钮(std::string 法宝名);
    std::string 法宝名;
    std::string 文本;
    std::string 图标;  // picture path, "" for none
    bool 已解锁 = false;
    bool 选中 = false;  // white text on the highlighted fill; a locked one's text is grey otherwise
    信号<> 按下;
};

class 法宝窗口 : public 控件 {
  public:
    static constexpr double 宽度 = 720, 高度 = 520;
    static const std::array<const char*, 19> 法宝显示顺序;

    法宝窗口();

    std::string 当前选中;
    std::map<std::string, 法宝列表按钮*> 法宝按钮字典;

    // The detail: picture, rich text and the advance button.
    std::string 图片;
    std::string 属性文本;
    std::string 进阶按钮文本 = "未解锁";
    bool 进阶按钮可用 = false;
    信号<> 详情变化;

    // The registered artifacts: the display order's names first, then the others in registry order.
    static std::vector<std::string> 排序后名单();

    void 刷新();
    void 构建列表();
    void 更新详情();
    void 选择(const std::string& 法宝名);

    控件* 法宝容器() const { return _容器; }
    void _on_法宝进阶_pressed();
    void _on_关闭按钮_pressed() { 隐藏(); }

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    控件* _容器 = nullptr;
    连接组 _连接;
    连接组 _按钮连接;
};
