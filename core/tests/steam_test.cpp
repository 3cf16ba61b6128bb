// The Steam bridge against the local backend, a refusing backend and no client at all.
#include <gtest/gtest.h>

#include "core/steam.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/testing/test_world.h"

namespace {
// Refuses statistics and progress while 拒绝 is set; counts what reached it.
class 拒绝客户端 : public 本地Steam客户端 {
  public:
    bool 拒绝 = true;
    std::vector<std::pair<std::string, int>> 已设置;
    // A refused call returns before it is noted, so 已设置 lists just the values that were accepted.
    bool 设置整数统计(const std::string& 名称, int 值) override {
        if (拒绝) return false;
        已设置.emplace_back(名称, 值);
        return 本地Steam客户端::设置整数统计(名称, 值);
    }
    bool 显示成就进度(const std::string& 名称, int 当前, int 总) override {
        return !拒绝 && 本地Steam客户端::显示成就进度(名称, 当前, 总);
    }
    std::optional<std::int64_t> 时间;  // a server time of its own instead of the clock's
    std::int64_t 服务器时间() override { return 时间 ? *时间 : 本地Steam客户端::服务器时间(); }
};
}  // namespace

class Steam测试 : public 世界测试 {
  protected:
    // Hands the client to the service and returns a borrowed pointer for the checks, which is
    // valid as long as the service keeps that client. Call it before the first frame, because that
    // is when the service initialises.
    template <class T>
    T* 使用(std::unique_ptr<T> c) {
        auto* p = c.get();
        Lsteam.客户端 = std::move(c);
        return p;
    }
};

TEST_F(Steam测试, 本地客户端的成就与统计) {
    auto* 本地 = 使用(std::make_unique<本地Steam客户端>());
    std::vector<bool> 初始化结果;
    auto c1 = Lsteam.steam_initialized.连接到([&](bool v) { 初始化结果.push_back(v); });
    std::vector<std::string> 解锁;
    auto c2 = Lsteam.achievement_unlocked.连接到([&](std::string id) { 解锁.push_back(id); });
    EXPECT_FALSE(Lsteam.is_initialized);
    // Initialisation happens in the first frame and not at service start, which leaves time to
    // connect to the signal and choose the client.
    场景树.推进(0.016);
    ASSERT_TRUE(Lsteam.is_initialized);
    EXPECT_EQ(初始化结果, std::vector<bool>{true});
    EXPECT_TRUE(日志::含有("[LSteam] ✅ Steam 初始化成功"));

    EXPECT_TRUE(Lsteam.设置成就("ACHIEVEMENT_3"));
    // An ID outside the service's list is refused, and the unlock signal stays silent: the list
    // below holds just the first ID.
    EXPECT_FALSE(Lsteam.设置成就("没有这个"));
    EXPECT_EQ(解锁, std::vector<std::string>{"ACHIEVEMENT_3"});
    EXPECT_TRUE(Lsteam.检查成就是否解锁("ACHIEVEMENT_3"));
    EXPECT_FALSE(Lsteam.检查成就是否解锁("没有这个"));
    EXPECT_EQ(Lsteam.获取成就数量(), 21);
    auto 状态 = Lsteam.获取所有成就状态();
    EXPECT_EQ(状态.size(), 21u);
    EXPECT_EQ(状态["ACHIEVEMENT_3"], true);
    EXPECT_EQ(状态["ACHIEVEMENT_1"], false);

    EXPECT_TRUE(Lsteam.设置统计值("KILL_COUNT", 7));
    EXPECT_EQ(本地->已存储()["统计"]["KILL_COUNT"], 7);
    EXPECT_EQ(本地->已存储()["成就"]["ACHIEVEMENT_3"], true);
    EXPECT_TRUE(Lsteam.清除成就("ACHIEVEMENT_3"));
    EXPECT_FALSE(Lsteam.检查成就是否解锁("ACHIEVEMENT_3"));
    EXPECT_TRUE(Lsteam.设置成就进度("ACHIEVEMENT_2", 3, 10));
    // The reset covers more than achievements: the stored statistics are empty afterwards as well,
    // including the KILL_COUNT of 7.
    EXPECT_TRUE(Lsteam.重置所有成就());
    EXPECT_EQ(本地->已存储()["统计"], 空字典());

    EXPECT_EQ(Lsteam.获取服务器时间(), 1767225600);
    EXPECT_EQ(Lsteam.获取格式化服务器时间(), "2026-01-01 00:00:00");
    auto 信息 = Lsteam.获取玩家信息();
    EXPECT_EQ(信息["可用"], true);
    EXPECT_EQ(信息["玩家名称"], "本地玩家");
    // Taken as a base because earlier frames have already run callbacks. From here each frame must
    // add exactly one.
    int 之前 = 本地->回调次数;
    场景树.推进(0.016);
    场景树.推进(0.016);
    EXPECT_EQ(本地->回调次数, 之前 + 2);
}

TEST_F(Steam测试, 同值只发一次且拒绝后五秒重试) {
    auto* 客户端 = 使用(std::make_unique<拒绝客户端>());
    场景树.推进(0.016);
    客户端->拒绝 = false;
    EXPECT_TRUE(Lsteam.设置统计值("KILL_COUNT", 5));
    // The repeated value reports success without reaching the client, which is why just one entry
    // was noted.
    EXPECT_TRUE(Lsteam.设置统计值("KILL_COUNT", 5));
    EXPECT_EQ(客户端->已设置.size(), 1u);

    客户端->拒绝 = true;
    EXPECT_FALSE(Lsteam.设置统计值("KILL_COUNT", 6));
    EXPECT_FALSE(Lsteam.设置统计值("KILL_COUNT", 8));  // replaces the queued 6
    EXPECT_FALSE(Lsteam.设置成就进度("ACHIEVEMENT_1", 1, 2));
    // Three refusals leave two entries, because the queue keeps one per statistic: the 8 took the
    // place of the 6, and the progress call has its own entry.
    ASSERT_EQ(Lsteam._待发送队列.size(), 2u);
    EXPECT_EQ(Lsteam._待发送队列[0]["值"], 8);
    // The first retry comes after five seconds, while the client still refuses, so both entries
    // must stay. The second one, five seconds later, sends them.
    推进秒(5.0);
    EXPECT_TRUE(日志::含有("[LSteam] ⏳ 重试队列剩余 2 条待发送"));
    客户端->拒绝 = false;
    推进秒(5.0);
    EXPECT_TRUE(Lsteam._待发送队列.empty());
    EXPECT_TRUE(日志::含有("[LSteam] ✅ 所有排队任务已发送完毕"));
    EXPECT_EQ(客户端->已设置.back(), (std::pair<std::string, int>{"KILL_COUNT", 8}));
    EXPECT_EQ(客户端->已存储()["统计"]["KILL_COUNT"], 8);
}

TEST_F(Steam测试, 较新的值成功后旧值不再发送且队列有界) {
    auto* 客户端 = 使用(std::make_unique<拒绝客户端>());
    场景树.推进(0.016);
    EXPECT_FALSE(Lsteam.设置统计值("MINUTES_PLAYED", 10));
    客户端->拒绝 = false;
    EXPECT_TRUE(Lsteam.设置统计值("MINUTES_PLAYED", 20));
    // The accepted 20 has to remove the waiting 10. Otherwise the next retry would send the older
    // value and set the statistic back.
    EXPECT_TRUE(Lsteam._待发送队列.empty());
    推进秒(5.0);
    EXPECT_EQ(客户端->已设置.size(), 1u);

    客户端->拒绝 = true;
    // Sixty different names, so none replaces another. S10 at the front shows that the ten oldest,
    // S0 to S9, were dropped, which leaves 50.
    for (int i = 0; i < 60; ++i) Lsteam.设置统计值("S" + std::to_string(i), i);
    EXPECT_EQ(Lsteam._待发送队列.size(), Lsteam类::最大队列长度);
    EXPECT_EQ(Lsteam._待发送队列[0]["名称"], "S10");
}

TEST_F(Steam测试, 客户端缺席或未运行) {
    struct 例 {
        std::unique_ptr<Steam客户端> 客户端;
        const char* 日志片段;
    };
    例 例子[] = {
        {nullptr, "[LSteam] 未找到Steam接口"},
        {std::make_unique<未运行Steam客户端>(), "[LSteam] 请确认：1) Steam客户端正在运行 2) 已登录"}};
    for (auto& e : 例子) {
        // Each case starts from new services and an empty tree, so initialisation runs again. The
        // client is set after the start and before the first frame, as the absent client must be
        // seen there too.
        服务表::全部重建();
        场景树.重置();
        服务表::全部启动();
        Lsteam.客户端 = std::move(e.客户端);
        std::vector<bool> 结果;
        auto c = Lsteam.steam_initialized.连接到([&](bool v) { 结果.push_back(v); });
        场景树.推进(0.016);
        EXPECT_EQ(结果, std::vector<bool>{false});
        EXPECT_TRUE(日志::含有(e.日志片段));
        EXPECT_FALSE(Lsteam.设置成就("ACHIEVEMENT_1"));
        EXPECT_TRUE(日志::含有("[LSteam] 设置成就失败：Steam未初始化"));
        EXPECT_FALSE(Lsteam.检查成就是否解锁("ACHIEVEMENT_1"));
        // Without a client each query gives a neutral value, such as an empty dictionary, 0 or 未知,
        // so callers need no check of their own.
        EXPECT_EQ(Lsteam.获取所有成就状态(), 空字典());
        EXPECT_EQ(Lsteam.获取成就数量(), 0);
        EXPECT_EQ(Lsteam.获取服务器时间(), 0);
        EXPECT_EQ(Lsteam.获取格式化服务器时间(), "未知");
        EXPECT_EQ(Lsteam.获取玩家信息(), 字典({{"可用", false}}));
        EXPECT_FALSE(Lsteam.清除成就("ACHIEVEMENT_1"));
        EXPECT_FALSE(Lsteam.重置所有成就());
        EXPECT_FALSE(Lsteam.设置统计值("KILL_COUNT", 1));
        EXPECT_FALSE(Lsteam.设置成就进度("ACHIEVEMENT_1", 1, 2));
        // The two entries are the statistic and the progress. The refused unlock, clear and reset
        // above were not queued and simply fail.
        EXPECT_EQ(Lsteam._待发送队列.size(), 2u);  // waiting, and the retry does nothing
        推进秒(5.0);
        EXPECT_EQ(Lsteam._待发送队列.size(), 2u);
    }
}

TEST_F(Steam测试, 客户端给出无效服务器时间时为零) {
    auto* 客户端 = 使用(std::make_unique<拒绝客户端>());
    场景树.推进(0.016);
    // Zero and negative times both count as no answer. Formatting them would show a date around
    // 1970 instead of 未知.
    for (std::int64_t t : {0, -5}) {
        客户端->时间 = t;
        EXPECT_EQ(Lsteam.获取服务器时间(), 0) << t;
        EXPECT_EQ(Lsteam.获取格式化服务器时间(), "未知") << t;
    }
    EXPECT_TRUE(日志::含有("[LSteam] 获取服务器时间失败"));
}

TEST_F(Steam测试, 损坏的本地文件先保留再写新的) {
    // Written before the client exists, so that the client meets an unreadable file when it
    // starts.
    ASSERT_EQ(路径::原子写入(本地Steam客户端::文件路径(), "{损坏"), 0);
    auto* 本地 = 使用(std::make_unique<本地Steam客户端>());
    场景树.推进(0.016);
    ASSERT_TRUE(Lsteam.is_initialized);
    EXPECT_TRUE(日志::含有("本地成就文件无法读取"));
    // Initialisation succeeded in spite of the bad file, and this is the first write after it. The
    // old content must be set aside by then, or it would be lost here.
    EXPECT_TRUE(Lsteam.设置成就("ACHIEVEMENT_1"));
    EXPECT_EQ(本地->已存储()["成就"]["ACHIEVEMENT_1"], true);
    auto 保留 = 路径::读取文件(路径::从UTF8(路径::转UTF8(本地Steam客户端::文件路径()) + ".damaged"));
    ASSERT_TRUE(保留.has_value());
    EXPECT_EQ(*保留, "{损坏");
}
