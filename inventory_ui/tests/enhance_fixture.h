// A fresh world for the enhancement and character windows: the templates of
// fixtures/enhance_items, a save id, and the two windows with the bag window under one UI layer.
#pragma once

#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/equipment.h"
#include "character/item_data_center.h"
#include "core/save.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/testing/test_world.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/character_window.h"
#include "inventory_ui/enhance_window.h"
#include "inventory_ui/item_cell.h"

class 强化窗口测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        日志::清空捕获();
        载入模板();
        L存档.存档唯一ID = "测试存档";
        L属性.重置属性(1);
        _建窗口();
    }

    static void 载入模板() {
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(std::string(QUORVEL_TEST_FIXTURES) + "/enhance_items");
    }

    void _建窗口() {
        auto* 层 = 场景树.根节点().创建子节点<控件>("UI层");
        背包 = 层->创建子节点<背包窗口>();
        窗口 = 层->创建子节点<强化窗口>();
        角色 = 层->创建子节点<属性窗口>();
    }

    // As at the next program start, loading the given save, with the windows made anew.
    void 重启并读档(const 字典& 存档) {
        if (auto* 层 = 场景树.根节点().获取子节点("UI层")) 场景树.根节点().移除子节点(层);
        服务表::全部重建();
        服务表::全部启动();
        载入模板();
        L存档.恢复游戏数据(存档);
        _建窗口();
    }

    // A piece of the template put into the bag at a level (and stage); its id.
    static std::string 放入背包(const std::string& 模板, int 等级 = 0, int 关卡 = 0, std::string id = "") {
        auto 实例 = L物品数据中心.创建物品实例(模板);
        实例["强化等级"] = 等级;
        实例["关卡ID"] = 关卡;
        if (!id.empty()) 实例["唯一ID"] = id;
        id = 记录::取文本(实例, "唯一ID");
        EXPECT_TRUE(L背包.添加物品实例(std::move(实例)));
        return id;
    }

    // The id of the bag's stack of a template ("" when none).
    static std::string 堆叠ID(const std::string& 模板) {
        for (auto& r : L背包.物品列表)
            if (记录::取文本(r, "物品模板") == 模板) return 记录::取文本(r, "唯一ID");
        return "";
    }

    // Fills the bag with single pieces until only `空位` cells are left.
    static void 填满背包(int 空位 = 0) {
        while (L背包.获取空位数() > 空位) L背包.添加物品实例(L物品数据中心.创建物品实例("无名剑"));
    }

    static std::vector<std::string> 暂存标签() {
        std::vector<std::string> v;
        for (auto& r : L背包.暂存物品列表) v.push_back(记录::取文本(r, "暂存槽位"));
        return v;
    }

    struct 提示 {
        std::string 文本;
        int 类型;
    };
    static std::vector<提示> 提示列表() {
        std::vector<提示> out;
        for (auto& n : 场景树.根节点().子节点())
            if (auto* t = dynamic_cast<L提示*>(n.get())) out.push_back({t->文本(), t->提示类型()});
        return out;
    }
    static bool 有提示(const std::string& 文本, int 类型 = -1) {
        for (auto& t : 提示列表())
            if (t.文本 == 文本 && (类型 < 0 || t.类型 == 类型)) return true;
        return false;
    }

    背包窗口* 背包 = nullptr;
    强化窗口* 窗口 = nullptr;
    属性窗口* 角色 = nullptr;
};
