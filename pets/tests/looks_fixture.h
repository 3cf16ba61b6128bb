// A fresh world for the looks and artifacts: the item and artifact templates of fixtures/looks, a
// level-1 character, and what the codex is told through its plugs.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/hooks.h"
#include "character/item_data_center.h"
#include "core/save.h"
#include "core/testing/toast_probe.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "pets/appearances.h"
#include "pets/artifacts.h"

// The views' tests share these fixtures from their own folder.
#ifndef QUORVEL_LOOKS_FIXTURES
#define QUORVEL_LOOKS_FIXTURES QUORVEL_TEST_FIXTURES "/looks"
#endif

class 换装法宝测试 : public 世界测试 {
  protected:
    static inline const std::string 夹具根 =
        路径::转UTF8(std::filesystem::path(QUORVEL_LOOKS_FIXTURES).lexically_normal());

    void SetUp() override {
        世界测试::SetUp();
        日志::清空捕获();
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(夹具根);
        L法宝.法宝资源字典.clear();
        L法宝.扫描法宝目录(夹具根);
        L存档.存档唯一ID = "测试存档";
        L属性.重置属性(1);
        L角色挂钩.更新幻化星级 = [this](const std::string& 名, int 星) { 幻化报告.emplace_back(名, 星); };
        L角色挂钩.更新法宝等级 = [this](const std::string& 名, int 级) { 法宝报告.emplace_back(名, 级); };
    }

    void TearDown() override {
        if (_旧数据目录) ::setenv("QUORVEL_DATA_DIR", _旧数据目录->c_str(), 1);
        世界测试::TearDown();
    }

    // The game's data folder is the fixture's (its looks folder) until the test ends.
    void 使用数据目录(const std::string& 目录 = 夹具根) {
        if (!_旧数据目录) {
            const char* 旧 = std::getenv("QUORVEL_DATA_DIR");
            _旧数据目录 = 旧 ? 旧 : "";
        }
        ::setenv("QUORVEL_DATA_DIR", 目录.c_str(), 1);
    }

    // A look's entry as a save would hold it.
    static 字典 条目(bool 解锁, int 星级, std::int64_t 熟练度) {
        return 字典{{"解锁", 解锁}, {"星级", 星级}, {"熟练度", 熟练度}};
    }

    // The toasts on screen: text and style.
    static std::vector<std::pair<std::string, int>> 提示() { return 测试提示::屏上(); }

    std::vector<std::pair<std::string, int>> 幻化报告, 法宝报告;

  private:
    std::optional<std::string> _旧数据目录;
};
