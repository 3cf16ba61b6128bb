// The pre-export check on small fake build folders: a configuration file and fake programs.
#include "tools/export_check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/testing/test_world.h"

namespace fs = std::filesystem;

namespace {
// Each test fills a build folder inside the base fixture's user folder, runs the check through 运行
// and then searches the kept report with 含.
class 导出检查测试 : public 引擎测试 {
  protected:
    void SetUp() override {
        引擎测试::SetUp();
        构建 = 用户目录->路径() / "build";
        fs::create_directories(构建 / "app");
    }
    void 写(const fs::path& p, const std::string& 内容, bool 可执行 = true) {
        fs::create_directories(p.parent_path());
        // ASSERT_EQ returns from this helper only, not from the test, and requires the helper to
        // return void.
        ASSERT_EQ(路径::原子写入(p, 内容), 0);
        // The execute bit alone makes a file a program to the check, so plain text and
        // configuration files are written with false.
        if (可执行) fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
    }
    void 发布构建(const std::string& 游戏内容 =
                      "\x7f"
                      "ELF game") {
        写(构建 / "CMakeCache.txt", "CMAKE_BUILD_TYPE:STRING=Release\nQUORVEL_DEV_BUILD:BOOL=OFF\n", false);
        写(构建 / "app/quorvel", 游戏内容);
    }
    int 运行() {
        std::ostringstream 输出;
        // A new checker for each run, so the counters start at zero. While 自身 is empty, no file is
        // left out of the scan.
        const int 问题 = 导出前检查({构建, 自身}, 输出).运行();
        报告 = 输出.str();
        return 问题;
    }
    bool 含(const std::string& 片段) const { return 报告.find(片段) != std::string::npos; }

    fs::path 构建, 自身;
    std::string 报告;
};
}  // namespace

TEST_F(导出检查测试, 干净的发布构建通过) {
    发布构建();
    EXPECT_EQ(运行(), 0);
    // The opening is compared from position 0, so an extra or missing line there fails the test;
    // the later parts may stand anywhere in the report.
    const std::string 线(60, '=');
    EXPECT_EQ(报告.rfind("\n" + 线 + "\n🔍 [导出前安全检查] 开始执行...\n" + 线 +
                             "\n\n📊 [环境检测]\n  ✅ 当前为发布构建\n\n",
                         0),
              0u);
    EXPECT_TRUE(含("  ✅ " + 路径::转UTF8(构建 / "app/quorvel") +
                   " (安全)\n\n🔎 [关键词扫描]\n  ✅ 未发现危险关键词\n\n"));
    EXPECT_TRUE(
        含("  问题数: 0\n  警告数: 0\n\n  ✅ 所有检查通过！可以安全导出。\n\n  🎉 "
           "恭喜！你的游戏已经准备好发布了！\n\n" +
           线 + "\n✨ [导出前安全检查] 完成\n" + 线 + "\n\n"));
    // A run without problems must leave the engine's log alone.
    EXPECT_FALSE(日志::含有("[导出前检查]"));
}

TEST_F(导出检查测试, 问题的计数与报告) {
    struct 例 {
        const char* 名;
        std::string 配置;  // "" leaves the configuration out
        std::string 游戏;  // "" leaves the game program out
        int 问题;
        std::vector<std::string> 行;
    };
    // Holds the marker but none of the keywords, so it adds no warning. The first two rows share
    // it: with the option off the marker is the one problem, with it on the build itself is.
    const std::string GM游戏 =
        "\x7f"
        "ELF ... [GM] 页面容器无效 ...";
    const std::vector<例> 例表 = {
        {"发布构建带GM面板",
         "QUORVEL_DEV_BUILD:BOOL=OFF\n",
         GM游戏,
         1,
         {"  ❌ " + 路径::转UTF8(构建 / "app/quorvel") +
          "\n     → 生产环境中不应存在启用的GM面板！\n     → 发现GM标记: [\"[GM]\"]\n"}},
        {"开发构建",
         "QUORVEL_DEV_BUILD:BOOL=ON\n",
         GM游戏,
         1,
         {"  ❌ 当前为开发构建 (QUORVEL_DEV_BUILD=ON)\n", " (安全)\n"}},
        {"开发构建写作1",
         "QUORVEL_DEV_BUILD:BOOL=1\r\n",
         "\x7f"
         "ELF",
         1,
         {"  ❌ 当前为开发构建"}},
        {"没有构建配置",
         "",
         "\x7f"
         "ELF",
         1,
         {"  ❌ 无法读取构建配置: "}},
        {"没有游戏程序", "QUORVEL_DEV_BUILD:BOOL=OFF\n", "", 1, {"  ❌ 不存在: "}},
        {"配置未写开发选项",
         "CMAKE_BUILD_TYPE:STRING=Release\n",
         "\x7f"
         "ELF",
         0,
         {"  ✅ 当前为发布构建\n"}},
    };
    for (const auto& e : 例表) {
        // The folder is built anew for each row, so a row that leaves a file out does not find the
        // one before it.
        fs::remove_all(构建);
        fs::create_directories(构建 / "app");
        if (!e.配置.empty()) 写(构建 / "CMakeCache.txt", e.配置, false);
        if (!e.游戏.empty()) 写(构建 / "app/quorvel", e.游戏);
        // Several rows expect the same count, so without clearing, the message of an earlier row
        // could satisfy the check below.
        日志::清空捕获();
        EXPECT_EQ(运行(), e.问题) << e.名;
        for (const auto& 行 : e.行) EXPECT_TRUE(含(行)) << e.名 << ": " << 行 << "\n" << 报告;
        if (e.问题 > 0) {
            EXPECT_TRUE(含("  🚨 发现严重问题！请修复后再导出！\n\n  ❌ 禁止导出到生产环境！\n")) << e.名;
            EXPECT_TRUE(日志::含有(格式("[导出前检查] 发现 %d 个严重问题！", e.问题))) << e.名;
        }
    }

    // No folder for the programs at all: the game is missing and the scan cannot run.
    fs::remove_all(构建 / "app");
    // The configuration of the last row is still there and passes, which leaves exactly two
    // problems: the absent program and the folder that cannot be opened.
    EXPECT_EQ(运行(), 2);
    EXPECT_TRUE(含("  ❌ 无法打开目录: " + 路径::转UTF8(构建 / "app") + "\n===="));
}

TEST_F(导出检查测试, 关键词扫描只警告并排除自身) {
    发布构建();
    // Mixed case on purpose: the report must show the table's spelling, debug_cheat.
    写(构建 / "app/helper",
       "\x7f"
       "ELF Debug_Cheat");
    // Two words in the file but three in the report, since the shorter GM面板 lies inside the longer
    // one. It is still one warning, which with the helper's makes 2.
    写(构建 / "app/panel",
       "\x7f"
       "ELF _初始化GM面板 GOD_MODE");
    写(构建 / "app/notes.txt", "god_mode 无限金币", false);  // not a program
    写(构建 / "app/sub/inner",
       "\x7f"
       "ELF infinite_gold");                   // subfolders are not entered
    自身 = 构建 / "app/quorvel-export-check";  // the check itself holds every keyword
    std::string 全部;
    // Taken from the table itself, so a keyword added there is covered here too.
    for (auto& 词 : 导出前检查::危险关键词) 全部 += 词 + " ";
    写(自身,
       "\x7f"
       "ELF " +
           全部);

    // Warnings alone leave the answer at 0.
    EXPECT_EQ(运行(), 0);
    EXPECT_TRUE(
        含("  ⚠️ " + 路径::转UTF8(构建 / "app/helper") + "\n     → 发现关键词: [\"debug_cheat\"]\n"));
    EXPECT_TRUE(含("  ⚠️ " + 路径::转UTF8(构建 / "app/panel") +
                   "\n     → 发现关键词: [\"GM面板\", \"_初始化GM面板\", \"god_mode\"]\n"));
    EXPECT_FALSE(含("notes.txt"));
    EXPECT_FALSE(含("inner"));
    EXPECT_FALSE(含("quorvel-export-check"));
    EXPECT_TRUE(
        含("  问题数: 0\n  警告数: 2\n\n  ⚠️ "
           "发现警告项，建议检查但非必须阻止导出\n\n"));
}

TEST_F(导出检查测试, 检查不改动构建目录) {
    // The marker makes the check take its failing path, so the comparison covers a run that
    // reports a problem.
    发布构建(
        "\x7f"
        "ELF [GM]");
    // Pairs each path with its content, so an added, removed or altered file shows up; folders
    // carry an empty text. Sorted because the iteration order is not fixed.
    auto 快照 = [&] {
        std::vector<std::pair<std::string, std::string>> v;
        for (auto& e : fs::recursive_directory_iterator(构建))
            v.emplace_back(路径::转UTF8(e.path()),
                           e.is_regular_file() ? 路径::读取文件(e.path()).value_or("") : "");
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto 之前 = 快照();
    EXPECT_EQ(运行(), 1);
    EXPECT_EQ(快照(), 之前);
}
