// Readers and writers against hostile input: deep nesting, planted links, two writers at once,
// and the user folder's lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/encrypted_file.h"
#include "engine/instance_lock.h"
#include "engine/paths.h"
#include "engine/record.h"
#include "engine/testing/hostile_data.h"
#include "engine/testing/test_world.h"

namespace fs = std::filesystem;

namespace {
using 敌意输入测试 = 引擎测试;

const std::string 密码 = "password";

// The planted target outside the user folder and its untouched contents.
struct 外部文件 {
    fs::path 路径;
    explicit 外部文件(const fs::path& p) : 路径(p) { std::ofstream(p) << "outside"; }
    bool 未被改动() const { return 路径::读取文件(路径).value_or("") == "outside"; }
};
}  // namespace

TEST_F(敌意输入测试, 解析器拒绝过深的嵌套且不递归) {
    const auto 限 = 记录::最大嵌套深度;
    for (bool 用对象 : {false, true}) {
        SCOPED_TRACE(用对象 ? "object" : "array");
        // At the limit a value is read whole; one level more, or a hundred thousand, is refused.
        EXPECT_FALSE(记录::解析JSON(嵌套JSON(限, 用对象)).is_discarded());
        EXPECT_FALSE(记录::解析CBOR(嵌套CBOR(限, 用对象)).is_discarded());
        for (std::size_t 层数 : {限 + 1, std::size_t{100000}}) {
            EXPECT_TRUE(记录::解析JSON(嵌套JSON(层数, 用对象)).is_discarded()) << 层数;
            EXPECT_TRUE(记录::解析JSON(R"({"键": )" + 嵌套JSON(层数, 用对象) + "}").is_discarded());
            EXPECT_TRUE(记录::解析CBOR(嵌套CBOR(层数, 用对象)).is_discarded()) << 层数;
            EXPECT_TRUE(记录::解析CBOR(CBOR单键对象("data", 嵌套CBOR(层数, 用对象))).is_discarded());
        }
    }
    // The encrypted file's authentic but hostile contents read as unreadable.
    字典 出;
    EXPECT_FALSE(加密键值文件::解密(加密键值文件::加密明文(CBOR单键对象("data", 嵌套CBOR(20000, true)), 密码),
                                    密码, 出));
    EXPECT_TRUE(
        加密键值文件::解密(加密键值文件::加密明文(CBOR单键对象("data", 嵌套CBOR(8, true)), 密码), 密码, 出));
    EXPECT_EQ(出["data"]["a"]["a"].type(), 字典::value_t::object);
    // Ordinary values still read as before.
    EXPECT_EQ(记录::解析JSON(R"({"a": [1, 2.5, "x", true, null]})"),
              (字典{{"a", {1, 2.5, "x", true, nullptr}}}));
    EXPECT_TRUE(记录::解析JSON("{broken").is_discarded());
    EXPECT_TRUE(记录::解析JSON("{} trailing").is_discarded());
}

TEST_F(敌意输入测试, 宽对象按原有的顺序与重复键规则读入) {
    // A hand-made object of 100,000 keys with repeats, as text and as the encrypted file's CBOR: every
    // key keeps its first place and takes its last value, in a small object as in a wide one.
    constexpr int 键数 = 100000;
    字典 原文 = 空字典(), 期望 = 空字典();
    for (int i = 0; i < 键数; ++i) {
        记录::追加新键(原文, "键" + std::to_string(i), i);
        记录::追加新键(期望, "键" + std::to_string(i), i);
    }
    记录::追加新键(原文, "键7", "后值");
    记录::追加新键(原文, "键99999", {{"x", 1}});
    记录::追加新键(原文, "键0", 数组{1, 2});
    字典 小 = 空字典();
    for (auto& [键, 值] :
         {std::pair<const char*, 字典>{"a", {{"深", 1}}}, {"b", 2}, {"a", 3}, {"b", 空数组()}})
        记录::追加新键(小, 键, 值);
    记录::追加新键(原文, "小", 小);
    期望["键7"] = "后值";
    期望["键99999"] = {{"x", 1}};
    期望["键0"] = 数组{1, 2};
    期望["小"] = {{"a", 3}, {"b", 空数组()}};
    ASSERT_EQ(原文.size(), 期望.size() + 3);  // the repeats are in the input

    const auto JSON = 记录::解析JSON(原文.dump());
    const auto CBOR = 记录::解析CBOR(字典::to_cbor(原文));
    for (const 字典* 读得 : {&JSON, &CBOR}) {
        ASSERT_TRUE(读得->is_object());
        EXPECT_EQ(*读得, 期望);  // ordered: the same keys in the same places
        EXPECT_EQ(读得->begin().key(), "键0");
        EXPECT_EQ(std::prev(读得->end()).key(), "小");
    }
}

TEST_F(敌意输入测试, 原子写入不跟随链接) {
    const auto 目标 = 路径::用户文件("save_data.json");
    外部文件 外(用户目录->路径() / "outside.txt");
    // A link at the name a fixed temporary would have, and the target itself a link.
    fs::create_symlink(外.路径, 路径::转UTF8(目标) + ".tmp");
    ASSERT_EQ(路径::原子写入(目标, "new"), 0);
    EXPECT_TRUE(外.未被改动());
    fs::remove(目标);
    fs::create_symlink(外.路径, 目标);
    ASSERT_EQ(路径::原子写入(目标, "newer"), 0);
    EXPECT_TRUE(外.未被改动());
    EXPECT_FALSE(fs::is_symlink(目标));
    EXPECT_EQ(路径::读取文件(目标).value_or(""), "newer");
    fs::remove(路径::转UTF8(目标) + ".tmp");
    EXPECT_TRUE(残留临时文件(目标.parent_path()).empty());
}

TEST_F(敌意输入测试, 两个进程同时写同一文件互不干扰) {
    const auto 目标 = 路径::用户文件("config.json");
    const std::string 甲(50000, 'a'), 乙(50000, 'b');
    constexpr int 次数 = 200;
    pid_t 子 = fork();
    ASSERT_GE(子, 0);
    if (子 == 0) {
        int 失败 = 0;
        for (int i = 0; i < 次数; ++i) 失败 += 路径::原子写入(目标, 乙) != 0;
        ::_exit(失败);
    }
    int 失败 = 0;
    for (int i = 0; i < 次数; ++i) {
        失败 += 路径::原子写入(目标, 甲) != 0;
        auto 内容 = 路径::读取文件(目标).value_or("");
        ASSERT_TRUE(内容 == 甲 || 内容 == 乙) << "a mixed or cut file after write " << i;
    }
    int 状态 = 0;
    ::waitpid(子, &状态, 0);
    ASSERT_TRUE(WIFEXITED(状态));
    EXPECT_EQ(WEXITSTATUS(状态), 0);
    EXPECT_EQ(失败, 0);
    EXPECT_TRUE(残留临时文件(目标.parent_path()).empty());
}

TEST_F(敌意输入测试, 用户目录锁只许一个持有者) {
    const auto 目录 = 路径::用户数据目录();
    EXPECT_FALSE(用户目录锁::有游戏运行(目录));
    {
        用户目录锁 第一(目录);
        ASSERT_TRUE(第一.已持有());
        EXPECT_TRUE(用户目录锁::有游戏运行(目录));
        用户目录锁 第二(目录);
        EXPECT_FALSE(第二.已持有());
        EXPECT_TRUE(第二.被占用());
        EXPECT_EQ(第二.说明(), "另一个游戏正在使用此用户目录: " + 路径::转UTF8(目录));
    }
    EXPECT_FALSE(用户目录锁::有游戏运行(目录));
    EXPECT_TRUE(用户目录锁(目录).已持有());

    // A lock file planted as a link is refused, and its target stays as it was.
    外部文件 外(用户目录->路径() / "outside.txt");
    fs::remove(目录 / 用户目录锁::锁文件名);
    fs::create_symlink(外.路径, 目录 / 用户目录锁::锁文件名);
    用户目录锁 经链接(目录);
    EXPECT_FALSE(经链接.已持有());
    EXPECT_FALSE(经链接.被占用());
    EXPECT_NE(经链接.说明().find("无法打开用户目录锁"), std::string::npos);
    EXPECT_TRUE(外.未被改动());
}

TEST_F(敌意输入测试, 持锁后清除本目录残留的临时文件) {
    const auto 目录 = 路径::用户数据目录();
    外部文件 外(用户目录->路径() / "outside.txt");
    const std::string 十六 = "0123456789abcdef";
    auto 写 = [](const fs::path& p) { std::ofstream(p) << "x"; };
    // What killed writes leave, and names and kinds that are not theirs.
    const std::vector<std::string> 残留 = {"save_data.json." + 十六 + ".tmp",
                                           "config.json.fedcba9876543210.tmp"};
    const std::vector<std::string> 他物 = {"save_data.json",         "notes.tmp",
                                           "a." + 十六 + ".tmp.bak", "a.0123456789ABCDEF.tmp",
                                           "a.0123456789abcde.tmp",  "a.0123456789abcdeg.tmp",
                                           "." + 十六 + ".tmp",      "a" + 十六 + ".tmp"};
    for (auto& n : 残留) 写(目录 / n);
    for (auto& n : 他物) 写(目录 / n);
    fs::create_directory(目录 / ("文件夹." + 十六 + ".tmp"));
    fs::create_directory(目录 / "子");
    写(目录 / "子" / 残留[0]);
    fs::create_symlink(外.路径, 目录 / ("链接." + 十六 + ".tmp"));
    auto 在 = [](const fs::path& p) { return fs::exists(fs::symlink_status(p)); };

    {
        // A second start, refused by the lock, touches nothing: the running game's writes may be under way.
        用户目录锁 第一(目录);
        用户目录锁 第二(目录);
        ASSERT_FALSE(第二.已持有());
        EXPECT_EQ(第二.清除残留临时文件(), 0u);
        for (auto& n : 残留) EXPECT_TRUE(在(目录 / n)) << n;
    }
    用户目录锁 锁(目录);
    ASSERT_TRUE(锁.已持有());
    EXPECT_EQ(锁.清除残留临时文件(), 残留.size());
    for (auto& n : 残留) EXPECT_FALSE(在(目录 / n)) << n;
    for (auto& n : 他物) EXPECT_TRUE(在(目录 / n)) << n;
    EXPECT_TRUE(fs::is_directory(目录 / ("文件夹." + 十六 + ".tmp")));
    EXPECT_TRUE(在(目录 / "子" / 残留[0]));
    EXPECT_TRUE(fs::is_symlink(目录 / ("链接." + 十六 + ".tmp")));
    EXPECT_TRUE(外.未被改动());
    // A real write's temporary carries such a name.
    for (auto& 名 : 残留) EXPECT_TRUE(路径::是临时文件名(名));
}

TEST_F(敌意输入测试, 写不了的用户目录凭已有的锁文件上锁) {
    const auto 目录 = 路径::用户数据目录();
    const auto 锁文件 = 目录 / 用户目录锁::锁文件名;
    { ASSERT_TRUE(用户目录锁(目录).已持有()); }  // an earlier start left the lock file
    // Neither the folder nor the lock file can be written. Root writes anything, so when the tests run
    // as root the game runs as another user here.
    fs::permissions(锁文件, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(目录, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int 管道[2], 回管[2];
    ASSERT_EQ(::pipe(管道), 0);
    ASSERT_EQ(::pipe(回管), 0);
    pid_t 子 = fork();
    ASSERT_GE(子, 0);
    if (子 == 0) {
        ::close(管道[0]);
        ::close(回管[1]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        if (::open(锁文件.c_str(), O_RDWR) >= 0) ::_exit(101);  // the folder must really be read-only
        用户目录锁 锁(目录);
        const char 结果 = 锁.已持有() ? 'L' : 'N';
        [[maybe_unused]] auto n = ::write(管道[1], &结果, 1);
        char 等 = 0;
        [[maybe_unused]] auto m = ::read(回管[0], &等, 1);  // held until the parent has looked
        ::_exit(0);
    }
    ::close(管道[1]);
    ::close(回管[0]);
    char 结果 = 0;
    EXPECT_EQ(::read(管道[0], &结果, 1), 1);
    EXPECT_EQ(结果, 'L');
    EXPECT_TRUE(用户目录锁::有游戏运行(目录));
    EXPECT_TRUE(用户目录锁(目录).被占用());  // it keeps a second game out as before
    ::close(回管[1]);
    ::close(管道[0]);
    int 状态 = 0;
    ::waitpid(子, &状态, 0);
    fs::permissions(目录, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(状态));
    EXPECT_EQ(WEXITSTATUS(状态), 0);
    EXPECT_FALSE(用户目录锁::有游戏运行(目录));
}
