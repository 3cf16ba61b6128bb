// A fresh world with the test pets below, and looks at the toasts and the message log.
#pragma once

#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/message_log.h"
#include "core/testing/toast_probe.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "pets/pet_templates.h"
#include "pets/pets.h"

// The test pets: four types (狐, 狼, 熊 of 800 to 1200; 定 of 700 to 700), six skills of every kind,
// and the pet items of fixtures/items in the item registry.
namespace 测试灵宠 {
inline void 加类型(const std::string& 名, std::int64_t 小, std::int64_t 大, 字典 其余 = 空字典()) {
    字典 d{{"名称", 名}, {"灵宠ID", 名}};
    for (const char* 资质 : L灵宠类::资质名列表) {
        d[std::string(资质) + "最小"] = 小;
        d[std::string(资质) + "最大"] = 大;
    }
    for (auto& [k, v] : 其余.items()) d[k] = v;
    L灵宠.灵宠类型配置[名] = 灵宠模板::从字典(d).类型记录();
}
inline void 加技能(const std::string& 名, 技能类型 类型, const std::string& 效果, double 数值,
                   const std::string& 品质) {
    灵宠技能 s;
    s.名称 = 名;
    s.类型 = 类型;
    s.效果类型 = 效果;
    s.效果数值 = 数值;
    s.品质 = 品质;
    L灵宠.技能配置[名] = s.技能记录();
    if (auto* 类 = 记录::找(L灵宠.技能品质分类, 品质)) 类->push_back(名);
}
inline void 载入() {
    L物品数据中心.物品资源字典.clear();
    L物品数据中心.扫描物品目录(std::string(QUORVEL_SOURCE_DIR) + "/pets/tests/fixtures/items");
    L灵宠.灵宠类型配置 = 空字典();
    L灵宠.技能配置 = 空字典();
    for (auto& [k, v] : L灵宠.技能品质分类.items()) v = 空数组();
    加类型("狐", 800, 1200);
    加类型("狼", 800, 1200);
    加类型("熊", 800, 1200);
    加类型("定", 700, 700);
    加技能("利爪", 技能类型::被动, "攻击", 0.1, "低级");
    加技能("疾风", 技能类型::被动, "攻速", 0.5, "低级");
    加技能("铁壁", 技能类型::光环, "防御", 0.2, "高级");
    加技能("神力", 技能类型::光环, "攻击", 0.1, "特殊");
    加技能("雷击", 技能类型::主动, "", 0, "主动");
    L灵宠.技能配置["雷击"]["伤害系数"] = 2.0;
    L灵宠.技能配置["雷击"]["消耗"] = 10;
    加技能("守护", 技能类型::被动, "防御", 0.1, "低级");
}
}  // namespace 测试灵宠

class 灵宠测试 : public 世界测试 {
  protected:
    static void 加类型(const std::string& 名, std::int64_t 小, std::int64_t 大, 字典 其余 = 空字典()) {
        测试灵宠::加类型(名, 小, 大, std::move(其余));
    }
    void SetUp() override {
        世界测试::SetUp();
        测试灵宠::载入();
        日志::清空捕获();
    }

    // A pet of a type with the given aptitudes (all four) and skills.
    // Its id: a record reference would not outlive the next pet's creation.
    static std::string 宠(const std::string& 类型 = "狐", std::int64_t 资质 = -1,
                          std::vector<std::string> 技能 = {}) {
        字典 r = L灵宠.创建灵宠(类型);
        字典& p = *L灵宠.查找灵宠(r["唯一ID"]);
        if (资质 >= 0)
            for (const char* 名 : L灵宠类::资质名列表) p["资质"][名] = 资质;
        p["技能列表"] = 技能;
        p["品级"] = L灵宠.计算品级(p["资质"], 类型, 0);
        return r["唯一ID"];
    }
    static 字典& P(const std::string& id) { return *L灵宠.查找灵宠(id); }

    // A toast of this text on screen, in this style (any style for a negative one).
    static bool 有提示(const std::string& 文本, int 样式 = -1) { return 测试提示::有(文本, 样式); }
    static bool 有消息(const std::string& 片段) {
        for (auto& m : L消息.消息列表)
            if (记录::取文本(m, "文本").find(片段) != std::string::npos) return true;
        return false;
    }
    static void 填满背包(int 空位 = 0) {
        while (L背包.获取空位数() > 空位) L背包.添加物品("测试石");
    }
};
