// quorvel-sim from the outside: its flags, its errors, and one seed giving one output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/record.h"
#include "engine/testing/test_world.h"

namespace fs = std::filesystem;

namespace {
// Starts the built program as a child process through the shell and judges it by its exit status
// and captured text. The fixture prepares a fresh data folder before each test and points the
// child at it through QUORVEL_DATA_DIR. Text reports are picked apart by the small key=value
// helpers, while JSON goes through the game's own record parser.
struct 运行结果 {
    int 状态 = -1;
    std::string 输出;
};

class 模拟程序测试 : public ::testing::Test {
  protected:
    // A data folder with the battle tests' enemies and the game's skills.
    void SetUp() override {
        数据 = std::make_unique<临时目录>();
        const fs::path 源 = QUORVEL_SOURCE_TREE;
        // The parent folder has to exist first, since fs::copy does not create missing parents of
        // its target.
        fs::create_directories(数据->路径() / "resources");
        fs::copy(源 / "battle/tests/fixtures/gw", 数据->路径() / "resources/gw", fs::copy_options::recursive);
        fs::copy(源 / "resources/jn", 数据->路径() / "resources/jn", fs::copy_options::recursive);
    }

    // 参数 reaches the shell as written, so a caller quotes any path in it. Error output is dropped
    // by default to keep it out of text that is compared or parsed; tests that look for a message
    // ask for it to be merged in.
    运行结果 运行(const std::string& 参数, bool 含错误输出 = false) {
        std::string 命令 = "QUORVEL_DATA_DIR='" + 数据->路径().string() + "' '" QUORVEL_SIM "' " + 参数 +
                           (含错误输出 ? " 2>&1" : " 2>/dev/null");
        运行结果 r;
        FILE* p = popen(命令.c_str(), "r");
        if (!p) return r;
        std::array<char, 4096> 块;
        while (auto n = fread(块.data(), 1, 块.size(), p)) r.输出.append(块.data(), n);
        // pclose gives a wait status, not the exit code. Without a normal exit there is no code to
        // extract, and the result is -1, which no test here expects.
        int s = pclose(p);
        r.状态 = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        return r;
    }

    std::unique_ptr<临时目录> 数据;
};

// Elapsed time differs between otherwise equal runs, so it is cut off before comparing. Everything
// after the last "wall_seconds=" goes with it, which is why it has to be the final line.
std::string 去掉墙钟(const std::string& 输出) {
    auto i = 输出.rfind("wall_seconds=");
    return i == std::string::npos ? 输出 : 输出.substr(0, i);
}

// The key must follow a newline, so "kills" cannot match the tail of a longer key. In
// "\nkills=12\n" the match is at 0, the value starts at 0 + 5 + 2 = 7, and "12" is returned. A
// missing key gives "", on which std::stoll throws.
std::string 取值(const std::string& 输出, const std::string& 键) {
    auto i = 输出.find("\n" + 键 + "=");
    if (i == std::string::npos) return "";
    i += 键.size() + 2;
    return 输出.substr(i, 输出.find('\n', i) - i);
}
}  // namespace

TEST_F(模拟程序测试, 同一种子两次输出相同) {
    auto a = 运行("--minutes 3 --seed 7");
    auto b = 运行("--minutes 3 --seed 7");
    ASSERT_EQ(a.状态, 0) << a.输出;
    EXPECT_EQ(去掉墙钟(a.输出), 去掉墙钟(b.输出));
    // The added newline lets the key be found even on the very first line.
    EXPECT_GT(std::stoll(取值("\n" + a.输出, "encounters")), 0);
    EXPECT_EQ(std::stoll(取值(a.输出, "victories")) + std::stoll(取值(a.输出, "defeats")),
              std::stoll(取值(a.输出, "encounters")));
    ASSERT_GE(a.输出.size(), 2u);
    // Starting at size - 2 steps over the closing newline, so the one before the last line is
    // found. In "a=1\nb=2\n" the search starts at 6 and finds 3, so the last line begins at 4. The
    // size check above keeps the subtraction from wrapping.
    auto 末行起点 = a.输出.rfind('\n', a.输出.size() - 2);
    EXPECT_EQ(a.输出.compare(末行起点 + 1, 13, "wall_seconds="), 0) << a.输出;
}

// A wild area and a tower, chosen as on the map, each fought and told as one JSON object.
TEST_F(模拟程序测试, JSON输出一个对象) {
    struct 情形 {
        const char* 参数;
        const char* 模式;
        int 编号;
        const char* 难度;
        int 起始等级;
    };
    // The second case passes no --difficulty yet expects 简单, so it also pins the default.
    for (auto [参数, 模式, 编号, 难度, 起始等级] :
         {情形{"--minutes 1 --area 2 --difficulty 普通 --level 5 --json", "野外", 2, "普通", 5},
          情形{"--minutes 2 --challenge 2001 --level 20 --json", "挑战", 2001, "简单", 20}}) {
        SCOPED_TRACE(参数);
        auto r = 运行(参数);
        ASSERT_EQ(r.状态, 0) << r.输出;
        auto d = 记录::解析JSON(r.输出);
        ASSERT_TRUE(d.is_object()) << r.输出;
        EXPECT_EQ(d["mode"], 模式);
        EXPECT_EQ(d["id"], 编号);
        EXPECT_EQ(d["difficulty"], 难度);
        EXPECT_EQ(d["level_start"], 起始等级);
        EXPECT_GT(记录::取整数(d, "encounters"), 0);
        // Only presence is checked, because these values depend on how the fights go.
        for (auto* 键 : {"victories", "defeats", "kills", "gold", "cultivation", "drops_by_quality", "level",
                         "wall_seconds"})
            EXPECT_TRUE(d.contains(键)) << 键;
    }
}

TEST_F(模拟程序测试, 帮助与错误的参数) {
    auto h = 运行("--help");
    EXPECT_EQ(h.状态, 0);
    EXPECT_NE(h.输出.find("--minutes N"), std::string::npos);
    // One command line per entry: an unknown flag, missing, malformed or out-of-range values,
    // unknown places, two places at once, and a save that does not exist. Levels 0 and 141 are
    // both refused.
    for (auto* 参数 : {"--bogus", "--minutes", "--minutes -1", "--minutes abc", "--seed x", "--area 11",
                       "--dungeon 1003", "--challenge 1", "--area 1 --dungeon 1001", "--difficulty 超难",
                       "--level 0", "--level 141", "--save /nonexistent/save.json"}) {
        auto r = 运行(参数, true);
        EXPECT_EQ(r.状态, 2) << 参数;
        EXPECT_NE(r.输出.find("quorvel-sim:"), std::string::npos) << 参数;
    }
}

TEST_F(模拟程序测试, 存档副本不写回原文件) {
    const fs::path 存档 = 数据->路径() / "save_data.json";
    {
        std::FILE* f = std::fopen(存档.c_str(), "w");
        std::fputs("not a save", f);
        // Closing flushes the text, so the child finds the full content when it opens the file.
        std::fclose(f);
    }
    auto r = 运行("--minutes 1 --save '" + 存档.string() + "'", true);
    EXPECT_EQ(r.状态, 2);
    EXPECT_NE(r.输出.find("not a save this game can read"), std::string::npos) << r.输出;
    std::FILE* f = std::fopen(存档.c_str(), "r");
    // Zeroed so that a file the run had emptied would read as "" and fail the comparison.
    char buf[32] = {};
    std::fgets(buf, sizeof buf, f);
    std::fclose(f);
    EXPECT_STREQ(buf, "not a save");
}

// A dungeon the character cannot pay spirit energy for is refused before any fight.
TEST_F(模拟程序测试, 付不起灵气的副本不开打) {
    auto f = 运行("--minutes 2 --dungeon 1001 --level 20", true);
    EXPECT_EQ(f.状态, 1);  // not a bad flag: the run cannot start
    EXPECT_NE(f.输出.find("quorvel-sim: the dungeon costs"), std::string::npos) << f.输出;
}
