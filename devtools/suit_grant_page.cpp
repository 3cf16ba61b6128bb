// The suit grant: each piece rolled by the item data centre and put into the bag; the pieces that
// cannot be made or find no room are listed, the others still granted.
#include "devtools/suit_grant_page.h"

#if QUORVEL_DEV_BUILD

#include <algorithm>
#include <vector>

#include "character/backpack.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "core/message_log.h"
#include "engine/format.h"
#include "engine/log.h"

// The table is built on the first call and shared from then on, so the returned reference stays
// valid for the rest of the run. Entries stand in button order, not by stage: stage 7 comes before
// stage 6. The stage is therefore read from "关卡ID" and never from the position.
const 字典& 套装获取页::_GM_套装定义() {
    static const 字典 表 = [] {
        auto 行 = [](int 关卡, std::vector<std::string> 件) {
            return 字典{{"关卡ID", 关卡}, {"装备列表", 件}};
        };
        字典 t = 空字典();
        t["玄兔套装"] = 行(1, {"玄兔帽子", "玄兔棍", "玄兔马甲", "玄兔鞋子", "玄兔戒指", "玄兔项链"});
        t["建木套装"] = 行(2, {"建木战盔", "建木分天棍", "建木铠甲", "建木战靴", "建木戒指", "建木项链"});
        t["青铜套装"] = 行(3, {"青铜盔", "青铜棍", "青铜甲", "青铜靴", "青铜戒指", "青铜项链"});
        t["啸月套装"] = 行(4, {"啸月棍", "啸月兜帽", "啸月战袍", "啸月战靴", "啸月指环", "啸月吊坠"});
        t["怒涛套装"] = 行(5, {"怒涛棍", "怒涛战盔", "怒涛战甲", "怒涛战靴", "怒涛指环", "怒涛项链"});
        t["苍獠破阵套装"] =
            行(7, {"苍獠破阵棍", "苍獠破阵盔", "苍獠破阵铠", "苍獠破阵靴", "苍獠破阵戒", "苍獠破阵坠"});
        t["葵水套装"] = 行(6, {"葵水棍", "葵水战盔", "葵水战袍", "葵水战靴", "葵水指环", "葵水吊坠"});
        t["铁蹄踏阵套装"] =
            行(8, {"铁蹄踏阵棍", "铁蹄踏阵盔", "铁蹄踏阵靴", "铁蹄踏阵铠", "铁蹄踏阵坠", "铁蹄踏阵戒"});
        t["碎风逐影套装"] =
            行(9, {"碎风逐影棍", "碎风逐影帽", "碎风逐影靴", "碎风逐影甲", "碎风逐影链", "碎风逐影戒"});
        t["金瞳裂云套装"] =
            行(10, {"金瞳裂云棍", "金瞳裂云盔", "金瞳裂云靴", "金瞳裂云甲", "金瞳裂云链", "金瞳裂云戒"});
        return t;
    }();
    return 表;
}

// Pieces are granted one by one with no rollback: if two of six fail, the other four stay in the
// bag and the result is 4. An unknown suit or an empty list gives 0. The quality is clamped first,
// so a choice of 9 rolls as 6.
int 套装获取页::_on_获取套装按钮_pressed(const std::string& 套装名) {
    const int 品质 = std::clamp(_套装_品质选择, 0, 6);
    const auto* 定义 = 记录::找(_GM_套装定义(), 套装名);
    if (!定义) {
        日志::警告(格式("[GM] 套装定义不存在: %s", 套装名));
        return 0;
    }
    const 数组 列表 = 记录::取数组(*定义, "装备列表");
    if (列表.empty()) {
        日志::警告(格式("[GM] 套装 %s 没有装备列表", 套装名));
        return 0;
    }
    const int 关卡 = static_cast<int>(记录::取整数(*定义, "关卡ID", 1));
    int 成功 = 0;
    std::string 失败;
    for (auto& 项 : 列表) {
        const std::string 模板 = 记录::转文本(项);
        字典 实例 = L物品数据中心.创建品质装备实例(模板, 品质, 关卡);
        if (实例.empty()) {
            日志::警告(格式("[GM] 创建装备实例失败: %s (品质%d)", 模板, 品质));
        } else {
            实例["数量"] = 1;
            // The instance is moved away here, so the lines after it use 模板 for the name. A
            // success skips the failure list through continue, while both an empty instance and a
            // refused one fall through to it.
            if (L背包.添加物品实例(std::move(实例))) {
                ++成功;
                日志::信息(格式("[GM] ✅ 已添加: %s (品质%d)", 模板, 品质));
                continue;
            }
        }
        失败 += (失败.empty() ? "" : ", ") + 模板;
    }
    if (成功 > 0) {
        // The log shows granted against listed, such as x4/6件, while the player's message gives
        // just the granted number.
        日志::信息(
            格式("[GM] 🎉 已获取 %s x%d/%d件 (品质%d)", 套装名, 成功, static_cast<int>(列表.size()), 品质));
        L消息.添加系统(格式("已获取 %s x%d件 (品质%s)", 套装名, 成功, Item::获取品质名称(品质)));
    }
    if (!失败.empty()) 日志::警告(格式("[GM] ❌ 以下装备获取失败: %s", 失败));
    return 成功;
}

#endif
