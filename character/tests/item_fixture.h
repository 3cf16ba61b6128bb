// A fresh world whose item registry holds the small template set of fixtures/items (a few
// templates in every item folder), with looks at the bag, the message log and the toasts.
#pragma once

#include <string>
#include <vector>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/message_log.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

class 物品测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        日志::清空捕获();
        载入模板("items");
    }

    // Replaces the registry by the templates of one fixture folder.
    static void 载入模板(const std::string& 夹具) {
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(std::string(QUORVEL_TEST_FIXTURES) + "/" + 夹具);
    }

    // The counts of a list of records, unmasked.
    static std::vector<std::int64_t> 数量列(const std::vector<字典>& 列表) {
        std::vector<std::int64_t> v;
        for (auto& r : 列表) v.push_back(L背包类::_取数量(r));
        return v;
    }

    static bool 消息含有(const std::string& 文本) {
        for (auto& m : L消息.消息列表)
            if (m["文本"] == 文本) return true;
        return false;
    }

    // Fills the bag with single items until only `空位` cells are left.
    static void 填满背包(int 空位 = 0) {
        while (L背包.获取空位数() > 空位) L背包.添加物品("小刀");
    }

    static std::vector<std::string> 提示文本() {
        std::vector<std::string> out;
        for (auto& n : 场景树.根节点().子节点())
            if (auto* t = dynamic_cast<L提示*>(n.get())) out.push_back(t->文本());
        return out;
    }
};
