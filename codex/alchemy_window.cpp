// The alchemy window's recipe: checked in full, then brewed.
#include "codex/alchemy_window.h"

#include "character/backpack.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"

// Brews one fixed recipe: 检查炼制 tests the bag without changing it, and the button handler takes the
// materials and adds the product only once that test has passed.
炼丹窗口::炼丹窗口() : 控件("炼丹窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, (游戏场景::高度 - 高度) / 2});
    // Dragged by its 背景, which covers the whole window.
    创建子节点<控件>("背景")->设置尺寸({宽度, 高度});
    隐藏();
}

炼丹窗口::炼制检查 炼丹窗口::检查炼制() const {
    const std::int64_t 一 = L背包.获取物品数量(材料一);
    const std::int64_t 二 = L背包.获取物品数量(材料二);
    // Too little of either material refuses with an empty 消息, so the handler shows the player
    // nothing: 9 and 10 fail, 10 and 10 pass.
    if (一 < 材料数量 || 二 < 材料数量) {
        日志::警告(格式("炼丹材料不足: 兔骨=%d, 灵韵结晶=%d", 一, 二));
        return {false, ""};
    }
    if (auto 放入 = L背包.检查可放入({{产物, 1}}); !放入) return {false, 放入.消息};
    return {true, ""};
}

void 炼丹窗口::_on_回春丹_pressed() {
    const auto 检查 = 检查炼制();
    if (!检查.可以) {
        if (!检查.消息.empty()) {
            L消息.添加系统(格式("[color=#FF5252]炼丹失败：%s[/color]", 检查.消息));
            L提示::弹出(检查.消息, 2);
        }
        return;
    }
    L背包.移除物品By模板(材料一, 材料数量);
    L背包.移除物品By模板(材料二, 材料数量);
    L背包.添加物品(产物, 1);
}
