// A fresh world with the small item set of fixtures/items, a UI layer holding the bag window, and
// looks at the toasts, the open dialog and the open menu.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/confirm_dialog.h"
#include "core/save.h"
#include "core/testing/toast_probe.h"
#include "core/toast.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "engine/viewport.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/item_cell.h"
#include "inventory_ui/item_menu.h"

// The item set lives beside the headless tests; the view tests reach it from their own folder.
inline std::filesystem::path 物品夹具目录() {
    std::filesystem::path p = QUORVEL_TEST_FIXTURES;
    if (p.parent_path().parent_path().filename() == "ui")
        p = p.parent_path().parent_path().parent_path() / "tests" / "fixtures";
    return p / "items";
}

class 物品窗口测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(物品夹具目录());
        L存档.存档唯一ID = "测试存档";
        L属性.重置属性(1);
        视口.尺寸 = {1600, 900};
        视口.鼠标 = {100, 100};
        UI层 = 场景树.根节点().创建子节点<控件>("UI层");
    }

    背包窗口* 建窗口() {
        窗口 = UI层->创建子节点<背包窗口>();
        return 窗口;
    }

    // A rolled piece in the bag; its id.
    static std::string 放装备(const std::string& 模板, int 品质 = 1, int 关卡 = 1, 字典 改动 = 空字典()) {
        auto r = L物品数据中心.创建品质装备实例(模板, 品质, 关卡);
        for (auto& [k, v] : 改动.items()) r[k] = v;
        const auto id = 记录::取文本(r, "唯一ID");  // the auto sell may take it at once
        EXPECT_TRUE(L背包.添加物品实例(r));
        return id;
    }
    static std::string 放物品(const std::string& 模板, std::int64_t 数量 = 1) {
        EXPECT_TRUE(L背包.添加物品(模板, 数量));
        for (auto it = L背包.物品列表.rbegin(); it != L背包.物品列表.rend(); ++it)
            if (记录::取文本(*it, "物品模板") == 模板) return 记录::取文本(*it, "唯一ID");
        return "";
    }

    // Every toast shown so far: text and style.
    static std::vector<std::pair<std::string, int>> 提示() { return 测试提示::屏上(); }
    static int 提示次数(const std::string& 文本, int 样式) { return 测试提示::次数(文本, 样式); }
    static bool 有提示(const std::string& 文本, int 样式) { return 提示次数(文本, 样式) > 0; }
    static L弹窗* 弹窗() {
        for (auto& n : 场景树.根节点().子节点())
            if (auto* d = dynamic_cast<L弹窗*>(n.get()); d && d->可见()) return d;
        return nullptr;
    }
    static 物品菜单* 菜单() {
        物品菜单* m = nullptr;
        for (auto& n : 场景树.根节点().子节点())
            if (auto* p = dynamic_cast<物品菜单*>(n.get()); p && p->可见()) m = p;
        return m;
    }
    static std::vector<std::string> 菜单文本() {
        std::vector<std::string> v;
        if (auto* m = 菜单())
            for (auto& o : m->选项列表()) v.push_back(记录::取文本(o, "文本"));
        return v;
    }
    // Chooses the menu option whose caption starts with the text.
    static void 选菜单(const std::string& 开头) {
        auto* m = 菜单();
        ASSERT_NE(m, nullptr);
        for (std::size_t i = 0; i < m->选项列表().size(); ++i)
            if (记录::取文本(m->选项列表()[i], "文本").rfind(开头, 0) == 0) return m->选择(i);
        FAIL() << "no option " << 开头;
    }
    static 物品格子* 格子(std::size_t i) { return 窗口->背包格子()[i]; }
    static 物品格子* 格子ID(const std::string& id) {
        for (auto* g : 窗口->背包格子())
            if (g->唯一ID == id) return g;
        return nullptr;
    }

    控件* UI层 = nullptr;
    static inline 背包窗口* 窗口 = nullptr;
};
