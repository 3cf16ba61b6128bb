// A fresh world whose data folder is a temporary one holding a few item templates, so that the
// GM pages can write, rename and delete files freely.
#pragma once

#include <filesystem>
#include <string>

#include "character/item_data_center.h"
#include "devtools/data_file_writer.h"
#include "engine/log.h"
#include "engine/testing/test_world.h"

// Writes five small item templates below the temporary user folder, then empties the item registry
// and scans only that folder, so lookups by name lead to files a test may change. Derived fixtures
// run this SetUp first and hand 数据根 to the page they create. The log is emptied last, so a test
// sees no lines from the setup.
class GM测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        数据根 = 用户目录->路径() / "data";
        写模板("resources/zb/玄兔棍.json", {{"名字", "玄兔棍"},
                                            {"类型", 1},
                                            {"部位", 1},
                                            {"品质", 1},
                                            {"属性", {{"攻击力", 20}, {"暴击率", 0.02}}},
                                            {"旧键", "保留"}});
        写模板("resources/wp/xhp/回血丹.json",
               {{"名字", "回血丹"},
                {"类型", 3},
                {"最大数量", 99},
                {"效果配置", {{"类型", "固定回血"}, {"数值", 100}, {"冷却", 30.0}}}});
        写模板("resources/wp/xhp/AB药.json", {{"名字", "AB药"}, {"类型", 2}, {"最大数量", 99}});
        写模板("resources/wp/cl/回血草.json", {{"名字", "回血草"}, {"类型", 3}});
        写模板("resources/wp/xhp/宝箱.json",
               {{"名字", "宝箱"}, {"类型", 2}, {"效果配置", {{"类型", "宝箱"}, {"奖励", "金币"}}}});
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(数据根);
        日志::清空捕获();
    }

    void 写模板(const std::string& 相对, const 字典& d) {
        const auto p = 数据根 / 相对;
        std::filesystem::create_directories(p.parent_path());
        // A failed ASSERT leaves only this helper; the caller carries on with the failure
        // recorded.
        ASSERT_EQ(数据文件::写入JSON(p, d), 0);
    }
    std::filesystem::path 文件(const std::string& 相对) const { return 数据根 / 相对; }

    std::filesystem::path 数据根;
};
