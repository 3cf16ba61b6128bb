// The three kinds of map cell: set-up, lock evaluation and the click.
#include "battle/map_cells.h"

#include "battle/map_tables.h"
#include "battle/map_window.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/scene_tree.h"

namespace {
// Gives nullptr when the group is empty or its first node is of another type; the clicks then do
// nothing.
地图窗口* 找地图窗口() {
    return dynamic_cast<地图窗口*>(场景树.获取组首个节点(地图窗口::组名));
}

void 提示需要成就(const std::string& 成就ID) {
    L提示::弹出(格式("需要完成成就「%s」才能解锁", 地图表::成就名称(成就ID)), 2);
}
}  // namespace

void 地图格子::设置选中状态(bool 选中) {
    是否选中 = 选中;
    外观变化();
}

// Applies a picture that was set before the cell joined the tree. Clearing the held text keeps a
// later re-entry from applying it again.
void 地图格子::_进入树() {
    if (!_待设图标.empty()) {
        按钮图标 = std::move(_待设图标);
        _待设图标.clear();
        外观变化();
    }
}

// An empty path keeps the current picture. No change signal is sent here; the set-up methods send
// it right after, through the tint update.
void 地图格子::_设置图标(const std::string& 图标) {
    if (图标.empty()) return;
    if (在树中()) {
        按钮图标 = 图标;
    } else {
        _待设图标 = 图标;
    }
}

void 地图格子::_设置色调(double t) {
    色调 = t;
    外观变化();
}

void 地图格子::_提示未开放() {
    L提示::弹出("该内容暂未开放，敬请期待", 3);
}

void 野外格子::设置关卡信息(int 关卡_id, const std::string& 名称, const std::string& 图标, bool 未开放) {
    关卡ID = 关卡_id;
    关卡名称 = 名称;
    是否未开放 = 未开放;
    按钮文字 = 名称;
    _设置图标(图标);
    if (是否未开放) _设置色调(未开放色调);
    更新锁定状态();
}

// The lock is worked out even for a cell that isn't open yet, but the tint for that state wins.
void 野外格子::更新锁定状态() {
    是否锁定 = !地图表::区域已开放(关卡ID);
    锁定提示 = 是否锁定 ? 地图表::区域解锁提示(关卡ID) : "";
    _设置色调(是否未开放 ? 未开放色调 : 是否锁定 ? 锁定色调 : 开放色调);
}

void 野外格子::_on_选择按钮_pressed() {
    if (是否未开放) return _提示未开放();
    if (是否锁定) {
        L提示::弹出(锁定提示, 2);
        return;
    }
    // 0 is the id of a cell that was never set up.
    if (关卡ID == 0) return;
    if (auto* 地图 = 找地图窗口()) 地图->显示关卡敌人(关卡ID);
}

void 副本格子::设置副本信息(int 副本_id, const std::string& 名称, const std::string& 图标,
                            const std::string& 解锁_成就) {
    副本ID = 副本_id;
    副本名称 = 名称;
    解锁成就 = 解锁_成就;
    按钮文字 = 名称;
    _设置图标(图标);
    更新锁定状态();
}

void 副本格子::更新锁定状态() {
    _设置色调(地图表::成就已达成(解锁成就) ? 开放色调 : 锁定色调);
}

void 副本格子::_on_选择按钮_pressed() {
    if (副本ID == 0) return;
    // The achievement is checked again at the click, so the answer doesn't depend on when the tint
    // was last updated.
    if (!地图表::成就已达成(解锁成就)) return 提示需要成就(解锁成就);
    if (auto* 地图 = 找地图窗口()) 地图->显示副本信息(副本ID);
}

void 挑战格子::设置挑战信息(int id, const std::string& 名称, const std::string& 图标, int 起始, int 结束,
                            bool 是否未开放, const std::string& 成就条件) {
    挑战ID = id;
    挑战名称 = 名称;
    起始层数 = 起始;
    结束层数 = 结束;
    未开放 = 是否未开放;
    解锁成就 = 成就条件;
    _设置图标(图标);  // the challenge cell shows its picture only
    更新锁定状态();
}

void 挑战格子::更新锁定状态() {
    // 未开放色调 here is this class's own 0.3, which hides the base's 0.6; the other two tints come
    // from the base.
    _设置色调(未开放 ? 未开放色调 : 地图表::成就已达成(解锁成就) ? 开放色调 : 锁定色调);
}

void 挑战格子::_on_选择按钮_pressed() {
    if (未开放) return _提示未开放();
    if (!地图表::成就已达成(解锁成就)) return 提示需要成就(解锁成就);
    if (auto* 地图 = 找地图窗口()) 地图->选择挑战地图(挑战ID);
}
