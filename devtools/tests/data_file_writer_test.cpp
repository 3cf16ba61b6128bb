// The data files' JSON writer: layout, number kinds, and a failed write keeping the old file.
#include "devtools/data_file_writer.h"

#include <gtest/gtest.h>

#include "engine/paths.h"
#include "engine/testing/test_world.h"

TEST(数据文件写入, 键排序且每层一个制表符) {
    字典 d = {{"b", 1}, {"a", {{"y", 30.0}, {"x", "文"}}}, {"c", 数组{1, 0.5}}};
    EXPECT_EQ(数据文件::格式化JSON(d),
              "{\n\t\"a\": {\n\t\t\"x\": \"文\",\n\t\t\"y\": 30.0\n\t},\n\t\"b\": 1,\n"
              "\t\"c\": [\n\t\t1,\n\t\t0.5\n\t]\n}\n");
}

TEST(数据文件写入, 写入失败时旧文件完整) {
    临时目录 目录;
    const auto 文件 = 目录.路径() / "物品.json";
    ASSERT_EQ(数据文件::写入JSON(文件, 字典{{"名字", "旧"}}), 0);
    const auto 旧文本 = 路径::读取文件(文件);
    {
        文件大小限额 限额(8);
        EXPECT_NE(数据文件::写入JSON(文件, 字典{{"名字", std::string(100, 'x')}}), 0);
    }
    EXPECT_EQ(路径::读取文件(文件), 旧文本);
    EXPECT_TRUE(残留临时文件(目录.路径()).empty());
}
