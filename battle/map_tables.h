// The map's fixed rows (wild areas, dungeons, challenges), the reward bonus per wild difficulty, and
// the one lock rule that the cells, the restore, the start checks and the previews share.
#pragma once

#include <array>
#include <string>
#include <vector>

struct 地图行 {
    int id = 0;
    std::string name;
    bool 未开放 = false;
    std::string 解锁成就;  // "" for none
    int 最高层数 = 999;    // challenges: the layer limit
    std::string 图标;      // picture path relative to the game data folder, "" for none
};

namespace 地图表 {
inline constexpr std::array<const char*, 5> 难度名 = {"简单", "普通", "困难", "噩梦", "地狱"};

const std::vector<地图行>& 关卡配置();
const std::vector<地图行>& 副本配置();
const std::vector<地图行>& 挑战配置();
// The row of that id in the table, nullptr when there is none.
const 地图行* 查找(const std::vector<地图行>& 表, int id);
std::string 关卡名称(int 关卡ID);              // "" when no row matches
double 难度掉落加成(const std::string& 难度);  // 0 for an unknown name
int 难度序号(const std::string& 难度);         // 0..4, -1 for an unknown name

// Lock rule. With the achievement service: what it reports. Without it: area 1 and the rows that
// have no unlocking achievement are open, every gated row is closed.
bool 区域已开放(int 关卡ID);
bool 成就已达成(const std::string& 成就ID);       // true for "" (no gate)
std::string 成就名称(const std::string& 成就ID);  // the service's name, else the id itself
std::string 区域解锁提示(int 关卡ID);             // the service's hint, else a plain one
}  // namespace 地图表
