// A fresh world for the equipment, enhancement and consumable services: the template set of
// fixtures/item_services, a level-1 character, a fixed save id, and a restart that loads a save.
#pragma once

#include <string>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/item_data_center.h"
#include "character/tests/item_fixture.h"
#include "core/save.h"
#include "engine/services.h"

class 物品服务测试 : public 物品测试 {
  protected:
    void SetUp() override {
        物品测试::SetUp();
        载入模板("item_services");
        L存档.存档唯一ID = "测试存档";
        L属性.重置属性(1);
    }

    // As at the next program start, loading the given save.
    static void 重启并读档(const 字典& 存档) {
        服务表::全部重建();
        服务表::全部启动();
        载入模板("item_services");
        L存档.恢复游戏数据(存档);
    }

    // A plain instance of the template put into the bag; its id.
    static std::string 放入背包(const std::string& 模板) {
        auto 实例 = L物品数据中心.创建物品实例(模板);
        const std::string id = 记录::取文本(实例, "唯一ID");
        EXPECT_TRUE(L背包.添加物品实例(std::move(实例)));
        return id;
    }

    // Fills every free bag cell with a piece of equipment.
    static void 填满背包() {
        while (!L背包.背包是否已满()) L背包.添加物品实例(L物品数据中心.创建物品实例("无名剑"));
    }
};
