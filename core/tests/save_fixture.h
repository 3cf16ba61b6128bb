// Shared by the save tests: a fresh world whose user folder has a private parent (the backup folder
// sits beside it), recording owners for the plugged-in records, and raw access to the save file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/save.h"
#include "core/toast.h"
#include "engine/encrypted_file.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/testing/test_world.h"

// Every record that an owner plugs in, in the order the file holds them.
inline const std::vector<std::string> 所有者键 = {
    "角色属性",   "背包数据", "装备数据", "宝石数据",     "状态数据", "技能数据",
    "消耗品数据", "法宝数据", "灵宠数据", "灵宠探索数据", "成就数据", "形象数据",
    "任务数据",   "签到数据", "图鉴数据", "仙缘数据",     "收集数据"};

// Stands in for the owners: hands out a record per key and notes every call in order.
struct 记录员 {
    std::vector<std::string> 调用;
    std::map<std::string, 字典> 记录;  // what each owner hands out
    std::map<std::string, 字典> 收到;  // what each owner was given back

    void 注册(const std::vector<std::string>& 键表 = 所有者键) {
        for (const auto& 键 : 键表) {
            L存档.注册存档记录(
                键,
                [this, 键] {
                    调用.push_back("收集:" + 键);
                    auto it = 记录.find(键);
                    return it != 记录.end() ? it->second : 字典{{"来自", 键}};
                },
                [this, 键](const 字典& d) {
                    调用.push_back("恢复:" + 键);
                    收到[键] = d;
                });
        }
        L存档.注册读档后步骤([this] { 调用.push_back("读档后"); });
    }
    std::vector<std::string> 恢复顺序() const {
        std::vector<std::string> v;
        for (auto& c : 调用)
            if (c.rfind("恢复:", 0) == 0 || c == "读档后") v.push_back(c);
        return v;
    }
};

class 存档测试 : public 世界测试 {
  protected:
    void SetUp() override {
        引擎测试::SetUp();
        用户目录路径 = 用户目录->路径() / "user";
        ::setenv("QUORVEL_USER_DIR", 用户目录路径.c_str(), 1);
        重新启动();
    }
    // As at the next program start: every service rebuilt and started, owners registered again.
    void 重新启动() {
        服务表::全部重建();
        服务表::全部启动();
        员 = 记录员{};
        员.注册();
    }
    std::filesystem::path 备份目录() const { return 用户目录->路径() / "quorvel_backup"; }
    static std::string 读字节(const std::filesystem::path& p) { return 路径::读取文件(p).value_or(""); }
    static void 写字节(const std::filesystem::path& p, const std::string& s) {
        ASSERT_EQ(路径::原子写入(p, s), 0);
    }
    // Writes section "data" with the build's password (or another one).
    static void 写存档(const std::filesystem::path& p, const 字典& 数据,
                       const std::string& 密码 = L存档类::_存档密码()) {
        加密键值文件 f;
        f.分区["data"] = 数据;
        ASSERT_EQ(f.保存(p, 密码), 0);
    }
    static 字典 读存档(const std::filesystem::path& p) { return L存档._尝试加载存档(路径::转UTF8(p)); }
    std::vector<std::string> 文件名(const std::filesystem::path& 目录) const {
        std::vector<std::string> v;
        for (auto& e : std::filesystem::directory_iterator(目录))
            v.push_back(路径::转UTF8(e.path().filename()));
        std::sort(v.begin(), v.end());
        return v;
    }

    // The green "saved" notices now on screen.
    static int 存档提示数() {
        int n = 0;
        for (auto& c : 场景树.根节点().子节点())
            if (auto* t = dynamic_cast<L提示*>(c.get());
                t && t->文本() == "✓ 存档成功！" && t->提示类型() == 1)
                ++n;
        return n;
    }

    std::filesystem::path 用户目录路径;
    记录员 员;
};
