// 换装窗口: the appearance window — every picture of the looks folder as a cell in display order,
// the worn look marked, and choosing an unlocked look to wear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"

class 换装格子;

class 换装窗口 : public 控件 {
  public:
    static constexpr double 宽度 = 1000, 高度 = 620;
    static const std::vector<std::string> 形象顺序;

    struct 形象记录 {
        std::string 名称;
        std::string 路径;  // "resources/js/hz/<name>.png"
        std::string 纹理;  // the picture, by its path
        bool 解锁 = false;
        int 星级 = 1;
        std::int64_t 熟练度 = 0;
    };

    换装窗口();

    std::vector<形象记录> 形象列表;
    int 当前选中索引 = -1;

    void 加载所有形象();
    void 加载当前选择();
    void 刷新选中状态();
    void 同步形象到属性窗口(const std::string& 纹理);
    void _on_换装选择(const std::string& 形象路径, const std::string& 形象纹理);
    void _on_关闭按钮_pressed() { 隐藏(); }

    控件* 容器() const { return _容器; }
    std::vector<换装格子*> 格子列表() const;

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    void _重绘形象(const std::string& 形象名称);
    int _索引(const std::string& 形象路径) const;
    控件* _容器 = nullptr;
    bool _已选择 = false;  // the worn look is marked once, when the window first enters the scene
    连接组 _连接;
    连接组 _格子连接;
};
