// 地图窗口: the map window of the main scene (scene group "地图窗口"). The player chooses a wild area
// and its difficulty, a dungeon with its difficulty and run options, or a challenge; the choice goes
// into the battle-mode fields of 敌人管理器 and into the settings file, and comes back from the
// settings at the next start. It owns the challenge progress (saved through L存档) and pays the two
// challenges' idle spirit stones on its timers.
//
// Driving it headless (the simulation, tests) the way a player does, once it is in the main scene:
//   auto* 地图 = dynamic_cast<地图窗口*>(场景树.获取组首个节点(地图窗口::组名));
//   地图->_on_东胜神州_pressed();            // wild mode; 南赡部洲: dungeons, 北俱芦洲: challenges
//   地图->点击格子(3);                       // a cell of the shown mode's grid, with its lock checks;
//                                            // false when the click was refused or no cell has the id
//   地图->_on_难度按钮_pressed("困难");      // wild (and challenge) difficulty
//   地图->_on_副本难度按钮_pressed("噩梦");  // dungeon difficulty
//   地图->设置副本选项(3, false, true);      // runs, endless, repeat after a defeat
//   地图->_on_开始按钮_pressed();            // or _on_副本开始挑战_pressed / _on_挑战开始挑战_pressed;
//                                            // each answers whether the hand-off happened
// The start buttons only write 敌人管理器 and show the battle window; the battle window's own start
// button starts the loop, whose next encounter picks the choice up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/encounter_hooks.h"
#include "battle/map_tables.h"
#include "core/save_windows.h"
#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

class 计时器;
class 地图格子;

// One preview panel: a rich-text label (the game's markup) cleared and refilled as a whole.
class 地图预览 : public 控件 {
  public:
    using 控件::控件;
    std::string 文本;
    信号<> 文本变化;
    void 设置文本(std::string t);
};

class 地图窗口 : public 控件, public 挑战进度提供者, public 挑战结果接收者 {
  public:
    static constexpr const char* 组名 = "地图窗口";
    static constexpr double 宽度 = 1100, 高度 = 700;
    static constexpr double 基础挑战间隔 = 300, 最短挑战间隔 = 60;

    地图窗口();
    ~地图窗口() override;

    // Selection.
    int 当前选择的关卡 = 0;
    int 当前选择的副本 = 0;
    int 当前选择的挑战ID = 2001;
    std::string 当前模式 = "野外";  // "野外", "副本" or "挑战"
    // Challenge id as text -> {最高层数, 当前层数}.
    字典 挑战进度 = 空字典();

    // The two sets of five difficulty boxes (in 地图表::难度名 order), each acting as one choice, and
    // the dungeon run options.
    std::array<bool, 5> 难度选择{};
    std::array<bool, 5> 副本难度选择{};
    int 挑战次数 = 1;
    bool 循环选项 = false;
    bool 战败重复 = false;
    信号<> 选择变化;  // mode, boxes or options changed: the view redraws its controls

    // Children the view draws.
    节点* 野外容器() const { return _野外容器; }
    节点* 副本容器() const { return _副本容器; }
    节点* 挑战容器() const { return _挑战容器; }
    地图预览* 敌人预览() const { return _敌人预览; }
    地图预览* 副本敌人预览() const { return _副本敌人预览; }
    地图预览* 挑战信息预览() const { return _挑战信息预览; }
    计时器* 万妖冢计时器() const { return _万妖冢计时器; }
    计时器* 锁妖塔计时器() const { return _锁妖塔计时器; }

    // Selecting (the cells call these) and the previews.
    void 显示关卡敌人(int 关卡ID);
    void 显示副本信息(int 副本ID);
    void 选择挑战地图(int id);
    std::string 获取当前难度() const;
    std::string 获取当前副本难度() const;
    void 显示难度信息(int 关卡ID, const std::string& 难度);
    void 显示挑战信息(std::int64_t 层数);
    void 刷新地图格子锁定状态();
    void 刷新副本格子锁定状态();
    void 刷新挑战格子锁定状态();
    void 初始化地图格子();
    bool 点击格子(int id);  // a cell of the grid of the current mode

    // Preview texts.
    std::string 生成野外预览(int 关卡ID, const std::string& 难度) const;
    std::string 生成副本预览(int 副本ID, const std::string& 难度) const;
    std::string 生成挑战预览() const;

    // Challenge progress and income.
    void 加载挑战进度();
    void 保存挑战进度() override;
    字典 获取当前挑战数据() const;
    std::int64_t 获取当前挑战层数() const;
    std::int64_t 获取当前挑战最高层数() const;
    std::int64_t 获取挑战最高层数(const std::string& 挑战名) const;
    std::string 获取挑战地图名称() const;
    int 获取当前挑战最高限制() const;
    void 挑战成功(int 挑战ID, std::int64_t 层数) override;
    void 挑战失败() override;
    std::string 挑战名称(int 挑战ID) const override;
    void 更新挑战计时器();
    static double 万妖冢间隔();
    static double 锁妖塔间隔();

    // Handlers.
    void _on_东胜神州_pressed();
    void _on_南赡部洲_pressed();
    void _on_北俱芦洲_pressed();
    void _on_难度按钮_pressed(const std::string& 难度);
    void _on_副本难度按钮_pressed(const std::string& 难度);
    void 设置副本选项(int 次数, bool 循环, bool 战败重复时重来);
    bool _on_开始按钮_pressed();
    bool _on_副本开始挑战_pressed();
    bool _on_挑战开始挑战_pressed();
    void _on_关闭按钮_pressed() { 隐藏(); }

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    void _恢复保存的选择();
    void _切换模式(const std::string& 模式);
    void _窗口显示();
    void _标记选中(节点* 容器, int id);
    void _刷新格子(节点* 容器);
    void _交给战斗窗口();
    void _发放挑战灵石(const char* 挑战ID);
    static 字典 _新进度();
    static 字典 _规整进度(const 字典& 记录);

    节点* _野外容器;
    节点* _副本容器;
    节点* _挑战容器;
    地图预览* _敌人预览;
    地图预览* _副本敌人预览;
    地图预览* _挑战信息预览;
    计时器* _万妖冢计时器 = nullptr;
    计时器* _锁妖塔计时器 = nullptr;
    bool _已设置 = false;
    连接组 _连接;
    连接组 _计时连接;  // the timers are children: held as long as the window
};
