// A fresh world whose codex scans the small data set of fixtures/data, with a look at every merit
// announcement and entry update, and without the partner service unless a test puts in a stand-in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "character/item_data_center.h"
#include "codex/codex.h"
#include "codex/codex_hooks.h"
#include "engine/log.h"
#include "engine/testing/test_world.h"

class 图鉴测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(数据目录());
        L图鉴.数据根 = 数据目录();
        L图鉴挂钩.伙伴名单 = nullptr;
        L图鉴.初始化图鉴系统();
        L图鉴.扫描并注册所有条目();
        _连接 += L图鉴.功德变化.连接到([this](std::int64_t v) { 功德公告.push_back(v); });
        _连接 += L图鉴.图鉴条目更新.连接到([this](const std::string& 分类, const std::string& 名,
                                                  const 字典&) { 条目更新.push_back(分类 + "/" + 名); });
    }

    static std::string 数据目录() { return std::string(QUORVEL_TEST_FIXTURES) + "/data"; }

    // A partner service of three partners whose levels the test sets (0 = locked).
    void 装上仙缘() {
        L图鉴挂钩.伙伴名单 = [] { return std::vector<std::string>{"风铃渡使", "九尾狐仙", "金狐执符"}; };
        L图鉴挂钩.是否已解锁 = [this](const std::string& n) { return 伙伴等级[n] > 0; };
        L图鉴挂钩.获取亲密度 = [this](const std::string& n) { return 伙伴等级[n]; };
        L图鉴挂钩.获取好感度 = [](const std::string&) { return 150; };
        L图鉴挂钩.获取升级所需好感度 = [](int 等级) { return 100 * 等级 * 等级; };
        L图鉴挂钩.亲密度上限 = [] { return 30; };
    }

    static 字典 装备(const std::string& 模板, int 品质, int 强化 = 0) {
        return 字典{{"唯一ID", "x"}, {"物品模板", 模板}, {"品质", 品质}, {"强化等级", 强化}};
    }
    static std::vector<std::string> 名单(const 数组& 页) {
        std::vector<std::string> v;
        for (auto& r : 页) v.push_back(记录::取文本(r, "条目名"));
        return v;
    }

    std::map<std::string, int> 伙伴等级;
    std::vector<std::int64_t> 功德公告;
    std::vector<std::string> 条目更新;
    连接组 _连接;
};
