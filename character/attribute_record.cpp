// The save record 角色属性: level, cultivation, HP and the six currencies, masked; older saves hold the
// currencies as plain numbers and the cultivation as 当前经验.
#include <algorithm>
#include <cstdint>

#include "character/attributes.h"
#include "core/value_guard.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"

字典 L属性类::收集属性数据() const {
    auto 掩码 = [this](const char* 名) { return 防作弊工具::xor_encode(获取货币(名)); };
    return 字典{{"等级", 等级},          {"当前修为", 当前修为},          {"_金币", 掩码("金币")},
                {"当前生命", 当前生命},  {"最大生命", 最大生命},          {"_灵石", 掩码("灵石")},
                {"_灵气", 掩码("灵气")}, {"_成就点数", 掩码("成就点数")}, {"_精魄", 掩码("精魄")},
                {"_精魂", 掩码("精魂")}};
}

void L属性类::恢复属性数据(const 字典& 数据) {
    if (auto 新等级 = 存档值规则::等级(数据)) {
        等级 = *新等级;
        if (auto 存档等级 = 记录::取整数(数据, "等级", 1); 存档等级 != 等级)
            日志::警告(格式("[L属性] ⚠️ 存档等级异常: %d，已修正为 %d", 存档等级, 等级));
    }
    // Cultivation and currencies are added to all game long: held where adding cannot overflow.
    记录校验 查("[L属性]", "角色属性");
    if (记录::有键(数据, "当前修为"))
        当前修为 = 查.计数(数据, "当前修为");
    else if (记录::有键(数据, "当前经验"))
        当前修为 = 查.计数(数据, "当前经验");

    for (auto* 名 : 货币名称列表) {
        auto 存档值 = 存档值规则::原始货币(数据, 名);
        if (!存档值) continue;
        const auto 值 = 记录::夹取计数(*存档值);
        if (值 != *存档值)
            日志::警告(格式("[L属性] ⚠️ 存档%s异常: %d，已修正为 %d", 名, *存档值, 值));
        写入货币(名, 值);
    }

    // Compared as saved, before any narrowing: a damaged value must not wrap into another number.
    // A value that is no number counts as absent (-1).
    const auto 存档生命 = 查.整数(数据, "当前生命", -1, 0, INT32_MAX);
    查.结束();
    if (存档生命 >= 0) 当前生命 = static_cast<int>(存档生命);
    属性变更();
    if (存档生命 >= 0) 当前生命 = static_cast<int>(std::min<std::int64_t>(存档生命, 最大生命));
}
