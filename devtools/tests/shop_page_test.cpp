// The shop editor on a temporary shop file, with the shop window in its place in the main scene:
// the list and the form, writing back without losing keys, unique IDs, renames that keep their
// purchase records, values the form cannot hold, deleting after asking, copying and failed writes.
#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include <fstream>

#include "core/confirm_dialog.h"
#include "core/testing/toast_probe.h"
#include "devtools/shop_page.h"
#include "devtools/tests/gm_fixture.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "town/shop_window.h"

namespace {
const 字典 商店文件 = {
    {"金币商品",
     {{{"ID", "g_potion"},
       {"名称", "回血丹"},
       {"物品模板", "回血丹"},
       {"售价", 5000},
       {"排序", 2},
       {"描述", "恢复生命"},
       {"已解锁", false},
       {"物品实例数据", {{"品质", 3}, {"强化", 0.5}}},
       {"旧键", "保留"}},
      {{"ID", "g_once"}, {"名称", "保护符"}, {"售价", 35000}, {"一次性", true}, {"购买条件", {{"等级", 10}}}},
      {{"ID", "g_big"}, {"名称", "大包"}, {"售价", 1e12}, {"库存", 20000}, {"货币类型", "钻石"}},
      "不是对象"}},
    {"灵石商品",
     {{{"ID", "s_stone"}, {"名称", "修为丹"}, {"货币类型", "灵石"}, {"售价", 50}, {"每日限购", true}}}},
    {"灵韵结晶商品", {{{"ID", "c_book"}, {"名称", "宝录"}, {"货币类型", "灵韵结晶"}, {"售价", 20}}}},
};
}  // namespace

class 商店管理页测试 : public GM测试 {
  protected:
    void SetUp() override {
        GM测试::SetUp();
        写模板(仙坊文件::相对路径, 商店文件);
        页 = 场景树.根节点().创建子节点<商店管理页>(数据根);
        auto w = std::make_unique<仙坊窗口>();
        w->配置路径 = 页->配置文件();
        auto* UI层 = 场景树.根节点().创建子节点<控件>("游戏场景")->创建子节点<控件>("UI层");
        窗口 = static_cast<仙坊窗口*>(UI层->添加子节点(std::move(w)));
        页->_刷新商店商品列表();
    }
    字典 读() const { return 记录::解析JSON(*路径::读取文件(页->配置文件())); }
    void 选中(const std::string& id) {
        for (std::size_t i = 0; i < 页->_商店_商品列表.size(); ++i)
            if (记录::取文本(页->_商店_商品列表[i].商品, "ID") == id)
                return 页->_on_商店列表项选中(static_cast<int>(i));
        FAIL() << id;
    }
    static bool 有提示(const std::string& 文本, int 样式) { return 测试提示::有(文本, 样式); }
    // Records compared whatever the order of their keys.
    static std::string 规范(const 字典& d) { return 数据文件::格式化JSON(d); }

    商店管理页* 页 = nullptr;
    仙坊窗口* 窗口 = nullptr;
};

TEST_F(商店管理页测试, 列表行与选中填表) {
    std::vector<std::string> 行;
    for (auto& r : 页->_商店_商品列表) 行.push_back(r.文本);
    EXPECT_EQ(行, (std::vector<std::string>{"g_potion | 回血丹 | 5000", "g_once | 保护符 | 35000 (一次)",
                                            "g_big | 大包 | 1000000000000", "|  | 0"}));
    页->_on_商店列表项选中(3);  // not a product: ignored
    EXPECT_EQ(页->_商店_当前选中ID, "");

    页->_on_商店分类变化(1);
    选中("s_stone");
    EXPECT_EQ(页->_商店_当前选中分类, 1);
    EXPECT_EQ(页->字段.货币类型, 1);
    EXPECT_TRUE(页->字段.每日限购);
    页->_on_商店分类变化(0);
    选中("g_once");
    const auto& f = 页->字段;
    EXPECT_EQ(f.ID, "g_once");
    EXPECT_EQ(f.排序, 999);  // the shop's own default for a product without one
    EXPECT_EQ(f.库存, -1);
    EXPECT_EQ(f.货币类型, 0);
    EXPECT_TRUE(f.一次性);
    EXPECT_EQ(f.需要等级, 10);
    EXPECT_TRUE(页->越界警告.empty());

    页->_清空商品编辑区();
    EXPECT_EQ(f.排序, 99);
    EXPECT_EQ(f.ID, "");
    页->_on_商店新增按钮_pressed();  // the fake clock stands at 2026-01-01T00:00:00Z
    EXPECT_EQ(f.ID, "shop_1767225600000");
    EXPECT_EQ(页->_商店_当前选中ID, f.ID);
    EXPECT_EQ(f.售价, 100);
    EXPECT_EQ(f.排序, 99);
}

TEST_F(商店管理页测试, 原样应用不动别的商品且保留未编辑的键) {
    const 字典 之前 = 读();
    选中("g_potion");
    ASSERT_TRUE(页->_on_商店应用修改按钮_pressed());
    EXPECT_TRUE(有提示("✅ 商品已保存！", 1));
    字典 之后 = 读();
    EXPECT_EQ(规范(之后["金币商品"][0]), 规范({{"ID", "g_potion"},
                                               {"名称", "回血丹"},
                                               {"物品模板", "回血丹"},
                                               {"货币类型", "金币"},
                                               {"售价", 5000},
                                               {"库存", -1},
                                               {"排序", 2},
                                               {"描述", "恢复生命"},
                                               {"已解锁", false},
                                               {"物品实例数据", {{"品质", 3}, {"强化", 0.5}}},
                                               {"旧键", "保留"}}));
    之后["金币商品"][0] = 之前["金币商品"][0];
    EXPECT_EQ(之后, 之前);
    // Tabs and sorted keys throughout: the text is exactly the data writer's.
    const std::string 文本 = *路径::读取文件(页->配置文件());
    EXPECT_EQ(文本, 数据文件::格式化JSON(读()));
    EXPECT_LT(文本.find("\"灵石商品\""), 文本.find("\"金币商品\""));
}

TEST_F(商店管理页测试, 可选键随表单) {
    选中("g_once");
    页->字段.一次性 = false;
    页->字段.每日限购 = true;
    页->字段.需要等级 = 0;
    ASSERT_TRUE(页->_on_商店应用修改按钮_pressed());
    auto 商品 = 读()["金币商品"][1];
    EXPECT_FALSE(商品.contains("一次性"));
    EXPECT_FALSE(商品.contains("购买条件"));
    EXPECT_EQ(商品["每日限购"], true);

    页->字段.需要图鉴等级 = 5;
    ASSERT_TRUE(页->_on_商店应用修改按钮_pressed());
    EXPECT_EQ(读()["金币商品"][1]["购买条件"], (字典{{"图鉴等级", 5}}));
}

TEST_F(商店管理页测试, 未选中时追加且切换分类丢掉选中) {
    页->字段.ID = " g_new ";
    页->字段.名称 = "新品";
    ASSERT_TRUE(页->_on_商店应用修改按钮_pressed());
    EXPECT_EQ(读()["金币商品"].back()["ID"], "g_new");
    EXPECT_EQ(页->_商店_当前选中ID, "g_new");

    选中("g_potion");
    页->_on_商店分类变化(3);  // a tab the file does not have yet
    EXPECT_EQ(页->_商店_当前选中ID, "");
    EXPECT_EQ(页->字段.ID, "g_potion");  // the form stays
    页->字段.ID = "y_potion";
    ASSERT_TRUE(页->_on_商店应用修改按钮_pressed());
    ASSERT_EQ(读()["妖魂玉商品"].size(), 1u);
    EXPECT_EQ(读()["妖魂玉商品"][0]["ID"], "y_potion");
    EXPECT_EQ(读()["金币商品"][0]["ID"], "g_potion");
}

TEST_F(商店管理页测试, ID在整个文件里唯一) {
    struct 例 {
        const char* 选中;
        int 分类;
        const char* 新ID;
        bool 复制;
    };
    for (auto [选, 分类, 新ID, 复制] :
         std::vector<例>{{"g_potion", 0, "g_once", false},      // rename onto a product of the same tab
                         {"g_potion", 0, "s_stone", false},     // ... or of another tab
                         {"g_potion", 0, "c_book", true},       // copy onto another tab's product
                         {"g_potion", 0, "g_potion", true},     // copy onto the product itself
                         {"s_stone", 1, "g_potion", false}}) {  // tab switched after the pick: an append
        const 字典 之前 = 读();
        页->_on_商店分类变化(分类);
        选中(选);
        if (分类 != 0) 页->_on_商店分类变化(0);
        页->字段.ID = 新ID;
        EXPECT_FALSE(复制 ? 页->_on_商店另存为按钮_pressed() : 页->_on_商店应用修改按钮_pressed()) << 新ID;
        EXPECT_TRUE(有提示(格式(" 该ID已存在：%s", 新ID), 2)) << 新ID;
        EXPECT_EQ(读(), 之前) << 新ID;
    }
}

TEST_F(商店管理页测试, 改名带走购买记录) {
    const std::string 今日 = 仙坊窗口::今日日期();
    窗口->已购买记录 = {{"g_potion", 3}, {"g_once", 1}};
    窗口->每日购买记录 = {{今日, {{"g_potion", 2}}}};
    选中("g_potion");
    页->字段.ID = "g_potion2";
    ASSERT_TRUE(页->_on_商店应用修改按钮_pressed());
    EXPECT_EQ(窗口->已购买记录, (字典{{"g_once", 1}, {"g_potion2", 3}}));
    EXPECT_EQ(窗口->每日购买记录, (字典{{今日, {{"g_potion2", 2}}}}));
    EXPECT_EQ(页->_商店_当前选中ID, "g_potion2");
    EXPECT_NE(窗口->查找商品("g_potion2"), nullptr);  // the shop has reloaded
    EXPECT_EQ(窗口->查找商品("g_potion"), nullptr);
}

TEST_F(商店管理页测试, 超出范围的值先警告再问) {
    选中("g_big");
    EXPECT_EQ(页->字段.库存, 9999);
    EXPECT_EQ(页->字段.售价, 1'000'000'000);
    ASSERT_EQ(页->越界警告.size(), 3u);  // the currency too: the choice keeps what it showed
    EXPECT_TRUE(有提示(
        "⚠️ 数值超出编辑范围：货币类型 \"钻石\" → 金币，售价 1000000000000.0 → "
        "1000000000，库存 "
        "20000 → 9999",
        2));
    const 字典 之前 = 读();
    EXPECT_FALSE(页->_on_商店应用修改按钮_pressed());
    ASSERT_NE(页->确认对话框, nullptr);
    EXPECT_TRUE(页->确认对话框->可见());
    页->确认对话框->_on_取消按钮_pressed();
    EXPECT_EQ(读(), 之前);

    // A field set by hand is no longer a clamp: only the others are asked about.
    页->字段.库存 = 50;
    EXPECT_EQ(页->将被夹取的值().size(), 2u);
    页->_on_商店应用修改按钮_pressed();
    页->确认对话框->_on_确定按钮_pressed();
    const auto 商品 = 读()["金币商品"][2];
    EXPECT_EQ(商品["库存"], 50);
    EXPECT_EQ(商品["售价"], 1'000'000'000);
    EXPECT_TRUE(页->越界警告.empty());
    EXPECT_TRUE(有提示("✅ 商品已保存！", 1));
}

TEST_F(商店管理页测试, 删除先确认) {
    页->_on_商店删除按钮_pressed();
    EXPECT_TRUE(有提示("请先选择要删除的商品！", 2));
    EXPECT_EQ(页->确认对话框, nullptr);

    选中("g_potion");
    页->_on_商店删除按钮_pressed();
    页->确认对话框->_on_取消按钮_pressed();
    EXPECT_TRUE(日志::含有("[GM] ❌ 用户取消删除"));
    EXPECT_EQ(读()["金币商品"].size(), 4u);

    页->_on_商店删除按钮_pressed();
    页->确认对话框->_on_确定按钮_pressed();
    EXPECT_TRUE(有提示("✅ 已成功删除商品！", 1));
    EXPECT_TRUE(日志::含有("[GM]   删除了 1 个项目，剩余 2 个"));  // the entry that is no product goes too
    EXPECT_EQ(读()["金币商品"].size(), 2u);
    EXPECT_EQ(页->_商店_当前选中ID, "");
    EXPECT_EQ(页->字段.排序, 99);
    EXPECT_EQ(窗口->查找商品("g_potion"), nullptr);

    // Gone from the file meanwhile: nothing is written.
    选中("g_once");
    数据文件::写入JSON(页->配置文件(), 字典{{"金币商品", 空数组()}});
    页->_on_商店删除按钮_pressed();
    页->确认对话框->_on_确定按钮_pressed();
    EXPECT_TRUE(有提示("未找到要删除的商品！ID: g_once", 2));
}

TEST_F(商店管理页测试, 复制为新商品) {
    选中("g_potion");
    页->字段.名称 = " ";
    页->字段.ID = "g_copy";
    EXPECT_FALSE(页->_on_商店另存为按钮_pressed());
    EXPECT_TRUE(有提示("请先填写新商品的名称！", 2));
    页->字段.名称 = "回血丹二";
    ASSERT_TRUE(页->_on_商店另存为按钮_pressed());
    EXPECT_TRUE(有提示("✅ 已成功创建新商品：g_copy", 1));
    const auto 金币 = 读()["金币商品"];
    EXPECT_EQ(规范(金币[0]), 规范(商店文件["金币商品"][0]));  // the original is untouched
    EXPECT_EQ(金币.back()["名称"], "回血丹二");
    EXPECT_EQ(页->_商店_当前选中ID, "g_copy");
    ASSERT_GE(页->高亮行, 0);
    EXPECT_EQ(记录::取文本(页->_商店_商品列表[static_cast<std::size_t>(页->高亮行)].商品, "ID"), "g_copy");
    EXPECT_NE(窗口->查找商品("g_copy"), nullptr);
    EXPECT_FALSE(页->_on_商店另存为按钮_pressed());
    EXPECT_TRUE(有提示(" 该ID已存在：g_copy", 2));
}

TEST_F(商店管理页测试, 写入失败要告诉开发者) {
    窗口->已购买记录 = {{"g_potion", 3}};
    const 字典 之前 = 读();
    选中("g_potion");
    页->字段.ID = "g_renamed";
    {
        文件大小限额 限额(16);
        EXPECT_FALSE(页->_on_商店应用修改按钮_pressed());
    }
    EXPECT_TRUE(日志::含有("[GM] 无法保存商店配置文件"));
    EXPECT_TRUE(有提示("❌ 商店配置文件保存失败！", 2));
    EXPECT_FALSE(测试提示::有("✅ 商品已保存！"));
    EXPECT_EQ(页->_商店_当前选中ID, "g_potion");
    EXPECT_EQ(窗口->已购买记录, (字典{{"g_potion", 3}}));
    EXPECT_EQ(读(), 之前);
}

TEST_F(商店管理页测试, 读不出的文件什么也不写) {
    选中("g_potion");
    { std::ofstream(页->配置文件()) << "{坏"; }
    页->_on_商店删除按钮_pressed();
    页->确认对话框->_on_确定按钮_pressed();  // the file went bad while the product was picked

    页->字段.ID = "";
    EXPECT_FALSE(页->_on_商店应用修改按钮_pressed());
    EXPECT_TRUE(有提示("商品ID不能为空！", 2));

    { std::ofstream(页->配置文件()) << "{坏"; }
    页->_on_商店刷新按钮_pressed();
    EXPECT_TRUE(页->_商店_商品列表.empty());
    EXPECT_TRUE(日志::含有("[GM] JSON解析失败: [json.exception.parse_error"));
    EXPECT_TRUE(日志::含有("[GM] 无法加载商店配置文件"));
    页->字段.ID = "g_x";
    页->字段.名称 = "x";
    EXPECT_FALSE(页->_on_商店应用修改按钮_pressed());
    EXPECT_FALSE(页->_on_商店另存为按钮_pressed());
    EXPECT_EQ(测试提示::次数("无法加载配置数据！", 2), 3);
    EXPECT_EQ(*路径::读取文件(页->配置文件()), "{坏");

    // An empty object is an empty shop, not a broken file.
    日志::清空捕获();
    { std::ofstream(页->配置文件()) << "{}"; }
    页->_on_商店刷新按钮_pressed();
    EXPECT_TRUE(页->_商店_商品列表.empty());
    EXPECT_FALSE(日志::含有("[GM] 无法加载商店配置文件"));
    EXPECT_TRUE(页->_on_商店应用修改按钮_pressed());
    EXPECT_NE(路径::读取文件(页->配置文件())->find("g_x"), std::string::npos);
}

#endif
