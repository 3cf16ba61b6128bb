// The pet window in a whole main scene over the test pets.
#pragma once

#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "pets/pet_window.h"
#include "pets/tests/pet_fixture.h"

// Builds the main scene once the test pets are loaded and finds the window by its path, so tests
// meet it wired as in the game.
class 灵宠窗口测试 : public 灵宠测试 {
  protected:
    void SetUp() override {
        灵宠测试::SetUp();
        auto s = 主场景::立即构建();
        场景树.根节点().添加子节点(std::move(s));
        窗口 = dynamic_cast<灵宠窗口*>(场景树.根节点().获取节点(灵宠窗口::路径));
        ASSERT_NE(窗口, nullptr);
    }
    void 回答(bool 确定) {
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_NE(窗口->弹窗(), nullptr);
        ASSERT_TRUE(窗口->弹窗()->可见());
        确定 ? 窗口->弹窗()->_on_确定按钮_pressed() : 窗口->弹窗()->_on_取消按钮_pressed();
    }
    std::vector<std::string> 列表文本() const {
        std::vector<std::string> v;
        for (auto& e : 窗口->列表) v.push_back(e.文本);
        return v;
    }
    灵宠窗口* 窗口 = nullptr;
};
