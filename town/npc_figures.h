// The town's service figures: each click opens its window of the main scene, the earth temple the
// map or, during a fight, the battle. 土地庙 also shows whether the character is fighting.
#pragma once

#include <string>

#include "town/npc_figure.h"

class NPC土地庙 : public NPC基类 {
  public:
    NPC土地庙();
    void _on_按钮_pressed() override { _on_土地按钮_pressed(); }
    void _on_土地按钮_pressed();

    // 战斗状态标签.
    const std::string& 战斗状态文本() const { return _文本; }
    const std::string& 战斗状态颜色() const { return _颜色; }
    信号<> 战斗状态标签变化;

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    void _更新战斗状态标签(bool 是否战斗中);
    std::string _文本, _颜色;
    连接组 _连接;
};

// A figure whose click shows one window of the main scene.
class 窗口NPC : public NPC基类 {
  public:
    窗口NPC(std::string 节点名, std::string 显示名称, std::string 图片, 二维 位置, std::string 窗口名)
        : NPC基类(std::move(节点名), std::move(显示名称), std::move(图片), 位置),
          _窗口名(std::move(窗口名)) {}
    void _on_按钮_pressed() override { 显示窗口(_窗口名); }

  private:
    std::string _窗口名;
};

class npc乞灵阁 : public 窗口NPC {
  public:
    npc乞灵阁();
    void _on_乞灵阁按钮_pressed() { _on_按钮_pressed(); }
};
class npc仙坊 : public 窗口NPC {
  public:
    npc仙坊();
    void _on_仙坊按钮_pressed() { _on_按钮_pressed(); }
};
class npc成就 : public 窗口NPC {
  public:
    npc成就();
    void _on_成就按钮_pressed() { _on_按钮_pressed(); }
};
class npc换装 : public 窗口NPC {
  public:
    npc换装();
    void _on_换装按钮_pressed() { _on_按钮_pressed(); }
};
class npc铁匠铺 : public 窗口NPC {
  public:
    npc铁匠铺();
    void _on_铁匠按钮_pressed() { _on_按钮_pressed(); }
};

class npc炼丹炉 : public NPC基类 {
  public:
    npc炼丹炉();
    void _on_按钮_pressed() override { _on_炼丹按钮_pressed(); }
    void _on_炼丹按钮_pressed();
};

// Puts the town's figures, the dialogue box and the quest tracker into every main scene.
class L城镇人物类 {
  public:
    void 启动();
};

extern L城镇人物类 L城镇人物;
