// Releasing pets for 妖魂玉: the reward by grade, the check of a release (states, names and bag room
// for the whole reward) before anything is deleted, and the automatic release of new pets by grade.
#include <algorithm>

#include "character/backpack.h"
#include "core/message_log.h"
#include "core/toast.h"
#include "engine/format.h"
#include "pets/pets.h"

std::int64_t L灵宠类::获取品质妖魂玉数量(const std::string& 品级) {
    return 品级排序(品级) + 1;
}

std::vector<std::string> L灵宠类::可放生灵宠(const std::string& 品级) const {
    std::vector<std::string> out;
    for (auto& p : 灵宠列表)
        if (记录::取文本(p, "品级") == 品级 && 记录::取文本(p, "状态", "空闲") == "空闲" &&
            记录::取文本(p, "自定义名称").empty())
            out.push_back(记录::取文本(p, "唯一ID"));
    return out;
}

放生检查结果 L灵宠类::检查放生(const std::vector<std::string>& 唯一ID列表) {
    放生检查结果 r;
    for (auto& id : 唯一ID列表) {
        auto* p = 查找灵宠(id);
        if (!p) {
            r.消息 = "灵宠不存在";
            return r;
        }
        const std::string 状态 = 记录::取文本(*p, "状态", "空闲");
        if (状态 == "出战" || std::find(出战灵宠.begin(), 出战灵宠.end(), id) != 出战灵宠.end()) {
            r.消息 = "出战中的灵宠无法放生，请先取消出战";
            return r;
        }
        if (状态 == "探索") {
            r.消息 = "探索中的灵宠无法放生";
            return r;
        }
        if (!记录::取文本(*p, "自定义名称").empty()) {
            r.消息 = "已改名的灵宠已被锁定，无法放生";
            return r;
        }
        r.妖魂玉 += 获取品质妖魂玉数量(记录::取文本(*p, "品级"));
        r.灵宠ID.push_back(id);
    }
    if (r.妖魂玉 > 0) {
        auto 放入 = L背包.检查可放入({{"妖魂玉", r.妖魂玉}});
        if (!放入) {
            r.消息 = "背包已满，放不下放生所得的妖魂玉";
            return r;
        }
    }
    r.成功 = true;
    return r;
}

bool L灵宠类::执行放生(const 放生检查结果& 检查) {
    if (!检查.成功) return false;
    for (auto& id : 检查.灵宠ID) 删除灵宠(id);
    if (检查.妖魂玉 > 0) L背包.添加物品("妖魂玉", 检查.妖魂玉);
    return true;
}

bool L灵宠类::_检查自动放生(const 字典& 灵宠数据) {
    if (自动放生品质.empty()) return false;
    const std::string 品级 = 记录::取文本(灵宠数据, "品级");
    if (品级排序(品级) > 品级排序(自动放生品质)) return false;
    const std::string id = 记录::取文本(灵宠数据, "唯一ID");
    // The automatic release skips the checks of a player's release: the pet has just arrived idle.
    const std::int64_t 奖励 = 获取品质妖魂玉数量(品级);
    if (!L背包.检查可放入({{"妖魂玉", 奖励}})) {
        L提示::弹出("背包已满，自动放生取消，灵宠已保留", 2);
        L消息.添加灵宠(格式("背包已满，无法放入%d个妖魂玉，%s品质灵宠【%s】未被自动放生",
                            static_cast<long long>(奖励), 品级, 记录::取文本(灵宠数据, "名称")));
        return false;
    }
    if (!删除灵宠(id)) return false;
    L背包.添加物品("妖魂玉", 奖励);
    L消息.添加灵宠(
        格式("自动放生了%s品质灵宠【%s】，获得%d个妖魂玉", 品级, 记录::取文本(灵宠数据, "名称"), 奖励));
    return true;
}
