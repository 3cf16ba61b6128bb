// Hand-made and hostile files in the user folder: settings, a save's values, and a second game on
// the same folder. Nothing may crash, nothing outside the user folder may change, the save must stay.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "core/save.h"
#include "core/save_values.h"
#include "core/settings.h"
#include "core/tests/save_fixture.h"
#include "core/value_guard.h"
#include "engine/format.h"
#include "engine/instance_lock.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/testing/hostile_data.h"
#include "engine/utf8.h"

namespace fs = std::filesystem;

namespace {
class 敌意文件测试 : public 存档测试 {
  protected:
    fs::path 外部文件() const { return 用户目录->路径() / "outside.txt"; }
    bool 外部未被改动() const { return 读字节(外部文件()) == "outside"; }
    std::vector<std::string> 另存的配置() const {
        std::vector<std::string> v;
        for (auto& n : 文件名(用户目录路径))
            if (n.rfind("config.json.damaged-", 0) == 0) v.push_back(n);
        return v;
    }
};
}  // namespace

TEST_F(敌意文件测试, 敌意配置文件) {
    struct 例 {
        const char* 名;
        std::function<void(const fs::path&)> 布置;
        bool 按损坏处理;     // defaults, and the file kept aside at the first write
        const char* 日志行;  // "" when the file loads without complaint
    };
    auto 写 = [](const std::string& 文本) { return [文本](const fs::path& p) { std::ofstream(p) << 文本; }; };
    const std::string 超大 = R"({"bgm音量": 0.5, "垃圾": ")" + std::string(2 * 1024 * 1024, 'x') + "\"}";
    const std::vector<例> 例表 = {
        {"顶层深层对象", 写(嵌套JSON(100000, true)), true, "配置文件解析失败，使用默认配置"},
        {"顶层深层数组", 写(嵌套JSON(100000, false)), true, "配置文件解析失败，使用默认配置"},
        {"键下深层", 写(R"({"bgm音量": 0.5, "自动出售设置": )" + 嵌套JSON(100000, false) + "}"), true,
         "配置文件解析失败，使用默认配置"},
        {"超大文件", 写(超大), true, "配置文件过大"},
        {"非对象", 写("[1, 2]"), true, "配置文件不是JSON对象，使用默认配置"},
        {"错误类型", 写(R"({"bgm音量": "大声", "显示模式": [1], "战斗丹药比例": "x"})"), false, ""},
        {"负数与巨数",
         写(R"({"bgm音量": -1e308, "显示模式": 1e300, "当前关卡ID": -5, "当前副本ID": -1e300})"), false, ""},
        {"临时名处的链接",
         [&](const fs::path& p) {
             std::ofstream(p) << R"({"bgm音量": 0.5})";
             fs::create_symlink(外部文件(), 路径::转UTF8(p) + ".tmp");
         },
         false, ""},
        {"配置本身是指向外部的链接", [&](const fs::path& p) { fs::create_symlink(外部文件(), p); }, true, ""},
    };
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    const std::string 存档字节 = 读字节(L存档类::存档路径());
    for (auto& [名, 布置, 按损坏处理, 日志行] : 例表) {
        SCOPED_TRACE(名);
        for (auto& n : 文件名(用户目录路径))
            if (n != "save_data.json") fs::remove(用户目录路径 / n);
        std::ofstream(外部文件()) << "outside";
        const auto 路径 = L配置类::文件路径();
        布置(路径);
        const std::string 原字节 = 读字节(路径);
        日志::清空捕获();

        L配置.加载配置();
        if (按损坏处理) {
            EXPECT_EQ(L配置._数据, L配置类::默认配置());
        }
        if (*日志行) {
            EXPECT_TRUE(日志::含有(日志行));
        }
        EXPECT_GE(L配置.取浮点("bgm音量", 0.7), 0.0);
        EXPECT_LE(L配置.取浮点("bgm音量", 0.7), 1.0);
        const auto 模式 = L配置.取整数("显示模式", 1);
        EXPECT_TRUE(模式 >= 0 && 模式 <= 2) << 模式;
        EXPECT_GE(L配置.取整数("当前关卡ID", 1), 1);
        EXPECT_GE(L配置.取整数("当前副本ID", 1001), 1001);

        L配置.设值("sfx音量", 0.25);
        EXPECT_FALSE(L配置._脏标记);
        auto 新 = 记录::解析JSON(读字节(路径));
        ASSERT_TRUE(新.is_object());
        EXPECT_EQ(新["sfx音量"], 0.25);
        EXPECT_LT(读字节(路径).size(), 4096u);  // junk is never written back
        auto 另存 = 另存的配置();
        if (按损坏处理) {
            ASSERT_EQ(另存.size(), 1u);
            EXPECT_EQ(读字节(用户目录路径 / 另存[0]), 原字节);
            EXPECT_TRUE(日志::含有("无法使用的配置文件已保留为: "));
        }
        if (!按损坏处理) {
            EXPECT_TRUE(另存.empty());
        }
        EXPECT_TRUE(外部未被改动());
        EXPECT_EQ(读字节(L存档类::存档路径()), 存档字节);
        for (auto& p : 残留临时文件(用户目录路径))
            EXPECT_TRUE(fs::is_symlink(p)) << p;  // only the planted one
    }
}

TEST_F(敌意文件测试, 手改存档的计数与形象路径) {
    struct 例 {
        字典 存值;
        std::int64_t 期望;
    };
    for (auto [存值, 期望] : {例{1e300, 记录::计数上限}, 例{-7, 0}, 例{-1e300, 0}, 例{"九", 0},
                              例{9223372036854775807LL, 记录::计数上限}, 例{12, 12}}) {
        SCOPED_TRACE(存值.dump());
        重新启动();
        写存档(L存档类::存档路径(), {{"存档唯一ID", "手改"}, {"抽奖次数", 存值}, {"翻牌次数", 存值}});
        日志::清空捕获();
        L存档.加载游戏();
        EXPECT_EQ(L存档.抽奖次数, 期望);
        EXPECT_EQ(L存档.翻牌次数, 期望);
        if (期望 != 12) {
            EXPECT_TRUE(日志::含有("[L存档] ⚠️ 存档抽奖次数异常: " + 存值.dump()));
        }
        L存档.抽奖次数 += 1;  // what every draw does; must not overflow
        EXPECT_GT(L存档.抽奖次数, 期望);
    }

    struct 形象例 {
        const char* 存值;
        bool 保留;
    };
    for (auto [存值, 保留] :
         {形象例{"resources/js/hz/齐天大圣.png", true}, 形象例{"../../../../etc/passwd", false},
          形象例{"resources/js/hz/../../../../etc/passwd.png", false}, 形象例{"/etc/passwd", false},
          形象例{"resources/js/hz/子目录/a.png", false}, 形象例{"resources/js/hz/a.txt", false},
          形象例{"resources/js/hz/.png", false}, 形象例{"resources/js/hz\\..\\x.png", false},
          形象例{"", false}, 形象例{"\xff\xfe/../x.png", false}}) {
        SCOPED_TRACE(存值);
        重新启动();
        写存档(L存档类::存档路径(), {{"存档唯一ID", "手改"}, {"玩家形象", 存值}});
        日志::清空捕获();
        L存档.加载游戏();
        EXPECT_EQ(L存档.获取玩家形象(), 保留 ? 存值 : 存档值规则::默认玩家形象);
        EXPECT_EQ(日志::含有("[L存档] ⚠️ 存档玩家形象无效"), !保留);
    }
    重新启动();
    写存档(L存档类::存档路径(), {{"存档唯一ID", "手改"}, {"玩家形象", 数组{1}}});
    L存档.加载游戏();
    EXPECT_EQ(L存档.获取玩家形象(), 存档值规则::默认玩家形象);
}

TEST_F(敌意文件测试, 摘要与诊断按读档规则读值) {
    struct 例 {
        字典 角色属性;
        std::int64_t 等级, 金币;
    };
    for (auto& [属性, 等级, 金币] : std::vector<例>{
             {{{"等级", 9999}, {"_金币", 防作弊工具::xor_encode(-500)}}, 140, 0},
             {{{"等级", -3}, {"_金币", "abc"}, {"金币", 50}}, 1, 50},
             {{{"等级", "十"}, {"_金币", 1e300}}, 1, 记录::计数上限},
             {{{"金币", -9}}, 0, 0},
         }) {
        SCOPED_TRACE(属性.dump());
        写存档(L存档类::存档路径(), {{"存档唯一ID", "手改"}, {"角色属性", 属性}});
        auto 信息 = L存档.获取存档信息();
        EXPECT_EQ(信息["等级"], 等级);
        EXPECT_EQ(信息["金币"], 金币);
        EXPECT_EQ(L存档.诊断存档()["详细信息"], 格式("保存时间: 未知, 等级: %d", 等级));
    }
}

TEST_F(敌意文件测试, 同一用户目录的第二个游戏被拒绝且第一个的存档都成功) {
    int 管道[2];
    ASSERT_EQ(::pipe(管道), 0);
    constexpr int 次数 = 40;
    pid_t 子 = fork();
    ASSERT_GE(子, 0);
    if (子 == 0) {
        // The first game: holds the folder and saves again and again.
        ::close(管道[0]);
        用户目录锁 锁(路径::用户数据目录());
        if (!锁.已持有()) ::_exit(100);
        [[maybe_unused]] auto n = ::write(管道[1], "L", 1);
        L存档.新建游戏();
        int 失败 = 0;
        for (int i = 0; i < 次数; ++i) {
            L存档.抽奖次数 = i;
            失败 += !L存档.保存游戏();
        }
        ::_exit(失败);
    }
    ::close(管道[1]);
    char 字节 = 0;
    ASSERT_EQ(::read(管道[0], &字节, 1), 1);
    ::close(管道[0]);
    // The second start, while the first runs: refused, and it leaves the folder alone.
    EXPECT_TRUE(用户目录锁::有游戏运行(路径::用户数据目录()));
    用户目录锁 第二(路径::用户数据目录());
    EXPECT_FALSE(第二.已持有());
    EXPECT_TRUE(第二.被占用());
    int 状态 = 0;
    ::waitpid(子, &状态, 0);
    ASSERT_TRUE(WIFEXITED(状态));
    EXPECT_EQ(WEXITSTATUS(状态), 0) << "saves of the first game that failed";
    EXPECT_EQ(读存档(L存档类::存档路径())["抽奖次数"], 次数 - 1);
    EXPECT_FALSE(用户目录锁::有游戏运行(路径::用户数据目录()));
}

namespace {
// Every number of a collected record finite and whole where the game writes whole numbers: dump()
// writes NaN and the infinities as null.
bool 无非有限数(const 字典& v) {
    if (v.is_number_float()) return std::isfinite(v.get<double>());
    if (v.is_structured())
        for (auto& e : v)
            if (!无非有限数(e)) return false;
    return true;
}

// What the save service holds of its own records after a load, and what it writes back, checked
// against the ranges and capacities the game can reach.
void 检查存档自有记录() {
    EXPECT_FALSE(L存档.存档唯一ID.empty());
    EXPECT_LE(L存档.存档唯一ID.size(), 记录校验::短文本上限);
    EXPECT_TRUE(utf8::有效(L存档.存档唯一ID));
    // A save without a portrait leaves the start-up one (none) in place.
    EXPECT_TRUE(L存档.获取玩家形象().empty() || 存档值规则::是玩家形象路径(L存档.获取玩家形象()));
    EXPECT_TRUE(L存档._翻牌进度缓存.is_object());
    EXPECT_LE(L存档._翻牌进度缓存.dump(-1, ' ', false, 字典::error_handler_t::replace).size(),
              存档值规则::翻牌进度上限字节);
    const 字典 存 = L存档.收集游戏数据();
    std::string 文本;
    ASSERT_NO_THROW(文本 = 存.dump());  // throws on a text that is not UTF-8
    EXPECT_TRUE(无非有限数(存));
    const 字典 挑战 = 记录::取字典(存["游戏进度"], "挑战进度");
    EXPECT_LE(挑战.size(), 存档值规则::挑战进度容量);
    for (auto& [id, 项] : 挑战.items())
        for (auto& [键, 层] : 项.items()) {
            ASSERT_TRUE(层.is_number_integer()) << id << 键;
            EXPECT_GE(层.get<std::int64_t>(), 键 == "当前层数" ? 1 : 0);
            EXPECT_LE(层.get<std::int64_t>(), 存档值规则::挑战层数上限);
        }
    auto 检查计数 = [](const 字典& 计数) {
        for (auto& [id, n] : 计数.items()) {
            ASSERT_TRUE(n.is_number_integer()) << id;
            EXPECT_GE(n.get<std::int64_t>(), 0);
            EXPECT_LE(n.get<std::int64_t>(), 记录::计数上限);
        }
    };
    检查计数(存["仙坊购买记录"]);
    EXPECT_LE(存["仙坊购买记录"].size(), 存档值规则::仙坊记录容量);
    std::size_t 每日项数 = 0;
    for (auto& [日期, 当日] : 存["仙坊每日购买"].items()) {
        检查计数(当日);
        每日项数 += 1 + 当日.size();
    }
    EXPECT_LE(每日项数, 存档值规则::仙坊记录容量);
    // The map window reads the summary: held by the same rules.
    EXPECT_EQ(记录::取字典(L存档.获取存档信息(), "挑战进度"), 挑战);
}

std::size_t 提到(const std::string& 片段) {
    std::size_t n = 0;
    for (auto& 行 : 日志::已捕获()) n += 行.文本.find(片段) != std::string::npos;
    return n;
}
}  // namespace

TEST_F(敌意文件测试, 存档自有记录的敌意值) {
    // Each hostile value in each place of the save service's own records: the record itself, or a
    // value inside it.
    using 放法 = std::function<字典(const 字典&)>;
    struct 位置 {
        const char* 记录名;
        放法 放入;
    };
    auto 本身 = [](const 字典& h) { return h; };
    auto 于 = [](const char* 键, 放法 内) { return [=](const 字典& h) { return 字典{{键, 内(h)}}; }; };
    const std::vector<位置> 位置表 = {
        {"存档唯一ID", 本身},
        {"玩家形象", 本身},
        {"游戏进度", 本身},
        {"游戏进度", 于("挑战进度", 本身)},
        {"游戏进度", 于("挑战进度", 于("2001", 本身))},
        {"游戏进度", 于("挑战进度", 于("2001", 于("最高层数", 本身)))},
        {"游戏进度", 于("挑战进度", 于("2002", 于("当前层数", 本身)))},
        {"翻牌进度", 本身},
        {"翻牌进度", 于("奖励分配", 本身)},
        {"仙坊购买记录", 本身},
        {"仙坊购买记录", 于("灵石袋", 本身)},
        {"仙坊每日购买", 本身},
        {"仙坊每日购买", 于("2026-01-01", 本身)},
        {"仙坊每日购买", 于("2026-01-01", 于("灵石袋", 本身))},
    };
    for (auto& 值 : 敌意值()) {
        for (auto& [记录名, 放入] : 位置表) {
            SCOPED_TRACE(std::string(记录名) + " " + 记录::日志文本(放入(值), 60));
            重新启动();
            写存档(L存档类::存档路径(), {{"抽奖次数", 1}, {记录名, 放入(值)}});
            日志::清空捕获();
            ASSERT_NO_THROW(L存档.加载游戏());
            检查存档自有记录();
            EXPECT_LE(提到(记录名), 1u);
        }
    }
    // A 300 KB id is not kept, as a missing one is not: a fresh id, and one warning.
    重新启动();
    写存档(L存档类::存档路径(), {{"存档唯一ID", std::string(300 * 1024, 'x')}});
    日志::清空捕获();
    L存档.加载游戏();
    EXPECT_EQ(L存档.存档唯一ID.find("xxx"), std::string::npos);
    EXPECT_EQ(提到("[L存档] ⚠️ 存档记录存档唯一ID有1处异常已修正"), 1u);
}

TEST_F(敌意文件测试, 存档自有记录的容量与最大正常存档的往返) {
    // At their largest normal size the records come back as they were written.
    字典 挑战 = 空字典(), 购买 = 空字典(), 当日 = 空字典();
    for (std::size_t i = 0; i < 存档值规则::挑战进度容量; ++i)
        挑战[std::to_string(2001 + i)] = {{"最高层数", 存档值规则::挑战层数上限 - 1},
                                          {"当前层数", 存档值规则::挑战层数上限}};
    const std::string 长名(记录校验::短文本上限 - 8, 'a');
    for (std::size_t i = 0; i < 存档值规则::仙坊记录容量; ++i) 购买[格式("%s%d", 长名, i)] = 记录::计数上限;
    for (std::size_t i = 0; i + 1 < 存档值规则::仙坊记录容量; ++i) 当日[格式("%s%d", 长名, i)] = 9;
    数组 名单 = 空数组(), 翻开 = 空数组();
    for (int i = 0; i < 48; ++i) {
        名单.push_back(std::string(记录校验::短文本上限, 'n'));
        翻开.push_back(i % 2 == 0);
    }
    const 字典 满 = {
        {"存档唯一ID", "123456_4294967295_0123456789abcdef"},
        {"游戏进度", {{"当前关卡", 1}, {"通关次数", 0}, {"挑战进度", 挑战}}},
        {"玩家形象", "resources/js/hz/齐天大圣.png"},
        {"翻牌进度", {{"版本", 2}, {"奖励分配", 名单}, {"已翻开", 翻开}, {"翻开顺序", 数组{0, 2, 4}}}},
        {"仙坊购买记录", 购买},
        {"仙坊每日购买", {{"2026-01-01", 当日}}}};
    写存档(L存档类::存档路径(), 满);
    日志::清空捕获();
    L存档.加载游戏();
    EXPECT_FALSE(日志::含有("[L存档] ⚠️"));
    EXPECT_EQ(L存档._翻牌进度缓存, 满["翻牌进度"]);
    const 字典 存 = L存档.收集游戏数据();
    for (const char* 键 : {"存档唯一ID", "游戏进度", "玩家形象", "仙坊购买记录", "仙坊每日购买"})
        EXPECT_TRUE(存[键] == 满[键]) << 键;

    // One more entry than the capacity: the list is cut there, with one warning for the record.
    struct 例 {
        const char* 记录名;
        字典 值;
        std::function<std::size_t(const 字典&)> 项数;
    };
    字典 多挑战 = 空字典(), 多购买 = 空字典(), 多日期 = 空字典();
    for (int i = 0; i < 100000; ++i) {
        记录::追加新键(多挑战, std::to_string(100000 + i), {{"最高层数", 1}});
        记录::追加新键(多购买, "商品" + std::to_string(i), 1);
        记录::追加新键(多日期, "日期" + std::to_string(i), 空字典());
    }
    const std::vector<例> 例表 = {
        {"游戏进度", {{"挑战进度", 多挑战}}, [](const 字典& 存) { return 存["挑战进度"].size(); }},
        {"仙坊购买记录", 多购买, [](const 字典& 存) { return 存.size(); }},
        {"仙坊每日购买", 多日期, [](const 字典& 存) { return 存.size(); }},
    };
    for (auto& [记录名, 值, 项数] : 例表) {
        SCOPED_TRACE(记录名);
        重新启动();
        写存档(L存档类::存档路径(), {{记录名, 值}});
        日志::清空捕获();
        L存档.加载游戏();
        const 字典 存 = L存档.收集游戏数据();
        EXPECT_EQ(项数(存[记录名]),
                  记录名 == std::string("游戏进度") ? 存档值规则::挑战进度容量 : 存档值规则::仙坊记录容量);
        EXPECT_EQ(提到(格式("存档记录%s有", 记录名)), 1u);
        检查存档自有记录();
    }
}
