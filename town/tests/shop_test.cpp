// The shop: its file, display data, conditions, limits, the purchase and its records.
#include <gtest/gtest.h>

#include <fstream>

#include "codex/codex.h"
#include "core/main_scene.h"
#include "core/save_values.h"
#include "engine/log.h"
#include "engine/testing/hostile_data.h"
#include "pets/appearances.h"
#include "town/shop_file.h"
#include "town/shop_rules.h"
#include "town/sign_in_window.h"
#include "town/tests/shop_fixture.h"

namespace {
// Keeps the ids in list order, so one comparison checks both which products were kept and how they
// were sorted.
std::vector<std::string> 编号(const std::vector<字典>& 列表) {
    std::vector<std::string> v;
    for (auto& p : 列表) v.push_back(记录::取文本(p, "ID"));
    return v;
}
}  // namespace

TEST_F(仙坊测试, 商店文件按排序读入并拒绝无效商品) {
    // The two products with bad prices must be absent here as well as logged below; their
    // neighbours still load, in sorted order.
    EXPECT_EQ(编号(窗口->金币商品列表),
              (std::vector<std::string>{"g_stone_priced", "g_potion", "g_limited", "g_once", "g_level",
                                        "g_free", "g_soldout", "g_locked"}));
    EXPECT_TRUE(日志::含有("[仙坊] ❌ 商品售价无效，已下架: g_negative"));
    EXPECT_TRUE(日志::含有("[仙坊] ❌ 商品售价无效，已下架: g_text_price"));
    EXPECT_EQ(编号(窗口->妖魂玉商品列表).size(), 3u);

    // Broken files change nothing; a tab missing from the file keeps what it had.
    const auto 文件 = 用户目录->路径() / "shop.json";
    // The stream is a temporary, so it is flushed and closed when the statement ends and the
    // reload that follows reads the whole text. Opening it also truncates what the previous round
    // wrote.
    auto 写 = [&](const std::string& t) { std::ofstream(文件) << t; };
    窗口->配置路径 = 文件;
    // Nothing has been written to this path yet, so the first reload meets a missing file.
    窗口->重新加载配置();
    EXPECT_TRUE(日志::含有("[仙坊] ❌ 配置文件不存在:"));
    for (auto& [文本, 行] : std::vector<std::pair<std::string, std::string>>{
             {"{", "[仙坊] ❌ JSON解析失败: [json.exception.parse_error"},  // the parser's own words
             {嵌套JSON(100000, true), "[仙坊] ❌ JSON解析失败: 嵌套超过256层"},
             {"[1]", "[仙坊] ❌ 配置格式错误：根节点必须是对象"}}) {
        // Without clearing, a line logged by an earlier round could satisfy this round's check.
        日志::清空捕获();
        写(文本);
        窗口->重新加载配置();
        EXPECT_TRUE(日志::含有(行)) << 行;
    }
    写(R"({"灵石商品": [{"ID": "x", "售价": 1}], "金币商品": 5})");
    窗口->重新加载配置();
    EXPECT_EQ(编号(窗口->灵石商品列表), std::vector<std::string>{"x"});
    EXPECT_TRUE(窗口->金币商品列表.empty());  // not an array: an empty list
    // These three products still come from the fixture file: they outlived the missing file, the
    // three broken texts and the last file, which has no such tab.
    EXPECT_EQ(编号(窗口->妖魂玉商品列表).size(), 3u);
}

TEST_F(仙坊测试, 价格格式) {
    // Below 10000 the digits stand as they are. From 10000 on the price is counted in 万: 35000 /
    // 10000 gives 3.5, while 20000 gives 2 with no decimal part.
    for (auto [价, 文本] : std::vector<std::pair<std::int64_t, std::string>>{
             {5000, "5000"}, {9999, "9999"}, {10000, "1万"}, {20000, "2万"}, {35000, "3.5万"}})
        EXPECT_EQ(仙坊规则::格式化价格(价), 文本);
}

TEST_F(仙坊测试, 限量商品卖完后变灰且重新读档仍为零) {
    L属性.设置金币(1000);
    // The stock starts at 5, so buying 3 leaves 2; the second purchase takes those and brings the
    // record to 3 + 2 = 5.
    ASSERT_TRUE(买("g_limited", 3));
    EXPECT_EQ(显示("g_limited")["库存"], 2);
    EXPECT_EQ(L背包.获取物品数量("幸运符"), 3);
    // The dialog never offers more than the stock.
    EXPECT_EQ(点击("g_limited")->最大数量, 2);
    // The dialog opened by the click in the check above is still the current one, so it is
    // confirmed here without another click.
    窗口->当前弹窗()->_on_数量滑动条_value_changed(2);
    窗口->当前弹窗()->_on_确定按钮_pressed();
    auto* 格 = 窗口->格子("g_limited");
    EXPECT_EQ(格->商品外观().库存文本, "0");
    EXPECT_TRUE(格->商品外观().库存为零);
    EXPECT_TRUE(格->商品外观().变暗);
    格->_on_gui_input(商店格子::按键::左键);
    EXPECT_TRUE(有提示("该商品已售罄！", 2));
    EXPECT_EQ(窗口->已购买记录["g_limited"], 5);

    建窗口();  // reads its records back from the save written after the purchase
    // The stock shown is the file's stock less the recorded count, 5 - 5 = 0, so a lost record
    // would put the product back on sale.
    EXPECT_EQ(显示("g_limited")["库存"], 0);
    EXPECT_EQ(显示("g_soldout")["库存"], 0);
    EXPECT_TRUE(窗口->格子("g_soldout")->商品外观().变暗);
}

TEST_F(仙坊测试, 一次性商品只买一个且读档后仍显示已购买) {
    L属性.设置金币(100000);
    auto* d = 点击("g_once");
    ASSERT_NE(d, nullptr);
    // 100000 gold would pay for two at 35000, so the limit of 1 comes from the one-time rule and
    // not from the balance.
    EXPECT_EQ(d->最大数量, 1);
    EXPECT_NE(d->描述文本.find("单价: 3.5万金币/个"), std::string::npos);
    EXPECT_NE(d->描述文本.find("[color=yellow]⚠️ 此为一次性商品[/color]"), std::string::npos);
    d->_on_确定按钮_pressed();
    EXPECT_EQ(L属性.金币(), 65000);
    EXPECT_TRUE(显示("g_once")["已购买"].get<bool>());
    窗口->格子("g_once")->_on_gui_input(商店格子::按键::左键);
    EXPECT_TRUE(有提示("该商品已购买过！", 2));
    // Calling the window directly passes by the cell and its click check, so the purchase has to
    // refuse a second copy by itself.
    EXPECT_FALSE(窗口->购买("g_once", 1));

    建窗口();
    EXPECT_TRUE(显示("g_once")["已购买"].get<bool>());
    EXPECT_EQ(窗口->已购买记录["g_once"], 1);
    // A one-time purchase is counted in the lasting record only, not in the day's record.
    EXPECT_FALSE(窗口->每日购买记录[仙坊窗口::今日日期()].contains("g_once"));
}

TEST_F(仙坊测试, 货币类型与所在分类无关且总价与提示正确) {
    L属性.设置金币(10000);
    L属性.增加灵石(150);
    // The product is listed in the gold tab but priced in spirit stones; the charge must follow
    // its own currency field.
    ASSERT_TRUE(买("g_stone_priced"));
    EXPECT_EQ(L属性.灵石(), 50);
    EXPECT_EQ(L属性.金币(), 10000);

    auto* d = 点击("g_potion");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->标题, "购买 - 回血丹");
    EXPECT_EQ(d->描述文本, "恢复生命\n单价: 5000金币/个\n库存: 无限");
    // With unlimited stock the balance sets the limit: 10000 / 5000 = 2.
    EXPECT_EQ(d->最大数量, 2);
    d->_on_数量滑动条_value_changed(2);
    d->_on_确定按钮_pressed();
    EXPECT_EQ(L属性.金币(), 0);
    EXPECT_EQ(L背包.获取物品数量("回血丹"), 2);
    EXPECT_TRUE(有提示("✅ 成功购买：回血丹 x2 (花费金币10000)", 3));
    EXPECT_TRUE(日志::含有("[仙坊] 🛒 用户确认购买: 回血丹 x2"));

    // Too poor: the cell refuses and the shop hears nothing.
    窗口->格子("g_potion")->_on_gui_input(商店格子::按键::左键);
    EXPECT_TRUE(有提示("金币不足！需要: 5000, 当前: 0", 2));
    EXPECT_EQ(窗口->当前弹窗(), nullptr);
}

TEST_F(仙坊测试, 对话框打开期间余额变化时购买被拒绝且一无所失) {
    L属性.设置金币(10000);
    auto* d = 点击("g_potion");
    ASSERT_NE(d, nullptr);
    d->_on_数量滑动条_value_changed(2);
    // The dialog worked out its limit of 2 from 10000 gold. Confirming has to compare the total, 2
    // × 5000 = 10000, with the balance of that moment. Although 6000 would cover one, no smaller
    // quantity is bought instead.
    L属性.设置金币(6000);
    d->_on_确定按钮_pressed();
    EXPECT_TRUE(有提示("❌ 金币不足！需要: 10000, 当前: 6000", 2));
    EXPECT_EQ(L属性.金币(), 6000);
    EXPECT_EQ(L背包.获取物品数量("回血丹"), 0);

    // Cancelled: logged, nothing else.
    d = 点击("g_potion");
    d->_on_取消按钮_pressed();
    EXPECT_TRUE(日志::含有("[仙坊] ❌ 用户取消购买: 回血丹"));
    EXPECT_EQ(L属性.金币(), 6000);
}

TEST_F(仙坊测试, 背包放不下时不扣货币) {
    // Ample gold leaves the full backpack as the only reason for refusal. The assertion in the
    // loop below ends the test if an item cannot be added, so the loop cannot spin forever.
    L属性.设置金币(100000);
    while (!L背包.背包是否已满()) ASSERT_TRUE(L背包.添加物品("八十八十"));
    EXPECT_FALSE(窗口->购买("g_potion", 1));
    EXPECT_TRUE(有提示("❌ 背包空间不足，无法购买", 2));
    EXPECT_EQ(L属性.金币(), 100000);
    // A refused purchase must leave no count behind, or limited stock would shrink for goods never
    // received.
    EXPECT_FALSE(窗口->已购买记录.contains("g_potion"));
}

TEST_F(仙坊测试, 免费商品不扣费负价商品不会加钱) {
    ASSERT_EQ(L属性.金币(), 0);
    auto* 格 = 窗口->格子("g_free");
    // The cell shows neither a price nor a stock figure for this product; the unlimited stock is
    // told only in the tooltip.
    EXPECT_FALSE(格->商品外观().价格可见);
    EXPECT_EQ(格->商品外观().库存文本, "");
    EXPECT_NE(格->商品提示文本().find("[color=#88CC88]库存: 无限[/color]"), std::string::npos);
    ASSERT_TRUE(买("g_free", 3));
    EXPECT_EQ(L背包.获取物品数量("小钱袋"), 3);
    EXPECT_TRUE(有提示("✅ 成功购买：小钱袋 x3 (花费金币0)", 3));
    EXPECT_EQ(L属性.金币(), 0);
    EXPECT_EQ(窗口->格子("g_negative"), nullptr);
    // The product was dropped on reading, so buying by id must fail too; charging a negative price
    // would raise the balance.
    EXPECT_FALSE(窗口->购买("g_negative", 1));
    EXPECT_EQ(L属性.金币(), 0);
}

TEST_F(仙坊测试, 购买条件等级图鉴等级与成就点数) {
    L属性.设置金币(1000);
    L属性.等级 = 9;
    // The cell shows conditions as judged at the last refresh, so the grid is refreshed after the
    // level is set by hand.
    窗口->刷新网格();
    auto* 格 = 窗口->格子("g_level");
    EXPECT_TRUE(格->商品外观().变暗);
    EXPECT_NE(格->商品提示文本().find("━━━ 购买条件 ━━━"), std::string::npos);
    EXPECT_NE(格->商品提示文本().find("[color=#FF6347]✗ 等级达到10级[/color]"), std::string::npos);
    格->_on_gui_input(商店格子::按键::左键);
    EXPECT_TRUE(有提示(" 未满足购买条件！请查看商品详情", 2));
    EXPECT_FALSE(窗口->购买("g_level", 1));
    L属性.等级 = 10;
    // The test does not refresh after raising the level: the purchase must judge the level as it
    // is now. Exactly 10 is enough.
    EXPECT_TRUE(窗口->购买("g_level", 1));

    // Codex level = whole hundreds of the codex's merit.
    L属性.增加灵石(100);
    切到(商品分类::灵石);
    EXPECT_EQ(显示("s_codex")["条件描述"],
              "[color=#FF6347]✗ 图鉴等级达到2级[/color]\n[color=#FF6347]✗ 成就点数达到3点[/color]");
    // 250 merit gives codex level 2, the remaining 50 counting for nothing, so the requirement is
    // just met.
    L图鉴.当前总功德 = 250;
    L属性.设置成就点数(3);
    窗口->刷新网格();
    EXPECT_TRUE(显示("s_codex")["满足条件"].get<bool>());
    EXPECT_EQ(显示("s_codex")["条件描述"],
              "[color=#00FF00]✓ 图鉴等级达到2级[/color]\n[color=#00FF00]✓ 成就点数达到3点[/color]");
    EXPECT_TRUE(窗口->购买("s_codex", 1));

    // Locked products: dimmed, tooltip but no hover frame, refused.
    切到(商品分类::金币);
    auto* 锁 = 窗口->格子("g_locked");
    EXPECT_TRUE(锁->商品外观().变暗);
    锁->_on_mouse_entered();
    EXPECT_NE(锁->商品提示(), nullptr);
    EXPECT_FALSE(锁->外观().高亮);
    锁->_on_mouse_exited();
    EXPECT_EQ(锁->商品提示(), nullptr);
    锁->_on_gui_input(商店格子::按键::左键);
    EXPECT_TRUE(有提示("该商品尚未解锁！完成对应条件后可购买", 2));
}

TEST_F(仙坊测试, 背包货币与形象商品) {
    切到(商品分类::灵韵结晶);
    L背包.添加物品("灵韵结晶", 10);
    窗口->格子("c_crystal")->_on_gui_input(商店格子::按键::左键);
    EXPECT_TRUE(有提示("灵韵结晶不足！需要: 20, 当前: 10", 2));
    L背包.添加物品("灵韵结晶", 30);
    // The currency here is a backpack item: 10 + 30 = 40 crystals pay for exactly two at 20 each.
    ASSERT_TRUE(买("c_crystal", 2));
    EXPECT_EQ(L背包.获取物品数量("灵韵结晶"), 0);
    EXPECT_EQ(L背包.获取物品数量("幻天宝录"), 2);

    // Looks: without the look service nothing can be granted; with it, through the real looks.
    切到(商品分类::妖魂玉);
    L背包.添加物品("妖魂玉", 100);
    L仙坊挂钩.是否已解锁 = nullptr;
    L仙坊挂钩.解锁形象 = nullptr;
    // The reason for refusal is part of the display data, so a changed hook is seen after a
    // refresh.
    窗口->刷新网格();
    EXPECT_EQ(显示("ach_item_002")["不可购买原因"], "形象系统不可用");
    L仙坊挂钩.启动();
    L换装.初始化默认形象();
    窗口->刷新网格();
    // The default look is always owned; the title product grants nothing.
    for (auto* id : {"ach_item_001", "ach_item_003"}) {
        auto* 格 = 窗口->格子(id);
        EXPECT_TRUE(格->商品外观().变暗) << id;
        EXPECT_NE(格->商品提示文本().find("[color=#FF6347]✗ "), std::string::npos) << id;
        EXPECT_FALSE(窗口->购买(id, 1)) << id;
    }
    // Neither refused look took any currency; the one granted below costs 10 and leaves 90.
    EXPECT_EQ(L背包.获取物品数量("妖魂玉"), 100);
    EXPECT_FALSE(L换装.是否已解锁("兼职鬼差"));
    ASSERT_TRUE(买("ach_item_002"));
    EXPECT_TRUE(L换装.是否已解锁("兼职鬼差"));
    EXPECT_EQ(L背包.获取物品数量("妖魂玉"), 90);
    EXPECT_TRUE(显示("ach_item_002")["已购买"].get<bool>());
}

TEST_F(仙坊测试, 每日记录按本地日期只留今天并随存档往返) {
    L属性.设置金币(100000);
    时钟->本地值 = {2026, 1, 1, 23, 59, 0, 4};
    ASSERT_TRUE(窗口->购买("g_potion", 1));
    EXPECT_EQ(窗口->每日购买记录, (字典{{"2026-01-01", {{"g_potion", 1}}}}));
    // Two minutes later by the clock, but a new local date, so a new day's record starts.
    时钟->本地值 = {2026, 1, 2, 0, 1, 0, 5};
    ASSERT_TRUE(窗口->购买("g_potion", 2));
    ASSERT_TRUE(窗口->购买("g_limited", 1));
    const 字典 今日 = {{"2026-01-02", {{"g_potion", 2}, {"g_limited", 1}}}};
    EXPECT_EQ(窗口->每日购买记录, 今日);
    // The lasting record adds up across days, 1 + 2 = 3, while the daily one has dropped the first
    // day.
    EXPECT_EQ(窗口->已购买记录, (字典{{"g_potion", 3}, {"g_limited", 1}}));

    const 字典 存档 = L存档.读取完整存档数据();
    EXPECT_EQ(存档["仙坊每日购买"], 今日);
    建窗口();
    EXPECT_EQ(窗口->每日购买记录, 今日);
    // Stock is reduced by the lasting count, 5 - 1 = 4.
    EXPECT_EQ(显示("g_limited")["库存"], 4);

    // Another day: the record holds only the new, empty day.
    时钟->本地值 = {2026, 1, 5, 9, 0, 0, 1};
    建窗口();
    EXPECT_EQ(窗口->每日购买记录, (字典{{"2026-01-05", 空字典()}}));
    EXPECT_EQ(窗口->已购买记录["g_potion"], 3);
}

TEST_F(仙坊测试, 存档中的损坏购买记录被丢弃) {
    窗口->已购买记录 = {{"g_limited", "三"}, {"g_potion", 2}, {"g_once", -1}};
    ASSERT_TRUE(L存档.保存游戏());
    建窗口();
    EXPECT_EQ(窗口->已购买记录, (字典{{"g_potion", 2}}));
    // Two entries are dropped, one for its text count and one for its negative count, yet the
    // record is warned about once.
    EXPECT_EQ(记录警告数("仙坊购买记录"), 1u);
}

// Both records given each hostile value, a text id no product could have, and more products than
// any file: what the window keeps is a count of 0 … the counter cap for each product, the products
// the file no longer lists up to their cap.
TEST_F(仙坊测试, 敌意购买记录读成范围内的值) {
    for (auto& v : 敌意值()) {
        SCOPED_TRACE(记录::日志文本(v, 40));
        const 字典 记录 = {{"g_potion", v}, {"g_limited", 2}, {std::string(300, 'g'), 1}};
        窗口->已购买记录 = 记录;
        窗口->每日购买记录 = {{仙坊窗口::今日日期(), 记录}};
        ASSERT_TRUE(L存档.保存游戏());
        // Clearing after the save means that the warnings counted below come from loading.
        日志::清空捕获();
        建窗口();
        EXPECT_EQ(记录警告数("仙坊购买记录"), 1u);
        EXPECT_EQ(记录警告数("仙坊每日购买"), 1u);
        for (const 字典* r : {&窗口->已购买记录, &窗口->每日购买记录[仙坊窗口::今日日期()]}) {
            // g_limited is valid and stays, the 300-character id goes in every round, and g_potion
            // stays only if its value could be read as a count.
            EXPECT_EQ(r->size(), r->contains("g_potion") ? 2u : 1u);
            for (auto& [id, n] : r->items()) {
                ASSERT_TRUE(n.is_number_integer()) << id;
                EXPECT_GE(n.get<std::int64_t>(), 0) << id;
                EXPECT_LE(n.get<std::int64_t>(), 记录::计数上限) << id;
            }
        }
        L属性.设置金币(100000);
        // If the loaded count already stands at the cap, one more purchase must not carry it past.
        窗口->购买("g_potion", 1);
        EXPECT_LE(记录::取整数(窗口->已购买记录, "g_potion"), 记录::计数上限);
    }

    // Read back from the save file itself: a few times the cap shows the cut.
    字典 很多 = 空字典();
    大对象追加(很多, 5000, [](int i) { return std::pair{"下架" + std::to_string(i), 字典(1)}; });
    大对象追加(很多, 1, [](int) { return std::pair{std::string("g_limited"), 字典(3)}; });
    窗口->已购买记录 = 很多;
    ASSERT_TRUE(L存档.保存游戏());
    日志::清空捕获();
    建窗口();
    EXPECT_EQ(记录警告数("仙坊购买记录"), 1u);
    std::size_t 在售数 = 0;
    for (auto* 列表 :
         {&窗口->金币商品列表, &窗口->灵石商品列表, &窗口->灵韵结晶商品列表, &窗口->妖魂玉商品列表})
        在售数 += 列表->size();
    // Room is kept for each product on sale, and unlisted ids get the rest of the capacity. The
    // extra 1 is g_limited, the only product on sale with a record here.
    EXPECT_EQ(窗口->已购买记录.size(), 存档值规则::仙坊记录容量 - 在售数 + 1);
    EXPECT_EQ(窗口->已购买记录["g_limited"], 3);

    // At that size the records load back as they were.
    const 字典 存 = 窗口->已购买记录;
    ASSERT_TRUE(L存档.保存游戏());
    日志::清空捕获();
    建窗口();
    EXPECT_EQ(记录警告数("仙坊购买记录"), 0u);
    EXPECT_EQ(窗口->已购买记录, 存);
}

TEST_F(仙坊测试, 主场景中的仙坊窗口由存档找到并在读档后重读记录) {
    // The fixture's scene must be gone before the real one is added, or the path lookup could find
    // the old nodes. The release is queued, so a frame is run to carry it out. UI层 and 窗口 point
    // into the freed scene and must not be used after this.
    UI层->父节点()->队列释放();
    场景树.推进(0.016);
    场景树.根节点().添加子节点(主场景::立即构建());
    auto* 场景窗口 = dynamic_cast<仙坊窗口*>(场景树.根节点().获取节点(仙坊窗口路径));
    ASSERT_NE(场景窗口, nullptr);
    ASSERT_NE(dynamic_cast<签到窗口*>(场景树.根节点().获取节点("游戏场景/UI层/签到窗口")), nullptr);
    场景窗口->已购买记录 = {{"g_potion", 7}};
    EXPECT_EQ(L存档.收集游戏数据()["仙坊购买记录"], 场景窗口->已购买记录);

    ASSERT_TRUE(L存档.保存游戏());
    // Emptying the record first proves that the 7 comes back from the save; the same window
    // rereads it on the load signal, without being rebuilt.
    场景窗口->已购买记录 = 空字典();
    L存档.读档成功();
    EXPECT_EQ(场景窗口->已购买记录, (字典{{"g_potion", 7}}));
}
