// Resource folders: listing by name and ending, typed templates with defaults, broken files skipped.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "engine/resource_folder.h"
#include "engine/testing/test_world.h"

namespace {
struct 样板 {
    std::string 名字;
    std::int64_t 数量 = 1;
    double 倍率 = 1.5;
    static 样板 从字典(const 字典& d) {
        样板 t;
        t.名字 = 记录::取文本(d, "名字");
        t.数量 = 记录::取整数(d, "数量", t.数量);
        t.倍率 = 记录::取浮点(d, "倍率", t.倍率);
        return t;
    }
};

class 资源目录测试 : public 引擎测试 {
  protected:
    std::filesystem::path 目录() { return 用户目录->路径() / "资源"; }
    void 写(const std::string& 名, const std::string& 内容) {
        std::filesystem::create_directories(目录());
        std::ofstream(目录() / 路径::从UTF8(名)) << 内容;
    }
};
}  // namespace

TEST_F(资源目录测试, 按名排序读取模板并跳过坏文件) {
    写("乙.json", R"({"名字": "乙", "未知键": [1]})");
    写("甲.json", R"({"名字": "甲", "数量": 3, "倍率": "错类型"})");
    写("坏.json", R"({"名字": )");
    写("数组.json", "[1, 2]");
    写("说明.txt", "not a template");
    std::filesystem::create_directories(目录() / "子目录.json");

    auto 文件 = 资源::列出文件(目录());
    ASSERT_EQ(文件.size(), 4u);  // the folder and the .txt are not listed
    auto 模板 = 资源::读取目录模板<样板>(目录());
    ASSERT_EQ(模板.size(), 2u);
    EXPECT_EQ(模板[0].名字, "乙");
    EXPECT_EQ(模板[0].数量, 1);  // missing key: default
    EXPECT_EQ(模板[1].名字, "甲");
    EXPECT_EQ(模板[1].数量, 3);
    EXPECT_EQ(模板[1].倍率, 1.5);  // wrong kind: default
    EXPECT_TRUE(日志::含有("坏.json"));
    EXPECT_TRUE(日志::含有("数组.json"));
    EXPECT_TRUE(资源::列出文件(目录() / "不存在").empty());
}
