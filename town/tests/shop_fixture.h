// A fresh world with the shop window under the main scene's UI layer, reading the test shop file.
#pragma once

#include <filesystem>
#include <string>

#include "character/attributes.h"
#include "character/backpack.h"
#include "core/confirm_dialog.h"
#include "core/save.h"
#include "town/shop_cell.h"
#include "town/shop_plugs.h"
#include "town/shop_window.h"
#include "town/tests/shop_world_fixture.h"

inline std::filesystem::path 测试商店文件() {
    std::filesystem::path p = QUORVEL_TEST_FIXTURES;
    if (p.parent_path().parent_path().filename() == "ui")
        p = p.parent_path().parent_path().parent_path() / "tests" / "fixtures";
    return p / "shop_items.json";
}

class 仙坊测试 : public 仙坊世界测试 {
  protected:
    void SetUp() override {
        仙坊世界测试::SetUp();
        L存档.存档唯一ID = "测试存档";
        建窗口();
    }

    // A new shop window, as the main scene makes one after a load; the old one goes first.
    仙坊窗口* 建窗口() {
        if (窗口) UI层->移除子节点(窗口);
        auto w = std::make_unique<仙坊窗口>();
        w->配置路径 = 测试商店文件();
        窗口 = static_cast<仙坊窗口*>(UI层->添加子节点(std::move(w)));
        窗口->显示();
        return 窗口;
    }

    void 切到(商品分类 分类) { 窗口->切换分类(分类); }

    // Clicks the product's cell; the dialog it opened, if any.
    L弹窗* 点击(const std::string& id) {
        auto* 格 = 窗口->格子(id);
        EXPECT_NE(格, nullptr) << id;
        if (!格) return nullptr;
        格->_on_gui_input(商店格子::按键::左键);
        return 窗口->当前弹窗();
    }
    // Clicks and confirms with the given quantity.
    bool 买(const std::string& id, int 数量 = 1) {
        auto* d = 点击(id);
        if (!d) return false;
        d->_on_数量滑动条_value_changed(数量);
        d->_on_确定按钮_pressed();
        return true;
    }
    字典 显示(const std::string& id) { return 窗口->格子(id)->商品数据; }

    仙坊窗口* 窗口 = nullptr;
};
