// The map window's cells: one picture button per wild area, dungeon or challenge row, with its
// selection mark, its grey tint while locked or not yet open, and the click that refuses a locked
// row with a toast or tells the map window (scene group "地图窗口") which row was chosen.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/signal.h"

class 地图格子 : public 控件 {
  public:
    static constexpr double 宽度 = 150, 高度 = 100;
    static constexpr double 未开放色调 = 0.6, 锁定色调 = 0.4, 开放色调 = 1.0;

    using 控件::控件;

    // What the view draws: the button's text and picture, the grey factor, the selection mark.
    std::string 按钮文字;
    std::string 按钮图标;  // "" for no picture
    double 色调 = 开放色调;
    bool 是否选中 = false;
    信号<> 外观变化;

    virtual int 行ID() const = 0;
    void 设置选中状态(bool 选中);
    virtual void 更新锁定状态() = 0;
    virtual void _on_选择按钮_pressed() = 0;

  protected:
    void _进入树() override;
    void _设置图标(const std::string& 图标);
    void _设置色调(double t);
    static void _提示未开放();

  private:
    std::string _待设图标;
};

class 野外格子 : public 地图格子 {
  public:
    野外格子() : 地图格子("野外格子") {}
    int 关卡ID = 0;
    std::string 关卡名称;
    bool 是否未开放 = false;
    bool 是否锁定 = false;
    std::string 锁定提示;

    int 行ID() const override { return 关卡ID; }
    void 设置关卡信息(int 关卡_id, const std::string& 名称, const std::string& 图标 = "",
                      bool 未开放 = false);
    void 更新锁定状态() override;
    void _on_选择按钮_pressed() override;
};

class 副本格子 : public 地图格子 {
  public:
    副本格子() : 地图格子("副本格子") {}
    int 副本ID = 0;
    std::string 副本名称;
    std::string 解锁成就;

    int 行ID() const override { return 副本ID; }
    void 设置副本信息(int 副本_id, const std::string& 名称, const std::string& 图标 = "",
                      const std::string& 解锁_成就 = "");
    void 更新锁定状态() override;
    void _on_选择按钮_pressed() override;
};

class 挑战格子 : public 地图格子 {
  public:
    挑战格子() : 地图格子("挑战格子") {}
    static constexpr double 未开放色调 = 0.3;
    int 挑战ID = 0;
    std::string 挑战名称;
    bool 未开放 = false;
    std::string 解锁成就;
    int 起始层数 = 1, 结束层数 = 1;

    int 行ID() const override { return 挑战ID; }
    void 设置挑战信息(int id, const std::string& 名称, const std::string& 图标, int 起始, int 结束,
                      bool 是否未开放 = false, const std::string& 成就条件 = "");
    void 更新锁定状态() override;
    void _on_选择按钮_pressed() override;
};
