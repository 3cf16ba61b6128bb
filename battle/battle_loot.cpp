// The battle window's loot: the wild grant of a victory (cultivation, the equipment pool, the
// material, a boss's skill book and pet) with the bag window's auto sell held back meanwhile, the
// dungeon rewards, and the pet-drop roll. Whatever the bag cannot take is reported lost and not
// counted.
#include "battle/battle_window.h"
#include "character/attributes.h"
#include "character/backpack.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "core/message_log.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_tree.h"

namespace {
constexpr const char* 背包窗口路径 = "游戏场景/UI层/背包窗口";

void 报告丢失(const std::string& 物品) {
    L消息.添加系统(格式("背包已满，%s丢失", 物品));
}
}  // namespace

void 战斗窗口::_添加奖励物品(const std::string& 物品, std::int64_t 数量, const std::string& 获得行,
                             bool 计数) {
    auto 检查 = L背包.检查可放入({{物品, 数量}});
    if (!检查 && 检查.消息 != "背包已满") {
        日志::警告(格式("[战斗窗口] ⚠️ 奖励物品无法放入背包（%s）: %s", 检查.消息, 物品));
        return;
    }
    if (!检查 || !L背包.添加物品(物品, 数量)) {
        报告丢失(物品);
        return;
    }
    L消息.添加物品(获得行);
    if (计数) _更新统计数据("物品", 1);
    _遭遇.掉落.push_back({{"物品", 物品}, {"数量", 数量}, {"类型", "物品"}});
}

void 战斗窗口::灵宠掉落(const 字典& 掉落, double 加成) {
    const std::string 名 = 记录::取文本(掉落, "名");
    if (名.empty() || !L遭遇挂钩.创建灵宠) return;
    if (全局随机.随机浮点() > 记录::取浮点(掉落, "率", 0.1) * (1 + 加成)) return;
    const 字典 灵宠 = L遭遇挂钩.创建灵宠(名);
    if (灵宠.empty()) return;
    L消息.添加物品(
        格式("[color=#FFD700]🎉 获得灵宠：[%s] %s！[/color]", 记录::取文本(灵宠, "品级", "凡"), 名));
    _遭遇.掉落.push_back({{"物品", 名}, {"数量", 1}, {"类型", "灵宠"}});
}

namespace {
// One piece of equipment of a luck-rolled quality, when the bag has room for it.
struct 装备掉落 {
    战斗窗口& 窗口;
    数组& 记录表;
    int 关卡;

    void operator()(const std::string& 名) const {
        const int 品质 = L物品数据中心.roll品质_气运(L属性.气运);
        if (L背包.背包是否已满()) return 报告丢失(名);
        字典 实例 = L物品数据中心.创建品质装备实例(名, 品质, 关卡);
        if (实例.empty()) return;
        if (!L背包.添加物品实例(实例)) return 报告丢失(名);
        L消息.添加物品(格式("获得 [%s] %s", L物品数据中心类::品质名(品质), 名));
        窗口._更新统计数据("装备", 1);
        记录表.push_back({{"物品", 名}, {"数量", 1}, {"品质", 品质}, {"类型", "装备"}});
    }
};
}  // namespace

void 战斗窗口::_发放野外掉落() {
    auto* 背包窗口 = dynamic_cast<自动回收控制*>(场景树.根节点().获取节点(背包窗口路径));
    if (背包窗口) 背包窗口->设置暂停自动回收(true);
    const int 关卡 = _遭遇.关卡ID;
    auto it = L物品数据中心类::关卡装备表.find(关卡);
    if (it != L物品数据中心类::关卡装备表.end()) {
        const 关卡数据& 行 = it->second;
        const double 掉率加成 = L属性.掉率加成 + (当前奖励系数 - 1);
        const 装备掉落 掉装备{*this, _遭遇.掉落, 关卡};

        // The character's own cultivation bonus is applied once, by 增加修为值; the difficulty's here.
        if (行.修为奖励 > 0) {
            const auto 数额 = static_cast<std::int64_t>(static_cast<double>(行.修为奖励) * 当前奖励系数);
            const std::int64_t 获得 = L属性.增加修为值(数额);
            L消息.添加系统(格式("获得修为：%d", 获得));
            _更新统计数据("修为", 获得);
            if (L遭遇挂钩.出战灵宠加修为) L遭遇挂钩.出战灵宠加修为(获得);
        }
        if (!行.部件.empty()) {
            const double 概率 =
                L物品数据中心类::获取野外掉率(关卡, static_cast<int>(物品类型::装备)) * (1 + 掉率加成);
            if (全局随机.随机浮点() <= 概率) 掉装备(*全局随机.挑选(行.部件));
        }
        auto 单件 = [&](const std::string& 名) {
            const Item* t = 名.empty() ? nullptr : L物品数据中心.获取物品资源(名);
            if (!t) return;
            if (全局随机.随机浮点() > L物品数据中心类::获取野外掉率(关卡, t->类型值()) * (1 + 掉率加成))
                return;
            if (t->类型 == 物品类型::装备) return 掉装备(名);
            _添加奖励物品(名, 1, 格式("获得物品：%s", 名), true);
        };
        单件(行.材料);
        bool 有首领 = false;
        for (auto& e : 敌人资源列表) 有首领 = 有首领 || e.类型 == 敌人类型::BOSS;
        if (有首领) {
            单件(行.技能书);
            if (行.灵宠掉落) 灵宠掉落({{"名", 行.灵宠掉落->名}, {"率", 行.灵宠掉落->率}}, 掉率加成);
        }
    }
    if (背包窗口) {
        背包窗口->设置暂停自动回收(false);
        背包窗口->执行一次自动回收();
    }
}
