// The save repair tool on a temporary user folder: the state report, each action with its
// confirmation, the copy aside, the pattern-only backup deletion, hostile backup names and a game
// running on the same folder.
#include "tools/save_repair.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "core/save.h"
#include "core/tests/save_fixture.h"
#include "engine/instance_lock.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {
// Drives 存档修复工具 through its button handlers on a temporary user folder and judges it by two
// things: the log text it gathers and the files left on disk. A handler that wants a confirmation
// leaves an action pending; 确认() carries it out and 取消() drops it. The fixture holds one tool per
// test and its log only grows, so a check that some text is absent, or belongs to a later step,
// uses a second tool with a fresh log.
std::string 备份名(int 日) {
    return 格式("save_2025-12-%02dT08-00-00.json", 日);
}

// A file that cannot be deleted while this lives: the immutable flag stops even root. Where the
// flag cannot be set (no privilege, another file system) 生效 is false and the test is skipped.
class 删不掉的文件 {
  public:
    // A read-only descriptor is enough for both flag calls, and it stays open so that 解除() can
    // clear the flag through it.
    explicit 删不掉的文件(const fs::path& p) : _fd(::open(p.c_str(), O_RDONLY)) {
        int 标志 = 0;
        if (_fd < 0 || ::ioctl(_fd, FS_IOC_GETFLAGS, &标志) != 0) return;
        // Adds one bit to the flags just read, so the file keeps its other attributes.
        标志 |= FS_IMMUTABLE_FL;
        _生效 = ::ioctl(_fd, FS_IOC_SETFLAGS, &标志) == 0;
    }
    ~删不掉的文件() { 解除(); }
    删不掉的文件(const 删不掉的文件&) = delete;
    删不掉的文件& operator=(const 删不掉的文件&) = delete;
    bool 生效() const { return _生效; }
    // Can run twice, by hand and then from the destructor: the second run finds _生效 false and _fd
    // at -1 and touches nothing. While the flag stands, no cleanup could delete the file.
    void 解除() {
        int 标志 = 0;
        if (_生效 && ::ioctl(_fd, FS_IOC_GETFLAGS, &标志) == 0) {
            标志 &= ~FS_IMMUTABLE_FL;
            ::ioctl(_fd, FS_IOC_SETFLAGS, &标志);
        }
        _生效 = false;
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
    }

  private:
    int _fd;
    bool _生效 = false;
};

class 修复工具测试 : public 存档测试 {
  protected:
    void SetUp() override {
        存档测试::SetUp();
        // Every test starts with the backup folder in place, so a report of zero backups covers an
        // existing folder; the absent one is reached later, by deletion.
        fs::create_directories(备份目录());
    }
    // A readable save or backup with the given save time.
    void 写有效(const fs::path& p, const std::string& 时间) { 写存档(p, {{"保存时间", 时间}}); }
    bool 日志含(const std::string& 片段) const { return 工具.日志文本.find(片段) != std::string::npos; }
    // Matches by prefix alone, as the rest of the name is left open here; rfind with position 0
    // compares only at the start of the name.
    std::vector<std::string> 留存副本() const {
        std::vector<std::string> v;
        for (auto& n : 文件名(用户目录路径))
            if (n.rfind("save_data.json.before-repair-", 0) == 0) v.push_back(n);
        return v;
    }
    存档修复工具 工具;
};
}  // namespace

TEST_F(修复工具测试, 无存档无备份的报告与删除) {
    工具._检查存档状态();
    EXPECT_TRUE(日志含("=== 存档修复工具 ===\n\n📂 存档路径信息：\n   主存档: " +
                       路径::转UTF8(L存档类::存档路径()) + "\n   备份目录: " + L存档.BACKUP_DIR + "\n\n"));
    EXPECT_TRUE(
        日志含("📄 主存档文件: ❌ 不存在\n\n💾 备份文件数量: 0\n   ⚠️ "
               "没有可用的备份文件\n"));
    // With no save to delete, the handler asks nothing: it logs the warning at once.
    工具._on_删除主存档_pressed();
    EXPECT_FALSE(工具.有待确认());
    EXPECT_TRUE(日志含("⚠️ 主存档文件不存在\n"));
}

TEST_F(修复工具测试, 报告列出最新的三个备份并标出无效的) {
    写有效(L存档类::存档路径(), "2026-01-02T10:00:00");
    // Days 1 to 9 are readable and day 10, the newest, is damaged. The report must therefore count
    // 10, list days 10, 9 and 8, and mark the first as invalid with "?" for its time. The
    // two-digit day makes name order and date order agree.
    for (int d = 1; d <= 9; ++d) 写有效(备份目录() / 备份名(d), 格式("2025-12-%02dT08:00:00", d));
    写字节(备份目录() / 备份名(10), "damaged");
    工具._检查存档状态();
    EXPECT_TRUE(日志含("📄 主存档文件: ✅ 存在\n   状态: ✅ 可正常读取\n   保存时间: 2026-01-02T10:00:00\n"));
    EXPECT_TRUE(
        日志含("💾 备份文件数量: 10\n"
               "   [1] save_2025-12-10T08-00-00.json - ❌ 无效 (保存于: ?)\n"
               "   [2] save_2025-12-09T08-00-00.json - ✅ 有效 (保存于: 2025-12-09T08:00:00)\n"
               "   [3] save_2025-12-08T08-00-00.json - ✅ 有效 (保存于: 2025-12-08T08:00:00)\n"));
    EXPECT_FALSE(日志含("[4]"));

    写字节(L存档类::存档路径(), "damaged");
    存档修复工具 另一个;
    另一个._检查存档状态();
    EXPECT_NE(另一个.日志文本.find("   状态: ❌ 已损坏（无法解密）\n"), std::string::npos);
}

TEST_F(修复工具测试, 删除主存档要确认并先留存副本) {
    写有效(L存档类::存档路径(), "t");
    const std::string 原字节 = 读字节(L存档类::存档路径());
    std::string 问题;
    auto c = 工具.请求确认.连接到([&](const std::string& q) { 问题 = q; });

    工具._on_删除主存档_pressed();
    ASSERT_TRUE(工具.有待确认());
    EXPECT_FALSE(问题.empty());
    // After a no, the save stays and no copy exists: the copy belongs to the confirmed deletion,
    // not to the question.
    工具.取消();
    EXPECT_TRUE(L存档.存档是否存在());
    EXPECT_TRUE(留存副本().empty());
    EXPECT_TRUE(日志含("已取消\n"));

    工具._on_删除主存档_pressed();
    工具.确认();
    EXPECT_FALSE(L存档.存档是否存在());
    ASSERT_EQ(留存副本().size(), 1u);
    // The copy must hold the very bytes of the deleted save, so that it can be put back by hand.
    EXPECT_EQ(读字节(用户目录路径 / 留存副本()[0]), 原字节);
    EXPECT_TRUE(
        日志含("\n\n✅ 主存档已删除: " + 路径::转UTF8(L存档类::存档路径()) + "\n请重启游戏以创建新存档\n"));
    工具.确认();  // nothing pending any more
    EXPECT_FALSE(工具.有待确认());
}

TEST_F(修复工具测试, 删除备份只删符合命名的文件) {
    for (int d = 1; d <= 3; ++d) 写有效(备份目录() / 备份名(d), "t");
    // This file matches the pattern with its other extension and joins the three backups as the
    // fourth deleted, though its content is no save: the name alone decides. save_old.json has the
    // prefix and extension but no date, so it is skipped along with notes.json.
    写字节(备份目录() / "save_2025-12-04T08-00-00.sav", "x");
    写字节(备份目录() / "notes.json", "mine");
    写字节(备份目录() / "save_old.json", "mine too");
    工具._on_删除所有备份_pressed();
    ASSERT_TRUE(工具.有待确认());
    工具.确认();
    EXPECT_EQ(文件名(备份目录()), (std::vector<std::string>{"notes.json", "save_old.json"}));
    EXPECT_TRUE(日志含("ℹ️ 已跳过 2 个不符合备份命名的文件\n"));
    EXPECT_TRUE(日志含("\n\n✅ 已删除 4 个备份文件\n"));

    // Only the backups left, then none: the folder goes once empty, and an empty run says so.
    fs::remove(备份目录() / "notes.json");
    fs::remove(备份目录() / "save_old.json");
    工具._on_删除所有备份_pressed();
    工具.确认();
    EXPECT_TRUE(日志含("⚠️ 没有可删除的备份文件\n"));
    // The run that found nothing to delete still removed the empty folder, which is why the next
    // press reports a missing folder.
    EXPECT_FALSE(fs::exists(备份目录()));
    工具._on_删除所有备份_pressed();
    工具.确认();
    EXPECT_TRUE(日志含("⚠️ 备份目录不存在\n"));
}

TEST_F(修复工具测试, 全部重置的顺序与结语) {
    写有效(L存档类::存档路径(), "t");
    写有效(备份目录() / 备份名(1), "t");
    工具._on_全部重置_pressed();
    工具.确认();
    const auto& 文本 = 工具.日志文本;
    const auto 存档行 = 文本.find("✅ 主存档已删除"), 备份行 = 文本.find("✅ 已删除 1 个备份文件"),
               结语 = 文本.find("\n\n🎉 所有存档已清除！请重启游戏\n");
    // find gives npos, the largest value, for a text that is absent. With 结语 found and the
    // positions rising, all three lines are proved present as well as in order.
    ASSERT_NE(结语, std::string::npos);
    EXPECT_LT(存档行, 备份行);
    EXPECT_LT(备份行, 结语);

    // Nothing left to clear: said so, no celebration.
    存档修复工具 再次;
    // A new tool, since the first one's log already holds the celebration and would spoil the last
    // check.
    再次._on_全部重置_pressed();
    再次.确认();
    EXPECT_NE(再次.日志文本.find("⚠️ 没有可清除的存档"), std::string::npos);
    EXPECT_EQ(再次.日志文本.find("🎉"), std::string::npos);
}

// A deletion that fails is told as a failure, and the reset never celebrates after one.
TEST_F(修复工具测试, 删除失败如实报告) {
    写有效(L存档类::存档路径(), "t");
    写有效(备份目录() / 备份名(1), "t");
    写有效(备份目录() / 备份名(2), "t");
    {
        // The lock lives only in this block, so the second reset below meets a save it can delete.
        删不掉的文件 存档锁(L存档类::存档路径());
        if (!存档锁.生效()) GTEST_SKIP() << "the immutable flag cannot be set here";
        工具._on_全部重置_pressed();
        工具.确认();
    }
    EXPECT_TRUE(日志含("❌ 删除失败，错误码: "));
    EXPECT_TRUE(日志含("\n❌ 主存档未能删除，备份已保留\n"));
    EXPECT_TRUE(L存档.存档是否存在());
    // The reset takes the main save first and stops when that fails, so the backups remain to fall
    // back on.
    EXPECT_TRUE(fs::exists(备份目录() / 备份名(1)));

    存档修复工具 再次;
    {
        // Now only backup 2 is locked: the main save and backup 1 go, one failure is counted, and
        // the closing line must be the partial one.
        删不掉的文件 备份锁(备份目录() / 备份名(2));
        ASSERT_TRUE(备份锁.生效());
        再次._on_全部重置_pressed();
        再次.确认();
    }
    EXPECT_FALSE(L存档.存档是否存在());
    EXPECT_FALSE(fs::exists(备份目录() / 备份名(1)));
    EXPECT_TRUE(fs::exists(备份目录() / 备份名(2)));
    EXPECT_NE(再次.日志文本.find("❌ 1 个备份文件删除失败"), std::string::npos);
    EXPECT_NE(再次.日志文本.find("\n❌ 部分备份未能删除，请查看上方信息\n"), std::string::npos);
    EXPECT_EQ(工具.日志文本.find("🎉"), std::string::npos);
    EXPECT_EQ(再次.日志文本.find("🎉"), std::string::npos);
}

TEST_F(修复工具测试, 留存副本失败时什么都不删) {
    // The time text alone is 4096 characters against the limit of 1024 below, so the copy aside
    // fails. That must stop the reset before its first deletion.
    写存档(L存档类::存档路径(), {{"保存时间", std::string(4096, 'x')}});
    写有效(备份目录() / 备份名(1), "t");
    {
        文件大小限额 限额(1024);
        工具._on_全部重置_pressed();
        工具.确认();
    }
    EXPECT_TRUE(L存档.存档是否存在());
    EXPECT_TRUE(fs::exists(备份目录() / 备份名(1)));
    EXPECT_TRUE(日志含("❌ 无法留存当前存档的副本，操作已取消"));
    EXPECT_EQ(工具.日志文本.find("🎉"), std::string::npos);
}

TEST_F(修复工具测试, 从备份恢复只接受列表中的纯文件名) {
    // Each file carries a different time text, so the save read back at the end tells which file
    // it came from.
    写有效(L存档类::存档路径(), "当前");
    写有效(备份目录() / 备份名(1), "备份");
    写有效(用户目录->路径() / "outside.json", "外面");
    写字节(备份目录() / 备份名(2), "damaged");
    const std::string 原字节 = 读字节(L存档类::存档路径());
    // outside.json is a readable save, so its refusal comes from the name and not the content. The
    // last two names are a real backup with a slash added and a plain name with no file behind it.
    for (const std::string 名 : {"../outside.json", "/etc/passwd", "..", "a\\b.json", "",
                                 "save_2025-12-01T08-00-00.json/", "missing.json"}) {
        工具._on_从备份恢复_pressed(名);
        EXPECT_FALSE(工具.有待确认()) << 名;
        EXPECT_TRUE(日志含("❌ 备份文件名无效: " + 名 + "\n")) << 名;
    }
    工具._on_从备份恢复_pressed(备份名(2));  // listed, but does not decrypt
    工具.确认();
    EXPECT_TRUE(日志含("❌ 从备份恢复失败\n"));
    // A backup that cannot be read leaves no trace: the save's bytes are unchanged and no copy was
    // set aside.
    EXPECT_EQ(读字节(L存档类::存档路径()), 原字节);
    EXPECT_TRUE(留存副本().empty());

    工具._on_从备份恢复_pressed(备份名(1));
    ASSERT_TRUE(工具.有待确认());
    工具.确认();
    EXPECT_TRUE(日志含("\n\n✅ 成功从备份恢复: " + 备份名(1) + "\n请重启游戏生效\n"));
    EXPECT_EQ(记录::取文本(读存档(L存档类::存档路径()), "保存时间"), "备份");
    ASSERT_EQ(留存副本().size(), 1u);
    EXPECT_EQ(读字节(用户目录路径 / 留存副本()[0]), 原字节);
    // The damaged backup is still listed, so the list does not filter by content, and the restored
    // one was not used up.
    EXPECT_EQ(工具.备份文件名列表(), (std::vector<std::string>{备份名(2), 备份名(1)}));
}

TEST_F(修复工具测试, 游戏运行时拒绝操作) {
    写有效(L存档类::存档路径(), "t");
    写有效(备份目录() / 备份名(1), "t");
    {
        // Holding the folder's lock plays the part of the running game; each of the four presses
        // must be refused before it asks anything.
        用户目录锁 游戏(路径::用户数据目录());
        ASSERT_TRUE(游戏.已持有());
        工具._on_删除主存档_pressed();
        工具._on_删除所有备份_pressed();
        工具._on_全部重置_pressed();
        工具._on_从备份恢复_pressed(备份名(1));
        EXPECT_FALSE(工具.有待确认());
    }
    // A game started while the question was open: the confirmation is refused too.
    工具._on_全部重置_pressed();
    {
        用户目录锁 游戏(路径::用户数据目录());
        工具.确认();
    }
    EXPECT_TRUE(L存档.存档是否存在());
    EXPECT_TRUE(fs::exists(备份目录() / 备份名(1)));
    EXPECT_TRUE(留存副本().empty());
    std::size_t 次数 = 0;
    for (auto p = 工具.日志文本.find("❌ 游戏正在使用此用户目录"); p != std::string::npos;
         p = 工具.日志文本.find("❌ 游戏正在使用此用户目录", p + 1))
        ++次数;
    // Four refused presses and one refused confirmation make 5. A plain search would be satisfied
    // by the first of them.
    EXPECT_EQ(次数, 5u);
}

TEST_F(修复工具测试, 打开用户数据目录) {
    fs::path 打开的;
    // The replaced opener only notes the path, and its return value picks the line that is logged:
    // true for opened, false for the error.
    工具.文件夹打开器 = [&](const fs::path& p) {
        打开的 = p;
        return true;
    };
    工具._on_打开文件夹_pressed();
    EXPECT_EQ(打开的, 路径::用户数据目录());
    EXPECT_TRUE(日志含("已打开用户数据目录: " + 路径::转UTF8(路径::用户数据目录()) + "\n"));
    工具.文件夹打开器 = [](const fs::path&) { return false; };
    工具._on_打开文件夹_pressed();
    EXPECT_TRUE(日志含("❌ 无法打开用户数据目录"));
}
