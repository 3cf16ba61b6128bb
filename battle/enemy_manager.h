// 敌人管理器: every enemy template loaded at start, the rosters of the ten wild areas, the table of the
// two dungeons, and the battle-mode fields through which the map window tells the battle window what
// to fight next (none of them is saved).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/enemy_template.h"
#include "engine/record.h"

class 敌人管理器类 {
  public:
    // Area id -> the three names of its roster, the third being the area's strongest enemy.
    static const std::map<int, std::vector<std::string>> 关卡敌人名单;

    void 启动();  // loads resources/gw/ and resources/gw/fb/ of the game data folder, then the rosters

    // Scans 敌人目录, then its sub-folder fb/; a second call once records are held does nothing.
    // Returns the number of records taken (a name given twice counts twice; the later file wins).
    int 加载敌人资源(const std::filesystem::path& 敌人目录);
    void 构建关卡配置();

    // The record at position 敌人 of the area's roster; nullptr when there is none.
    const DiRen* 获取指定敌人(int 关卡, int 敌人) const;
    const DiRen* 获取敌人(const std::string& 名字) const;  // nullptr when unknown

    std::map<std::string, DiRen> 敌人资源字典;
    std::map<int, std::vector<DiRen>> 关卡敌人配置;  // area id -> the records found, in roster order
    // Dungeon id -> {name, 消耗灵气, 波数, 每波敌人, 通关奖励, 灵宠掉落, 难度奖励}.
    std::map<int, 字典> 副本配置 = 默认副本配置();

    // Battle-mode fields, written by the map window and the battle window.
    int 关卡ID = 0;
    std::string 当前难度 = "简单";
    bool 是否副本 = false;
    bool 是否挑战 = false;
    int 挑战层数 = 0;
    int 当前挑战ID = 2001;
    int 当前副本ID = 0;
    std::string 当前副本难度 = "简单";
    int 当前波数 = 0;
    int 目标挑战次数 = 1;
    int 已完成次数 = 0;
    bool 是否循环 = false;
    bool 是否战败重复 = false;
    int 保存的关卡ID = 1;
    std::string 保存的难度 = "普通";
    std::string 保存的关卡名称 = "花果前山";

    static std::map<int, 字典> 默认副本配置();

  private:
    int _扫描目录(const std::filesystem::path& 目录);
};

extern 敌人管理器类 敌人管理器;
