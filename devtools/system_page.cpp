// The Steam pages: clearing touches the Steam client only; the game's own achievement record stays
// and is mirrored again at the next autosave.
#include "devtools/system_page.h"

#if QUORVEL_DEV_BUILD

#include "codex/achievements.h"
#include "core/confirm_dialog.h"
#include "core/steam.h"
#include "engine/format.h"
#include "engine/log.h"

void 系统设置页::_确认后(const std::string& 标题, std::function<void()> 操作) {
    // A development build writes to Steam only when switched on.
    if (!L成就.Steam镜像启用) {
        日志::警告("[GM] Steam写入未启用 (QUORVEL_DEV_STEAM=1)，未执行");
        return;
    }
    if (!确认弹窗) 确认弹窗 = L弹窗::创建(this);
    确认弹窗->设置内容(
        标题, "此操作只清除Steam客户端上的记录，不可恢复。\n游戏内的成就记录保留，下次自动存档会重新同步。");
    确认弹窗->弹出([操作 = std::move(操作)](const 字典& 结果) {
        if (!记录::取布尔(结果, "确定")) return;
        操作();
        日志::信息("[GM] 本地成就记录 (L成就) 已保留，下次自动存档会重新同步到Steam");
    });
}

int 系统设置页::_清除Steam成就() {
    int 数量 = 0;
    const 字典 状态 = Lsteam.获取所有成就状态();
    for (auto& [名称, 已解锁] : 状态.items())
        if (记录::转布尔(已解锁) && Lsteam.清除成就(名称)) ++数量;
    日志::信息(格式("[GM] 🗑️ 已清除 %d 个Steam成就", 数量));
    return 数量;
}

bool 系统设置页::_清除Steam统计() {
    if (!Lsteam.重置所有成就()) {
        日志::警告("[GM] 重置统计数据失败");
        return false;
    }
    日志::信息("[GM] 🗑️ 所有Steam统计数据已重置");
    return true;
}

void 系统设置页::_on_清除Steam成就按钮_pressed() {
    _确认后("清除所有Steam成就进度", [this] { _清除Steam成就(); });
}

void 系统设置页::_on_清除Steam统计按钮_pressed() {
    _确认后("清除所有Steam统计数据", [this] { _清除Steam统计(); });
}

void 系统设置页::_on_全部清除Steam按钮_pressed() {
    _确认后("清除全部（成就+统计）", [this] {
        _清除Steam成就();
        _清除Steam统计();
    });
}

#endif
