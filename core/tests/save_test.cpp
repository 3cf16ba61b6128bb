// The save file: record orders, round trips, unreadable saves, new game, summary and the guards.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <regex>

#include "core/game_start.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/save_windows.h"
#include "core/tests/save_fixture.h"
#include "core/value_guard.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene_tree.h"
#include "engine/testing/hostile_data.h"

namespace fs = std::filesystem;

namespace {
// Collecting a save calls 保存挑战进度, which returns nothing: the map is handed over through 更新挑战进度, so
// the service's own copy has to change during the collection.
struct 假地图窗口 : 控件, 挑战进度提供者 {
    using 控件::控件;
    字典 挑战进度 = 空字典();
    void 保存挑战进度() override { L存档.更新挑战进度(挑战进度); }
};
// Unlike the map window, this one returns its record by value. The fixed content differs from what
// the test loads, so the result shows which of the two was written.
struct 假翻牌窗口 : 控件, 翻牌进度提供者 {
    using 控件::控件;
    字典 保存进度() override { return {{"版本", 2}, {"已翻开", {1, 4}}}; }
};
// Adds no behaviour: the test fills the inherited 已购买记录 and 每日购买记录 directly, and the service reads
// them from there.
struct 假仙坊窗口 : 控件, 仙坊购买记录持有者 {
    using 控件::控件;
};

// Returns the inner layer and not the scene, so that windows created on it sit under 游戏场景/UI层. The
// nodes belong to the tree, and the pointer is only borrowed.
节点* 建界面层() {
    auto* 场景 = 场景树.根节点().创建子节点<控件>("游戏场景");
    return 场景->创建子节点<控件>("UI层");
}
}  // namespace

TEST_F(存档测试, 写入顺序恢复顺序与读档后步骤) {
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    字典 数据 = 读存档(L存档类::存档路径());
    std::vector<std::string> 键;
    for (auto& [k, v] : 数据.items()) 键.push_back(k);
    // The comparison is by position, so the dictionary must keep its keys in insertion order
    // through encryption and reading back. The 27 keys are the 17 owner records mixed with 10 that
    // the service fills itself, such as 游戏进度 between 灵宠探索数据 and 成就数据.
    EXPECT_EQ(键, (std::vector<std::string>{
                      "版本",         "保存时间", "存档唯一ID",   "抽奖次数", "翻牌次数", "角色属性",
                      "背包数据",     "装备数据", "宝石数据",     "状态数据", "技能数据", "消耗品数据",
                      "法宝数据",     "灵宠数据", "灵宠探索数据", "游戏进度", "成就数据", "玩家形象",
                      "形象数据",     "任务数据", "签到数据",     "图鉴数据", "翻牌进度", "仙坊购买记录",
                      "仙坊每日购买", "仙缘数据", "收集数据"}));
    EXPECT_EQ(键, L存档类::存档键());
    EXPECT_EQ(数据["版本"], "1.0.0");
    // An exact time can be expected because the test world's clock stands still.
    EXPECT_EQ(数据["保存时间"], "2026-01-01T00:00:00");

    // The restart gives a service that has loaded nothing and a recorder with an empty call list,
    // so what follows comes from the file alone.
    重新启动();
    L存档.加载游戏();
    std::vector<std::string> 期望;
    for (auto& k : 所有者键) 期望.push_back("恢复:" + k);
    期望.push_back("读档后");
    // The after-load step must come last, once the 17 records are back, because it may rely on any
    // of them.
    EXPECT_EQ(员.恢复顺序(), 期望);
    EXPECT_EQ(员.收到["灵宠探索数据"], (字典{{"来自", "灵宠探索数据"}}));
}

TEST_F(存档测试, 未注册的记录写为空字典且读档时跳过) {
    // The fixture's 重新启动 would register all the owners again, so the services are rebuilt by hand
    // and only two keys get an owner.
    服务表::全部重建();
    服务表::全部启动();
    记录员 部分;
    部分.注册({"背包数据", "仙缘数据"});
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    字典 数据 = 读存档(L存档类::存档路径());
    // A key without an owner still appears in the file, as an empty dictionary, which keeps the
    // key list the same whoever is registered.
    EXPECT_EQ(数据["角色属性"], 空字典());
    EXPECT_EQ(数据["图鉴数据"], 空字典());
    EXPECT_EQ(数据["背包数据"], (字典{{"来自", "背包数据"}}));

    // A record absent from the file is skipped; the after-load step runs regardless.
    数据.erase("背包数据");
    写存档(L存档类::存档路径(), 数据);
    部分.调用.clear();
    // A load returns at once while this flag is set, so it is cleared by hand to load again
    // without a restart.
    L存档.已加载数据 = false;
    L存档.加载游戏();
    EXPECT_EQ(部分.恢复顺序(), (std::vector<std::string>{"恢复:仙缘数据", "读档后"}));

    日志::清空捕获();
    // 游戏进度 is a real key of the file but belongs to the service, and the second key is in no list.
    // Both are refused with a log line, and the collected 游戏进度 below still has its own content
    // instead of x.
    L存档.注册存档记录(
        "游戏进度",
        [] {
            return 字典{{"x", 1}};
        },
        [](const 字典&) {});
    L存档.注册存档记录(
        "不存在的键", [] { return 空字典(); }, [](const 字典&) {});
    EXPECT_TRUE(日志::含有("不能注册存档记录: 游戏进度"));
    EXPECT_TRUE(日志::含有("不能注册存档记录: 不存在的键"));
    EXPECT_EQ(L存档.收集游戏数据()["游戏进度"], (字典{{"当前关卡", 1}, {"通关次数", 0}}));
}

TEST_F(存档测试, 完整往返保留每种值) {
    // The values cover what a careless round trip would damage: an integer beyond 32 bits, an
    // encoded negative number and plain small integers.
    const 字典 属性 = {{"等级", 57},
                       {"当前修为", 123456789012LL},
                       {"_金币", 防作弊工具::xor_encode(987654321)},
                       {"_灵石", 防作弊工具::xor_encode(-5)},
                       {"当前生命", 1200}};
    const 字典 背包 = {{"物品列表",
                        {{{"唯一ID", "a_1"},
                          {"数量", 防作弊工具::加密数量(3)},
                          {"_xe", true},
                          {"属性", {{"攻击力", 12}, {"暴击率", 0.05}, {"整浮", 2.0}}}}}},
                       {"暂存物品列表", 空数组()},
                       {"仓库所有页", {空数组(), 空数组(), 空数组()}}};
    员.记录["角色属性"] = 属性;
    员.记录["背包数据"] = 背包;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value would come back
    // changed if integers passed through floating point anywhere on the way.
    const 字典 状态 = {{"空", nullptr}, {"文本", "猴王 🐒"}, {"真", false}, {"大数", 9007199254740993LL}};
    员.记录["状态数据"] = 状态;
    L存档.新建游戏();
    L存档.抽奖次数 = 7;
    L存档.翻牌次数 = 3;
    L存档.设置玩家形象("resources/js/hz/齐天.png");
    const std::string id = L存档.存档唯一ID;
    ASSERT_TRUE(L存档.保存游戏());

    重新启动();
    L存档.加载游戏();
    EXPECT_EQ(L存档.存档唯一ID, id);
    EXPECT_EQ(L存档.抽奖次数, 7);
    EXPECT_EQ(L存档.翻牌次数, 3);
    EXPECT_EQ(L存档.获取玩家形象(), "resources/js/hz/齐天.png");
    // dump() tells 2 from 2.0, which == does not.
    EXPECT_EQ(员.收到["角色属性"].dump(), 属性.dump());
    EXPECT_EQ(员.收到["背包数据"].dump(), 背包.dump());
    EXPECT_EQ(员.收到["状态数据"].dump(), 状态.dump());
    // The attack value 12 must not come back as 12.0, even though it sits next to the real
    // floating-point values 0.05 and 2.0.
    EXPECT_TRUE(员.收到["背包数据"]["物品列表"][0]["属性"]["攻击力"].is_number_integer());
}

TEST_F(存档测试, 无法读取的存档开新游戏_立即另存并告诉玩家) {
    auto 写明文 = [](const fs::path& p, const std::vector<std::uint8_t>& 明文) {
        // Encrypts arbitrary bytes with the right password, so they pass decryption and reach the
        // parser. Otherwise the hostile cases would fail early, for the same reason as the
        // corrupted ones.
        写字节(p, 加密键值文件::加密明文(明文, L存档类::_存档密码()));
    };
    struct 例 {
        const char* 名;
        std::function<void(const fs::path&)> 制作;
    };
    // The recognisable ID shows later whether anything from a rejected file got into the new game.
    const 字典 好数据 = {{"存档唯一ID", "旧存档"}, {"角色属性", {{"等级", 9}}}};
    const std::vector<例> 例表 = {
        {"损坏一个字节",
         [&](const fs::path& p) {
             写存档(p, 好数据);
             auto b = 读字节(p);
             // Flips a single bit in the middle and leaves the length alone, so the damage has to
             // be noticed from the content and not from the size.
             b[b.size() / 2] ^= 0x40;
             写字节(p, b);
         }},
        {"错误的密码", [&](const fs::path& p) { 写存档(p, 好数据, "another password of 32 chars...."); }},
        {"数据分区为空", [&](const fs::path& p) { 写存档(p, 空字典()); }},
        {"截断",
         [&](const fs::path& p) {
             写存档(p, 好数据);
             写字节(p, 读字节(p).substr(0, 30));
         }},
        {"不是存档", [&](const fs::path& p) { 写字节(p, "{\"data\": {}}"); }},
        {"超大文件", [&](const fs::path& p) { 写字节(p, std::string(8 * 1024 * 1024, 'x')); }},
        // Authentic but hostile contents: a map that claims an impossible size, and a bare array.
        {"认证但畸形",
         [&](const fs::path& p) {
             const std::vector<std::uint8_t> 明文 = {0xBB, 0xE5, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB};
             写字节(p, 加密键值文件::加密明文(明文, L存档类::_存档密码()));
         }},
        {"认证但不是字典",
         [&](const fs::path& p) {
             // This is well-formed CBOR, so decoding succeeds and the rejection has to come from
             // the check that the top level is a dictionary.
             写字节(p, 加密键值文件::加密明文(字典::to_cbor(数组{1, 2}), L存档类::_存档密码()));
         }},
        // Nested far deeper than any save, at the top and under a record's key.
        {"顶层深层对象", [&](const fs::path& p) { 写明文(p, 嵌套CBOR(20000, true)); }},
        {"顶层深层数组", [&](const fs::path& p) { 写明文(p, 嵌套CBOR(20000, false)); }},
        {"键下深层对象",
         [&](const fs::path& p) {
             // Here the outer levels look like a normal save and the depth begins below a record's
             // key, so a check of the top level alone would not catch it.
             写明文(p, CBOR单键对象("data", CBOR单键对象("背包数据", 嵌套CBOR(20000, true))));
         }},
        {"键下深层数组",
         [&](const fs::path& p) {
             写明文(p, CBOR单键对象("data", CBOR单键对象("背包数据", 嵌套CBOR(20000, false))));
         }},
    };
    for (auto& [名, 制作] : 例表) {
        SCOPED_TRACE(名);
        // Each case needs a service that has not loaded yet, since a second load does nothing, and
        // a recorder with no calls from the case before. The folder is emptied too, because the
        // file counts below are exact.
        重新启动();
        for (auto& f : fs::directory_iterator(用户目录路径)) fs::remove(f.path());
        const auto 路径 = L存档类::存档路径();
        制作(路径);
        // Read before the load, because the load moves the file away and the copy is compared with
        // these bytes.
        const std::string 原字节 = 读字节(路径);
        int 新游戏步骤 = 0;
        // Registered in every round, as the restart rebuilt the service. A count of exactly one
        // shows that the failed load fell back to a new game and did not start it twice.
        L存档.注册新游戏步骤(4, [&] { ++新游戏步骤; });
        日志::清空捕获();

        L消息.清空();
        EXPECT_FALSE(开始游戏存档());  // the file exists: the load handles it, nothing is written
        EXPECT_TRUE(日志::含有("存档文件损坏（如需恢复可查看backup目录中的备份文件）"));
        EXPECT_EQ(新游戏步骤, 1);
        EXPECT_TRUE(L存档.已加载数据);
        EXPECT_TRUE(L存档.自动存档运行中());
        EXPECT_NE(L存档.存档唯一ID, "旧存档");
        // No owner may be given anything, even where part of the file could be read: a rejected
        // save is rejected as a whole.
        EXPECT_TRUE(员.收到.empty());

        // Kept aside at once, byte for byte, and the player is told its name and where to look.
        EXPECT_FALSE(fs::exists(路径));
        std::vector<std::string> 另存;
        for (auto& n : 文件名(用户目录路径))
            if (n.rfind("save_data.json.damaged-", 0) == 0) 另存.push_back(n);
        ASSERT_EQ(另存.size(), 1u);
        EXPECT_EQ(读字节(用户目录路径 / 另存[0]), 原字节);
        EXPECT_TRUE(日志::含有("无法读取的存档已保留为: " + 路径::转UTF8(用户目录路径 / 另存[0])));
        ASSERT_EQ(L消息.消息列表.size(), 1u);
        const auto& 行 = L消息.消息列表[0];
        EXPECT_EQ(行["分类"], "系统");
        EXPECT_EQ(行["颜色"], "#FFA726");
        const std::string 文本 = 行["文本"];
        EXPECT_NE(文本.find("存档无法读取"), std::string::npos);
        EXPECT_NE(文本.find(另存[0]), std::string::npos);
        EXPECT_NE(文本.find("诊断存档状态"), std::string::npos);

        // The old file has been moved away, so this save writes a new file under the normal name
        // and overwrites nothing of the player's.
        ASSERT_TRUE(L存档.保存游戏());
        EXPECT_EQ(读存档(路径)["存档唯一ID"], L存档.存档唯一ID);
        // Only the first write keeps it aside.
        ASSERT_TRUE(L存档.保存游戏());
        // The two names are the new save and the one kept copy. A third would be a second copy or
        // a leftover temporary file.
        EXPECT_EQ(文件名(用户目录路径).size(), 2u);
    }
}

TEST_F(存档测试, 新游戏在标题界面写入) {
    std::vector<int> 顺序;
    // Registered out of order on purpose: the steps run by ascending number, so 10, 3, 8, 5 must
    // run as 3, 5, 8, 10.
    for (int n : {10, 3, 8, 5}) L存档.注册新游戏步骤(n, [&, n] { 顺序.push_back(n); });
    int 成功次数 = 0;
    auto c = L存档.存档成功.连接到([&] { ++成功次数; });

    // True means a new game was created and written, in contrast to the unreadable save above,
    // where a file exists and the result is false.
    EXPECT_TRUE(开始游戏存档());
    EXPECT_TRUE(日志::含有("[开始场景] 未找到存档，将创建新游戏"));
    EXPECT_EQ(顺序, (std::vector<int>{3, 5, 8, 10}));
    EXPECT_EQ(成功次数, 1);
    EXPECT_EQ(存档提示数(), 1);
    EXPECT_TRUE(L存档.自动存档运行中());

    字典 数据 = 读存档(L存档类::存档路径());
    EXPECT_EQ(数据["游戏进度"], (字典{{"当前关卡", 1}, {"通关次数", 0}}));
    EXPECT_EQ(数据["翻牌进度"], 空字典());
    EXPECT_EQ(数据["仙坊购买记录"], 空字典());
    EXPECT_EQ(数据["仙坊每日购买"], 空字典());
    EXPECT_EQ(数据["玩家形象"], "resources/js/hz/花果之星.png");
    EXPECT_EQ(数据["抽奖次数"], 0);
    // Milliseconds, a random 32-bit number, 16 hex digits of a digest.
    EXPECT_TRUE(
        std::regex_match(数据["存档唯一ID"].get<std::string>(), std::regex(R"(\d+_\d+_[0-9a-f]{16})")));
    // The summary leaves the entry out when there is no challenge progress, instead of giving an
    // empty dictionary.
    EXPECT_FALSE(L存档.获取存档信息().contains("挑战进度"));
}

TEST_F(存档测试, 存档摘要) {
    EXPECT_EQ(L存档.获取存档信息(), 空字典());

    const auto 路径 = L存档类::存档路径();
    // Nothing is loaded in this test: the summary is read straight from the file, so the title
    // screen can show it before a game runs. The gold is stored encoded and comes back as 123456.
    写存档(路径, {{"版本", "0.9.1"},
                  {"保存时间", "2026-02-03T04:05:06"},
                  {"角色属性", {{"等级", 42}, {"_金币", 防作弊工具::xor_encode(123456)}}},
                  {"游戏进度", {{"当前关卡", 1}, {"挑战进度", {{"2001", {{"最高层数", 7}}}}}}}});
    EXPECT_EQ(L存档.获取存档信息(), (字典{{"版本", "0.9.1"},
                                          {"保存时间", "2026-02-03T04:05:06"},
                                          {"等级", 42},
                                          {"金币", 123456},
                                          {"挑战进度", {{"2001", {{"最高层数", 7}}}}}}));

    写存档(路径, {{"角色属性", {{"金币", 77}}}});  // an older save with the plain key
    EXPECT_EQ(L存档.获取存档信息(),
              (字典{{"版本", "未知"}, {"保存时间", "未知"}, {"等级", 0}, {"金币", 77}}));

    // An empty record and an undecryptable file both give an empty summary, and only the log tells
    // them apart.
    写存档(路径, 空字典());
    EXPECT_EQ(L存档.获取存档信息(), 空字典());
    EXPECT_TRUE(日志::含有("[L存档] 存档数据为空"));
    写字节(路径, "garbage");
    EXPECT_EQ(L存档.获取存档信息(), 空字典());
    EXPECT_TRUE(日志::含有("[L存档] 存档解密失败"));
}

TEST_F(存档测试, 缺少存档ID的存档得到新ID并在下次保存时写入) {
    // The count is stored as 4.0 to stand for a save that holds floating-point counters. It is
    // read as 4, the absent 翻牌次数 becomes 0, and the next save writes an integer.
    写存档(L存档类::存档路径(), {{"抽奖次数", 4.0}, {"角色属性", {{"等级", 3}}}});
    L存档.加载游戏();
    EXPECT_FALSE(L存档.存档唯一ID.empty());
    EXPECT_EQ(L存档.抽奖次数, 4);
    EXPECT_EQ(L存档.翻牌次数, 0);
    ASSERT_TRUE(L存档.保存游戏());
    EXPECT_EQ(读存档(L存档类::存档路径())["存档唯一ID"], L存档.存档唯一ID);
    EXPECT_TRUE(读存档(L存档类::存档路径())["抽奖次数"].is_number_integer());
}

TEST_F(存档测试, 挑战进度翻牌与仙坊记录) {
    const 字典 载入进度 = {{"当前关卡", 1}, {"通关次数", 0}, {"挑战进度", {{"2001", {{"最高层数", 12}}}}}};
    写存档(L存档类::存档路径(),
           {{"存档唯一ID", "x"}, {"游戏进度", 载入进度}, {"翻牌进度", {{"当前翻牌次数", 2}}}});
    int 读档信号 = 0;
    auto c = L存档.读档成功.连接到([&] { ++读档信号; });
    L存档.加载游戏();
    EXPECT_EQ(读档信号, 1);
    EXPECT_EQ(L存档._挑战进度数据, 载入进度);  // the whole record, as the quests read it
    EXPECT_EQ(L存档._翻牌进度缓存, (字典{{"当前翻牌次数", 2}}));

    // Before the map window hands over, the loaded progress is written unchanged.
    EXPECT_EQ(L存档.收集游戏数据()["游戏进度"], 载入进度);

    auto* 界面 = 建界面层();
    auto* 地图 = 界面->创建子节点<假地图窗口>("地图窗口");
    地图->加入组("地图窗口");
    // The window's map takes the place of the loaded one: floor 12 of 2001 becomes 15, and 2002 is
    // new.
    地图->挑战进度 = {{"2001", {{"最高层数", 15}}}, {"2002", {{"最高层数", 3}}}};
    界面->创建子节点<假翻牌窗口>("翻牌窗口");
    auto* 仙坊 = 界面->创建子节点<假仙坊窗口>("仙坊窗口");
    仙坊->已购买记录 = {{"仙丹", true}};
    仙坊->每日购买记录 = {{"日期", "2026-01-01"}, {"次数", {{"灵石袋", 2}}}};
    字典 数据 = L存档.收集游戏数据();
    EXPECT_EQ(数据["游戏进度"]["挑战进度"], 地图->挑战进度);
    // The cache changes shape here: after a load it holds the whole 游戏进度 record, and after the
    // window has handed over it holds just the challenge map. Code that reads it must cope with
    // both.
    EXPECT_EQ(L存档._挑战进度数据, 地图->挑战进度);
    EXPECT_EQ(数据["翻牌进度"], (字典{{"版本", 2}, {"已翻开", {1, 4}}}));
    EXPECT_EQ(数据["仙坊购买记录"], 仙坊->已购买记录);
    EXPECT_EQ(数据["仙坊每日购买"], 仙坊->每日购买记录);

    // An emptied challenge map drops the entry.
    地图->挑战进度 = 空字典();
    EXPECT_FALSE(L存档.收集游戏数据()["游戏进度"].contains("挑战进度"));
}

TEST_F(存档测试, 仙坊窗口不在时保存保留购买记录) {
    const 字典 购买 = {{"仙丹", 3}}, 每日 = {{"2026-01-01", {{"仙丹", 1}}}};
    写存档(L存档类::存档路径(), {{"存档唯一ID", "x"}, {"仙坊购买记录", 购买}, {"仙坊每日购买", 每日}});
    L存档.加载游戏();
    // With no window in the tree, the service writes back what it loaded. An empty record here
    // would wipe the player's purchases on the first save outside the scene.
    EXPECT_EQ(L存档.收集游戏数据()["仙坊购买记录"], 购买);
    EXPECT_EQ(L存档.收集游戏数据()["仙坊每日购买"], 每日);

    // What the window held last is kept once it is gone again.
    auto* 界面 = 建界面层();
    auto* 仙坊 = 界面->创建子节点<假仙坊窗口>("仙坊窗口");
    仙坊->已购买记录 = {{"仙丹", 4}};
    // The result is dropped on purpose: collecting while the window exists is what copies its
    // records into the service, and that copy is read after the window is removed.
    L存档.收集游戏数据();
    界面->移除子节点(仙坊);
    EXPECT_EQ(L存档.收集游戏数据()["仙坊购买记录"], (字典{{"仙丹", 4}}));

    // A new game has to clear the kept copy, or the purchases of the previous game would pass into
    // it.
    L存档.新建游戏();
    EXPECT_EQ(L存档.收集游戏数据()["仙坊购买记录"], 空字典());
}

TEST_F(存档测试, 重复读档与保存中的保存无效) {
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    重新启动();
    L存档.加载游戏();
    const std::string id = L存档.存档唯一ID;
    员.调用.clear();
    // A marker: a load that really ran would put the stored ID back over it.
    L存档.存档唯一ID = "改过";
    L存档.加载游戏();
    EXPECT_TRUE(员.调用.empty());
    EXPECT_EQ(L存档.存档唯一ID, "改过");

    // An owner that saves while being collected does not start a second write.
    int 写入 = 0;
    auto c = L存档.存档成功.连接到([&] { ++写入; });
    bool 内层结果 = true;
    // Registering the key again replaces the recorder's owner. 内层结果 starts as true, so finding it
    // false proves that the inner save was called and refused.
    L存档.注册存档记录(
        "技能数据",
        [&] {
            内层结果 = L存档.保存游戏();
            return 空字典();
        },
        [](const 字典&) {});
    EXPECT_TRUE(L存档.保存游戏());
    EXPECT_FALSE(内层结果);
    EXPECT_EQ(写入, 1);
    EXPECT_FALSE(L存档._正在保存);
    (void)id;
}

TEST_F(存档测试, 写入失败与收集失败保留旧存档) {
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    const std::string 旧字节 = 读字节(L存档类::存档路径());
    std::vector<std::string> 失败;
    auto c = L存档.存档失败.连接到([&](std::string m) { 失败.push_back(m); });

    // The disk is full: nothing can be written.
    {
        // The limit lasts until the end of this block, so the second failure below is caused by
        // the throwing owner and not by the disk.
        文件大小限额 满(0);
        EXPECT_FALSE(L存档.保存游戏());
    }
    ASSERT_EQ(失败.size(), 1u);
    EXPECT_EQ(失败[0], 格式("存档加密保存失败: %d", EFBIG));
    EXPECT_TRUE(日志::含有("[L存档] ❌ 存档加密保存失败: "));
    EXPECT_FALSE(L存档._正在保存);
    EXPECT_EQ(读字节(L存档类::存档路径()), 旧字节);
    EXPECT_EQ(存档提示数(), 1);  // only the first, successful save shows one
    EXPECT_TRUE(残留临时文件(用户目录路径).empty());

    // The exception comes while records are collected, before anything is written. The save turns
    // it into a failure signal carrying its text and resets _正在保存, without which each later save
    // would be refused as nested.
    L存档.注册存档记录(
        "背包数据", []() -> 字典 { throw std::runtime_error("坏记录"); }, [](const 字典&) {});
    EXPECT_FALSE(L存档.保存游戏());
    ASSERT_EQ(失败.size(), 2u);
    EXPECT_NE(失败[1].find("坏记录"), std::string::npos);
    EXPECT_EQ(读字节(L存档类::存档路径()), 旧字节);
    EXPECT_FALSE(L存档._正在保存);
}

TEST_F(存档测试, 一个所有者恢复失败不影响其他记录) {
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    重新启动();
    // A loader that throws halfway (here after taking a bad path) leaves its record as it was.
    字典 装备 = {{"初始", true}};
    // The loader overwrites 装备 before it throws, so the old value can only return if the service
    // calls it again with the record collected beforehand. That second call passes because the old
    // record contains 初始, while the one from the file does not.
    L存档.注册存档记录(
        "装备数据", [&] { return 装备; },
        [&](const 字典& d) {
            装备 = d;
            if (!d.contains("初始"))
                throw std::filesystem::filesystem_error("File name too long",
                                                        std::filesystem::path(std::string(100000, 'x')),
                                                        std::make_error_code(std::errc::filename_too_long));
        });
    L存档.加载游戏();
    EXPECT_EQ(装备, (字典{{"初始", true}}));
    EXPECT_TRUE(日志::含有("[L存档] ⚠️ 存档记录装备数据无法读取("));
    // The exception's text includes a path of 100000 characters, so the log line has to be
    // shortened.
    for (auto& 行 : 日志::已捕获()) EXPECT_LT(行.文本.size(), 1000u);
    // 仙缘数据 comes after 装备数据 in the file, so its arrival shows that the load went on after the
    // failure.
    EXPECT_EQ(员.收到.count("仙缘数据"), 1u);
}

TEST_F(存档测试, 退出前保存) {
    // On the title screen nothing has been loaded: quitting must not write defaults over the save.
    写存档(L存档类::存档路径(), {{"存档唯一ID", "玩家的"}});
    const std::string 字节 = 读字节(L存档类::存档路径());
    L存档.退出前保存();
    EXPECT_EQ(读字节(L存档类::存档路径()), 字节);

    // Once a save has been loaded, quitting writes. The count of 11 is set only in memory, so
    // finding it in the file proves the write.
    L存档.加载游戏();
    L存档.抽奖次数 = 11;
    EXPECT_TRUE(L存档.退出前保存());
    EXPECT_EQ(读存档(L存档类::存档路径())["抽奖次数"], 11);

    // The title screen's reset deletes the save and quits, even while a game is already running.
    ASSERT_TRUE(L存档.删除存档());
    L存档.退出前保存();
    EXPECT_FALSE(L存档.存档是否存在());
    // A save made after the deletion (an autosave in a running game) makes quitting save again.
    ASSERT_TRUE(L存档.保存游戏());
    // Differs from the 11 written earlier, so the check below cannot pass on the autosave's
    // content alone.
    L存档.抽奖次数 = 12;
    L存档.退出前保存();
    EXPECT_EQ(读存档(L存档类::存档路径())["抽奖次数"], 12);

    文件大小限额 满(0);
    EXPECT_FALSE(L存档.退出前保存());  // the quit path asks the player
    EXPECT_TRUE(日志::含有("退出前保存失败"));
}
