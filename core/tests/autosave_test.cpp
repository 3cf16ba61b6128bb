// Autosave and backup timers, backup naming and pruning, restoring a backup, export and diagnosis.
#include <gtest/gtest.h>

#include "core/save.h"
#include "core/tests/save_fixture.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {
// Day and hour are padded to two digits, so name order is time order: 备份名(1) gives
// "save_2025-12-01T00-00-00.json".
std::string 备份名(int 日, int 时 = 0, const char* 尾 = ".json") {
    return 格式("save_2025-12-%02dT%02d-00-00%s", 日, 时, 尾);
}
}  // namespace

TEST_F(存档测试, 自动存档与备份计时器) {
    int 同步次数 = 0;
    L存档.注册自动存档后步骤([&] { ++同步次数; });
    EXPECT_FALSE(L存档.自动存档运行中());  // created stopped
    // 400 seconds exceed the 300 second autosave interval, so a running timer would have left a
    // save here.
    推进秒(400, 10);
    EXPECT_FALSE(L存档.存档是否存在());

    L存档.新建游戏();
    EXPECT_TRUE(L存档.自动存档运行中());
    // Checks both sides of the interval: nothing at 299 seconds, a save at 300.
    推进秒(299, 1);
    EXPECT_FALSE(L存档.存档是否存在());
    推进秒(1, 1);
    EXPECT_TRUE(L存档.存档是否存在());
    EXPECT_EQ(同步次数, 1);
    EXPECT_EQ(存档提示数(), 1);
    推进秒(300, 1);
    EXPECT_EQ(同步次数, 2);

    // 600 seconds have passed since the new game. If this call restarted the timers, the backup
    // expected below would come 600 seconds late.
    L存档.开始自动存档();  // already running: the timers keep their phase
    时钟->本地值 = {2026, 1, 1, 1, 0, 1, 4};
    // 3000 more seconds reach 3600 in total, still without a backup; the next second, 3601, makes
    // it.
    推进秒(3601 - 600 - 1, 1);
    EXPECT_TRUE(文件名(备份目录()).empty());
    推进秒(1, 1);
    EXPECT_EQ(文件名(备份目录()), std::vector<std::string>{"save_2026-01-01T01-00-01.json"});
    EXPECT_EQ(读字节(备份目录() / "save_2026-01-01T01-00-01.json"), 读字节(L存档类::存档路径()));

    L存档.停止自动存档();
    // The count is taken after stopping, so 4000 further seconds, enough for both timers, must
    // leave it unchanged.
    const int 之前 = 同步次数;
    推进秒(4000, 10);
    EXPECT_EQ(同步次数, 之前);
}

TEST_F(存档测试, 备份命名同秒跳过与修剪) {
    L存档._备份存档();  // no save: nothing
    EXPECT_TRUE(文件名(备份目录()).empty());

    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    // Ten backups (one of them a .sav), and files that are not backups of ours.
    for (int d = 1; d <= 9; ++d) 写字节(备份目录() / 备份名(d), "x");
    // With the nine above, this brings the folder to exactly ten backups, so the next one forces a
    // removal.
    写字节(备份目录() / 备份名(10, 0, ".sav"), "x");
    // Neither this name nor the next has the backup pattern, and the third entry is a folder.
    // Pruning must neither count nor delete them.
    写字节(备份目录() / "notes.json", "mine");
    写字节(备份目录() / "a_save.sav", "mine too");
    fs::create_directory(备份目录() / "save_folder.json");

    时钟->本地值 = {2026, 1, 2, 3, 4, 5, 5};
    L存档._备份存档();
    const std::string 新名 = "save_2026-01-02T03-04-05.json";
    EXPECT_EQ(读字节(备份目录() / 新名), 读字节(L存档类::存档路径()));
    auto 名单 = 文件名(备份目录());
    EXPECT_EQ(std::count(名单.begin(), 名单.end(), 备份名(1)), 0);  // the oldest name went
    EXPECT_EQ(名单.size(), 10u + 3u);                               // ten backups and the strangers
    EXPECT_EQ(读字节(备份目录() / "notes.json"), "mine");
    EXPECT_EQ(读字节(备份目录() / "a_save.sav"), "mine too");

    // The listing: files only, .sav and .json, oldest name first.
    auto 列表 = L存档._获取备份列表();
    // Ten backups plus the two foreign files; the folder is left out. "a_save.sav" sorts before
    // "notes.json" and every "save_" name, so it comes first.
    ASSERT_EQ(列表.size(), 12u);
    EXPECT_EQ(fs::path(列表.front()).filename(), "a_save.sav");
    EXPECT_EQ(fs::path(列表.back()).filename(), 新名);

    // The same second again: nothing is written, even though the save has changed.
    const std::string 第一份 = 读字节(备份目录() / 新名);
    // Changes the save's content, so identical bytes afterwards prove that the existing backup was
    // not rewritten.
    L存档.抽奖次数 = 5;
    ASSERT_TRUE(L存档.保存游戏());
    L存档._备份存档();
    EXPECT_EQ(读字节(备份目录() / 新名), 第一份);

    // One more second: the .sav, now the oldest of ours, is pruned.
    时钟->本地值.秒 = 6;
    L存档._备份存档();
    名单 = 文件名(备份目录());
    // Age follows the date in the name, not the suffix: the .sav of day 10 stays, and day 2, now
    // the earliest, goes.
    EXPECT_EQ(std::count(名单.begin(), 名单.end(), 备份名(10, 0, ".sav")), 1);
    EXPECT_EQ(std::count(名单.begin(), 名单.end(), 备份名(2)), 0);
}

// Here the .sav has the earliest date, day 1, beside nine .json files of days 2 to 10. The new
// backup makes eleven, so the .sav is the one removed.
TEST_F(存档测试, 修剪删除旧的sav备份) {
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    写字节(备份目录() / 备份名(1, 0, ".sav"), "x");
    for (int d = 2; d <= 10; ++d) 写字节(备份目录() / 备份名(d), "x");
    L存档._备份存档();
    auto 名单 = 文件名(备份目录());
    EXPECT_EQ(名单.size(), 10u);
    EXPECT_EQ(std::count(名单.begin(), 名单.end(), 备份名(1, 0, ".sav")), 0);
}

TEST_F(存档测试, 从备份恢复) {
    L存档.新建游戏();
    // The backup holds 1 and the later save holds 2, which tells the restored file apart from the
    // running state.
    L存档.抽奖次数 = 1;
    ASSERT_TRUE(L存档.保存游戏());
    fs::copy_file(L存档类::存档路径(), 备份目录() / 备份名(1));
    写字节(备份目录() / 备份名(2), "not a save");
    fs::create_directory(用户目录路径 / "sub");
    // This is a valid save outside the backup folder, so only the check of the name can refuse it.
    写存档(用户目录路径 / "sub" / "outside.json", {{"存档唯一ID", "外面"}});
    L存档.抽奖次数 = 2;
    ASSERT_TRUE(L存档.保存游戏());
    const std::string 当前 = 读字节(L存档类::存档路径());

    // Each refused name is paired with the log text that shows which check stopped it.
    struct 例 {
        std::string 名;
        const char* 日志;
    };
    for (auto& [名, 日志片段] :
         {例{"save_none.json", "[L存档] 备份文件不存在: "}, 例{备份名(2), "[L存档] 备份文件无效: "},
          例{"../user/sub/outside.json", "[L存档] 备份文件名无效: "}, 例{"", "[L存档] 备份文件名无效: "}}) {
        SCOPED_TRACE(名);
        // Cleared per case, so a message from an earlier name cannot satisfy this one.
        日志::清空捕获();
        EXPECT_FALSE(L存档.从备份恢复(名));
        EXPECT_TRUE(日志::含有(日志片段));
        // A refused restore must leave the save untouched and autosave running.
        EXPECT_EQ(读字节(L存档类::存档路径()), 当前);
        EXPECT_TRUE(L存档.自动存档运行中());
    }

    const std::string id = L存档.存档唯一ID;
    EXPECT_TRUE(L存档.从备份恢复(备份名(1)));
    EXPECT_TRUE(日志::含有("[L存档] 🔄 尝试从备份恢复: " + 路径::转UTF8(备份目录() / 备份名(1))));
    EXPECT_TRUE(日志::含有("[L存档] ✅ 已从备份恢复，请重启游戏生效"));
    EXPECT_EQ(读字节(L存档类::存档路径()), 读字节(备份目录() / 备份名(1)));
    // The running game keeps what it holds and can no longer write over the restored file.
    EXPECT_EQ(L存档.存档唯一ID, id);
    // Memory still holds 2 although the file now holds 1; the restored values arrive only with the
    // next start.
    EXPECT_EQ(L存档.抽奖次数, 2);
    EXPECT_FALSE(L存档.自动存档运行中());
    // Each way of writing is tried after the restore: a save by hand, restarting the timers, the
    // save on exit and the passing of time. The file must still equal the backup.
    EXPECT_FALSE(L存档.保存游戏());
    L存档.开始自动存档();
    EXPECT_FALSE(L存档.自动存档运行中());
    L存档.退出前保存();
    推进秒(4000, 10);
    EXPECT_EQ(读字节(L存档类::存档路径()), 读字节(备份目录() / 备份名(1)));

    重新启动();  // the next program run reads the restored save and saves again
    L存档.加载游戏();
    EXPECT_EQ(L存档.抽奖次数, 1);
    EXPECT_TRUE(L存档.保存游戏());
}

// Restoring over a save that could not be loaded must keep the damaged bytes under another name.
TEST_F(存档测试, 从备份恢复时保留无法读取的存档) {
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    fs::copy_file(L存档类::存档路径(), 备份目录() / 备份名(1));
    重新启动();
    写字节(L存档类::存档路径(), "damaged");
    L存档.加载游戏();
    ASSERT_TRUE(L存档.从备份恢复(备份名(1)));
    int 另存 = 0;
    // Counts the files that have the prefix and also hold the original bytes, so an empty or
    // altered copy would not pass.
    for (auto& n : 文件名(用户目录路径))
        if (n.rfind("save_data.json.damaged-", 0) == 0 && 读字节(用户目录路径 / n) == "damaged") ++另存;
    EXPECT_EQ(另存, 1);
}

TEST_F(存档测试, 导出存档) {
    const auto 目标 = 用户目录->路径() / "导出.json";
    EXPECT_FALSE(L存档.导出存档(路径::转UTF8(目标)));
    EXPECT_TRUE(日志::含有("[L存档] 主存档不存在，无法导出"));
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    EXPECT_TRUE(L存档.导出存档(路径::转UTF8(目标)));
    EXPECT_EQ(读字节(目标), 读字节(L存档类::存档路径()));
    EXPECT_TRUE(日志::含有("[L存档] ✅ 存档已导出到: " + 路径::转UTF8(目标)));
    // The target's parent folder does not exist, and the export fails instead of creating it.
    EXPECT_FALSE(L存档.导出存档(路径::转UTF8(用户目录->路径() / "无此目录" / "x.json")));
    EXPECT_TRUE(日志::含有("[L存档] ❌ 无法创建备份文件: "));
}

TEST_F(存档测试, 诊断存档) {
    字典 r = L存档.诊断存档();
    EXPECT_EQ(r["主存档状态"], "❌ 不存在");
    EXPECT_EQ(r["主存档路径"], 路径::转UTF8(L存档类::存档路径()));
    EXPECT_EQ(r["备份数量"], 0);
    EXPECT_EQ(r["最新备份"], "");
    EXPECT_EQ(r["建议操作"], "新建游戏或从备份恢复\n⚠️ 没有可用的备份文件");
    // Without a save or backups these keys are absent, not empty, so readers need a fallback.
    EXPECT_FALSE(r.contains("详细信息"));
    EXPECT_FALSE(r.contains("备份列表"));

    写字节(L存档类::存档路径(), "damaged");
    r = L存档.诊断存档();
    EXPECT_EQ(r["主存档状态"], "❌ 损坏（无法解密或数据异常）");
    EXPECT_EQ(r["建议操作"],
              "使用备份恢复（见下方备份列表）\n⚠️ 没有可用的备份文件");

    写存档(L存档类::存档路径(), {{"保存时间", "2026-01-05T10:00:00"}, {"角色属性", {{"等级", 33}}}});
    // Days 1 to 5 carry a readable time, day 6 is valid but has none, and day 7 is broken. Each
    // kind must be reported differently.
    for (int d = 1; d <= 5; ++d) 写存档(备份目录() / 备份名(d), {{"保存时间", 格式("第%d天", d)}});
    写存档(备份目录() / 备份名(6, 0, ".sav"), {{"角色属性", {{"等级", 1}}}});
    写字节(备份目录() / 备份名(7), "broken");
    日志::清空捕获();
    r = L存档.诊断存档();
    EXPECT_EQ(r["主存档状态"], "✅ 正常");
    EXPECT_EQ(r["详细信息"], "保存时间: 2026-01-05T10:00:00, 等级: 33");
    EXPECT_EQ(r["建议操作"], "存档正常，无需操作");
    // The count covers all seven backups, while the list holds only the five newest, from day 7
    // down to day 3.
    EXPECT_EQ(r["备份数量"], 7);
    EXPECT_EQ(r["最新备份"], 备份名(7));
    ASSERT_EQ(r["备份列表"].size(), 5u);
    EXPECT_EQ(r["备份列表"][0], (字典{{"文件名", 备份名(7)},
                                      {"完整路径", 路径::转UTF8(备份目录() / 备份名(7))},
                                      {"状态", "❌ 无效"},
                                      {"保存时间", "无法读取"}}));
    EXPECT_EQ(r["备份列表"][1]["状态"], "✅ 有效");
    // A valid backup without a time says "未知"; a broken one says "无法读取".
    EXPECT_EQ(r["备份列表"][1]["保存时间"], "未知");
    EXPECT_EQ(r["备份列表"][4]["保存时间"], "第3天");
    EXPECT_TRUE(日志::含有("[L存档] ========== 存档诊断报告 =========="));
    EXPECT_TRUE(日志::含有("[L存档] 主存档: " + 路径::转UTF8(L存档类::存档路径()) + " (✅ 正常)"));
    EXPECT_TRUE(日志::含有("[L存档]   保存时间: 2026-01-05T10:00:00, 等级: 33"));
    EXPECT_TRUE(日志::含有("[L存档] 备份数量: 7"));
    EXPECT_TRUE(日志::含有("[L存档]   [❌ 无效] " + 备份名(7) + " (保存于: 无法读取)"));
    EXPECT_TRUE(日志::含有("[L存档] 建议操作: 存档正常，无需操作"));
}

// Runs with and without a trailing slash. In std::filesystem the parent of "a/b/" is "a/b", so an
// unhandled slash could place the backups inside the user folder.
TEST_F(存档测试, 备份目录在用户目录旁边) {
    for (const std::string 尾 : {"", "/"}) {
        SCOPED_TRACE(尾);
        ::setenv("QUORVEL_USER_DIR", (路径::转UTF8(用户目录路径) + 尾).c_str(), 1);
        // The folders are worked out at start, so the changed variable needs a new run.
        重新启动();
        EXPECT_EQ(L存档.BACKUP_DIR, 路径::转UTF8(备份目录()) + "/");
        EXPECT_TRUE(fs::is_directory(备份目录()));
    }
}
