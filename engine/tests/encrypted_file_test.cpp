// The encrypted key-value file: kinds survive, damage of any sort reads as unreadable.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/encrypted_file.h"
#include "engine/paths.h"
#include "engine/testing/test_world.h"

namespace {
const std::string 密码 = "TeaLampCloudBoxRun5831~+-=[]{}|;";

class 加密文件测试 : public 引擎测试 {
  protected:
    std::filesystem::path 文件() { return 路径::用户文件("save_data.json"); }
    加密键值文件 样本() {
        加密键值文件 f;
        f.设值("data", "整", 42);
        f.设值("data", "大整", static_cast<std::int64_t>(9000000000000LL));
        f.设值("data", "浮", 1.0);
        f.设值("data", "文", "花果之星");
        f.设值("data", "布", false);
        f.设值("data", "组", 数组{1, "二", 3.5});
        f.设值("data", "典", 字典{{"b", 1}, {"a", {{"深", 2}}}});
        return f;
    }
};
}  // namespace

TEST_F(加密文件测试, 往返保持每种值的类型与顺序) {
    ASSERT_EQ(样本().保存(文件(), 密码), 0);
    加密键值文件 r;
    ASSERT_TRUE(r.加载(文件(), 密码));
    auto d = r.取分区("data");
    EXPECT_TRUE(d["整"].is_number_integer());
    EXPECT_EQ(d["大整"].get<std::int64_t>(), 9000000000000LL);
    EXPECT_TRUE(d["浮"].is_number_float());
    EXPECT_EQ(d["文"], "花果之星");
    EXPECT_TRUE(d["布"].is_boolean());
    EXPECT_EQ(d["组"], (数组{1, "二", 3.5}));
    EXPECT_EQ(d["典"].begin().key(), "b");
    EXPECT_EQ(d["典"]["a"]["深"], 2);
    // The file is not plain text.
    auto bytes = 路径::读取文件(文件()).value();
    EXPECT_EQ(bytes.find("花果之星"), std::string::npos);
}

TEST_F(加密文件测试, 错误密码截断与翻转字节都无法读取) {
    ASSERT_EQ(样本().保存(文件(), 密码), 0);
    加密键值文件 r;
    EXPECT_FALSE(r.加载(文件(), "wrong"));
    EXPECT_TRUE(r.分区.empty());
    auto bytes = 路径::读取文件(文件()).value();
    for (std::size_t 位置 :
         {std::size_t{0}, std::size_t{4}, std::size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        auto 坏 = bytes;
        坏[位置] = static_cast<char>(坏[位置] ^ 0x01);
        字典 out;
        EXPECT_FALSE(加密键值文件::解密(坏, 密码, out)) << 位置;
    }
    for (std::size_t 长度 : {std::size_t{0}, std::size_t{3}, std::size_t{40}, bytes.size() - 1}) {
        字典 out;
        EXPECT_FALSE(加密键值文件::解密(bytes.substr(0, 长度), 密码, out)) << 长度;
    }
    EXPECT_FALSE(r.加载(路径::用户文件("不存在.json"), 密码));
}

TEST_F(加密文件测试, 中断的写入保留先前的文件) {
    ASSERT_EQ(样本().保存(文件(), 密码), 0);
    const auto 目录 = 文件().parent_path();
    // A crash between writing the temporary file and the rename leaves a stray temporary only.
    std::ofstream(路径::转UTF8(文件()) + ".0123456789abcdef.tmp") << "half written";
    加密键值文件 r;
    ASSERT_TRUE(r.加载(文件(), 密码));
    EXPECT_EQ(r.取值("data", "整"), 42);
    std::filesystem::remove(路径::转UTF8(文件()) + ".0123456789abcdef.tmp");
    // A write cut off part way (the file size limit stands in for a full disk): an error code, the
    // previous file still whole and no temporary left behind.
    {
        加密键值文件 大 = 样本();
        大.设值("data", "整", 7);
        大.设值("data", "填充", std::string(100000, 'x'));
        int rc = 0;
        {
            文件大小限额 限(4096);
            rc = 大.保存(文件(), 密码);
        }
        EXPECT_EQ(rc, EFBIG);
        ASSERT_TRUE(r.加载(文件(), 密码));
        EXPECT_EQ(r.取值("data", "整"), 42);
        EXPECT_TRUE(残留临时文件(目录).empty());
    }
    // A write into a folder that cannot take it fails with an error code and leaves no file.
    EXPECT_NE(样本().保存(路径::用户文件("无此目录/save.json"), 密码), 0);
    ASSERT_EQ(样本().保存(文件(), 密码), 0);
    EXPECT_TRUE(残留临时文件(目录).empty());
}
