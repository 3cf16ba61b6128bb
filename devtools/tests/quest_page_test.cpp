// The quest editor on a temporary quest file: the deferred list, loading, a save that keeps what the
// form does not show, the question before a new quest takes an existing ID, the reward text,
// deleting after confirmation, and failed reads and writes.
#include "devtools/quest_page.h"

#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include "core/confirm_dialog.h"
#include "core/testing/toast_probe.h"
#include "devtools/data_file_writer.h"
#include "devtools/gm_panel.h"
#include "devtools/tests/quest_page_fixture.h"
#include "engine/log.h"
#include "engine/testing/test_world.h"

namespace fs = std::filesystem;

namespace {
// Equal as JSON whatever the order of the keys.
std::string 规范(const 字典& d) {
    return 数据文件::格式化JSON(d);
}
}  // namespace

TEST_F(任务管理页测试, 列表延迟填充并加载到表单) {
    auto* 面板 = 场景树.根节点().创建子节点<LGM面板>(数据根);
    auto* 面板页 = 面板->任务页();
    ASSERT_NE(面板页, nullptr);
    EXPECT_TRUE(面板页->_任务_列表.empty());
    场景树.推进(0.016);
    EXPECT_EQ(面板页->_任务_列表, (std::vector<std::string>{"main_002 - 再战兔天师", "main_001 - 兔天师之祸",
                                                            "side_采药 - 采药"}));
    面板->_on主标签页切换(5);
    EXPECT_TRUE(面板页->可见());

    选中("main_001");
    EXPECT_EQ(页->_任务_当前选中ID, "main_001");
    EXPECT_TRUE(页->ID只读);
    const auto& f = 页->字段;
    EXPECT_EQ(f.ID, "main_001");
    EXPECT_EQ(f.NPC接取, "npc老马猴");
    EXPECT_EQ(f.等级要求, 3);
    EXPECT_EQ(f.奖励金币, 150);  // shown as it is, not stepped to 200
    EXPECT_EQ(f.奖励灵石, 55);
    EXPECT_EQ(f.奖励物品, "[\n\t{\n\t\t\"模板\": \"回春丹\",\n\t\t\"数量\": 5\n\t}\n]");

    选中("side_采药");  // sparse and out of range: defaults, clamps, and the unlisted type and goal kept
    EXPECT_EQ(f.类型, "event");
    EXPECT_EQ(f.目标类型, "gather");
    EXPECT_EQ(f.目标数量, 9999);
    EXPECT_EQ(f.奖励灵石, 0);
    EXPECT_EQ(f.等级要求, 1);
    EXPECT_EQ(f.NPC接取, "");
    EXPECT_EQ(f.奖励物品, "[]");

    选中("main_002");
    EXPECT_EQ(f.目标类型, "challenge");
    EXPECT_EQ(任务管理页::选项索引(任务管理页::目标类型表, "challenge"), 5);
    EXPECT_STREQ(任务管理页::目标类型表[5].标签, "挑战");

    页->_on_任务列表选中(3);
    页->_on_任务列表选中(-1);
    EXPECT_EQ(页->_任务_当前选中ID, "main_002");
}

TEST_F(任务管理页测试, 原样保存保留表单以外的一切) {
    for (const char* ID : {"main_001", "main_002", "side_采药"}) {
        选中(ID);
        页->_on_应用任务修改_pressed();
        EXPECT_TRUE(测试提示::有("✅ 任务已保存", 1)) << ID;
        EXPECT_TRUE(日志::含有(std::string("[GM] ✅ 任务已保存到JSON: ") + ID));
    }
    // Every key of the three quests is as it was, except where the form clamps a value or holds
    // the same value under the keys it always writes.
    字典 期望 = 原文件;
    期望["side_采药"].update({{"目标数量", 9999},
                              {"奖励灵石", 0},
                              {"前置任务", ""},
                              {"NPC接取", ""},
                              {"NPC提交", ""},
                              {"等级要求", 1},
                              {"目标ID", ""},
                              {"奖励金币", 0},
                              {"奖励修为", 0},
                              {"奖励物品", 空数组()}});
    期望["main_002"].update({{"NPC接取", ""},
                             {"NPC提交", ""},
                             {"等级要求", 1},
                             {"奖励金币", 0},
                             {"奖励灵石", 0},
                             {"奖励修为", 1000},
                             {"奖励物品", 空数组()}});
    EXPECT_EQ(规范(文件内容()), 规范(期望));
    EXPECT_EQ(文件文本(), 数据文件::格式化JSON(文件内容()));  // tabs and sorted keys

    // L任务 has read the file again: the list now in ID order.
    EXPECT_EQ(页->_任务_列表, (std::vector<std::string>{"main_001 - 兔天师之祸", "main_002 - 再战兔天师",
                                                        "side_采药 - 采药"}));
    选中("main_001");
    页->字段.名称 = "兔天师之乱";
    页->_on_应用任务修改_pressed();
    EXPECT_EQ(L任务.任务定义["main_001"]["名称"], "兔天师之乱");
    EXPECT_EQ(L任务.任务定义["main_001"]["奖励灵宠"], "小白猿");
    EXPECT_EQ(页->_任务_列表[0], "main_001 - 兔天师之乱");
}

TEST_F(任务管理页测试, 新任务占用已有ID时先问) {
    const std::string 之前 = 文件文本();
    页->_on_新建任务_pressed();
    EXPECT_FALSE(页->ID只读);
    EXPECT_EQ(页->字段.目标类型, "kill");
    页->字段.ID = " main_001 ";
    页->字段.名称 = "新兔天师";
    页->字段.描述 = "新的";
    页->_on_应用任务修改_pressed();
    ASSERT_NE(页->确认弹窗, nullptr);
    EXPECT_TRUE(页->确认弹窗->可见());
    EXPECT_NE(页->确认弹窗->描述文本.find("main_001"), std::string::npos);
    页->确认弹窗->_on_取消按钮_pressed();
    EXPECT_EQ(文件文本(), 之前);
    EXPECT_FALSE(页->ID只读);
    EXPECT_FALSE(测试提示::有("✅ 任务已保存"));

    页->_on_应用任务修改_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    // Replaced whole: nothing of the old quest rides along with the new one.
    const 字典 写入 = 文件内容()["main_001"];
    EXPECT_EQ(写入["名称"], "新兔天师");
    EXPECT_FALSE(写入.contains("奖励灵宠"));
    EXPECT_EQ(写入.size(), 14u);
    EXPECT_TRUE(页->ID只读);
    EXPECT_EQ(页->字段.ID, "main_001");
    EXPECT_EQ(页->_任务_当前选中ID, "main_001");

    // A free ID asks nothing.
    页->_on_新建任务_pressed();
    页->字段.ID = "main_003";
    页->字段.名称 = 页->字段.描述 = "三";
    页->字段.目标类型 = "challenge";
    页->字段.奖励金币 = 150;
    页->_on_应用任务修改_pressed();
    EXPECT_FALSE(页->确认弹窗->可见());
    EXPECT_EQ(文件内容()["main_003"]["目标类型"], "challenge");
    EXPECT_EQ(文件内容()["main_003"]["奖励金币"], 150);
    EXPECT_EQ(L任务.任务定义.size(), 4u);
}

TEST_F(任务管理页测试, 奖励物品的检查) {
    struct 例 {
        const char* 文本;
        const char* 错误;  // "" when accepted
    };
    for (auto [文本, 错误] : std::vector<例>{
             {"", ""},
             {" \n [] \t", ""},
             {R"([{"模板": "回春丹", "数量": 2, "绑定": true}])", ""},
             {"{}", "❌ 奖励物品格式错误：必须是数组"},
             {R"("回春丹")", "❌ 奖励物品格式错误：必须是数组"},
             {"[{", "❌ 奖励物品JSON解析失败: "},
             {"[5]", "❌ 奖励物品第1项必须是对象"},
             {R"([{"模板": "回春丹", "数量": 1}, {"模板": " ", "数量": 1}])", "❌ 奖励物品第2项缺少\"模板\""},
             {R"([{"数量": 1}])", "❌ 奖励物品第1项缺少\"模板\""},
             {R"([{"模板": "回春丹", "数量": 0}])", "❌ 奖励物品第1项（回春丹）的\"数量\"必须是不小于1的整数"},
             {R"([{"模板": "回春丹", "数量": 2.5}])",
              "❌ 奖励物品第1项（回春丹）的\"数量\"必须是不小于1的整数"},
             {R"([{"模板": "回春丹", "数量": "3"}])",
              "❌ 奖励物品第1项（回春丹）的\"数量\"必须是不小于1的整数"},
             {R"([{"模板": "回春丹"}])", "❌ 奖励物品第1项（回春丹）的\"数量\"必须是不小于1的整数"},
         }) {
        const auto r = 任务管理页::解析奖励物品(文本);
        EXPECT_EQ(r.错误.substr(0, std::string(错误).size()), 错误) << 文本;
        EXPECT_EQ(r.错误.empty(), std::string(错误).empty()) << 文本 << " → " << r.错误;
    }
    EXPECT_EQ(任务管理页::解析奖励物品(R"([{"模板": "回春丹", "数量": 2, "绑定": true}])").物品,
              (数组{{{"模板", "回春丹"}, {"数量", 2}, {"绑定", true}}}));

    // A refusal writes nothing and shows in the failure style; blanks around [] write an empty list.
    选中("main_001");
    const std::string 之前 = 文件文本();
    页->字段.奖励物品 = "{}";
    页->_on_应用任务修改_pressed();
    EXPECT_TRUE(测试提示::有("❌ 奖励物品格式错误：必须是数组", 2));
    EXPECT_EQ(文件文本(), 之前);
    页->字段.奖励物品 = "  []\n";
    页->_on_应用任务修改_pressed();
    EXPECT_EQ(文件内容()["main_001"]["奖励物品"], 空数组());

    // A quest the quest service would skip is not written either: it would vanish from the list.
    const std::string 已存 = 文件文本();
    页->字段.名称 = "";
    页->_on_应用任务修改_pressed();
    EXPECT_TRUE(测试提示::有("❌ 任务无法保存: 缺少名称", 2));
    EXPECT_EQ(文件文本(), 已存);
}

TEST_F(任务管理页测试, 删除先确认之后ID为空且只读) {
    页->_on_删除任务_pressed();
    EXPECT_TRUE(测试提示::有("❌ 请先选择一个任务", 2));
    EXPECT_EQ(页->确认弹窗, nullptr);

    选中("main_002");
    const std::string 之前 = 文件文本();
    页->_on_删除任务_pressed();
    ASSERT_NE(页->确认弹窗, nullptr);
    EXPECT_EQ(页->确认弹窗->描述文本, "确定要删除任务 'main_002' 吗？\n此操作将直接修改配置文件！");
    页->确认弹窗->_on_取消按钮_pressed();
    EXPECT_EQ(文件文本(), 之前);

    页->_on_删除任务_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_FALSE(文件内容().contains("main_002"));
    EXPECT_FALSE(L任务.任务定义.contains("main_002"));
    EXPECT_TRUE(测试提示::有("✅ 任务已删除", 1));
    EXPECT_TRUE(日志::含有("[GM] ✅ 任务已从JSON删除: main_002"));
    EXPECT_EQ(页->_任务_列表.size(), 2u);
    EXPECT_EQ(页->字段.ID, "");
    EXPECT_EQ(页->字段.名称, "");
    EXPECT_EQ(页->字段.目标类型, "challenge");  // the rest of the form stays
    EXPECT_TRUE(页->ID只读);
    EXPECT_EQ(页->_任务_当前选中ID, "");
    页->_on_应用任务修改_pressed();
    EXPECT_TRUE(测试提示::有("❌ 任务ID不能为空", 2));

    // The file lost the quest behind the editor's back.
    选中("main_001");
    auto 少一个 = 文件内容();
    少一个.erase("main_001");
    写任务文件(少一个);
    页->_on_删除任务_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_TRUE(测试提示::有("❌ 删除失败", 2));
    EXPECT_TRUE(L任务.任务定义.contains("main_001"));
}

TEST_F(任务管理页测试, 文件读写失败时说明且旧文件不变) {
    选中("main_001");
    页->字段.奖励金币 = 777;
    const std::string 之前 = 文件文本();
    {
        文件大小限额 限额(16);
        页->_on_应用任务修改_pressed();
    }
    EXPECT_TRUE(测试提示::有("❌ 保存失败", 2));
    EXPECT_TRUE(日志::含有("[GM] ❌ 任务配置写入失败"));
    EXPECT_EQ(文件文本(), 之前);
    EXPECT_TRUE(残留临时文件(任务文件.parent_path()).empty());
    {
        文件大小限额 限额(16);
        页->_on_删除任务_pressed();
        页->确认弹窗->_on_确定按钮_pressed();
    }
    EXPECT_TRUE(测试提示::有("❌ 删除失败", 2));
    EXPECT_EQ(文件文本(), 之前);

    推进秒(10);  // the toasts so far have gone
    struct 例 {
        std::string 内容;  // "" removes the file
        const char* 日志;
    };
    for (auto& [内容, 日志行] : std::vector<例>{{"{坏", "[GM] ❌ JSON解析失败"},
                                                {"[1, 2]", "[GM] ❌ 任务配置格式错误"},
                                                {"", "[GM] ❌ 任务配置文件不存在"}}) {
        if (内容.empty())
            fs::remove(任务文件);
        else
            ASSERT_EQ(路径::原子写入(任务文件, 内容), 0);
        日志::清空捕获();
        选中("main_001");
        页->_on_应用任务修改_pressed();
        EXPECT_TRUE(日志::含有(日志行)) << 日志行;
        页->_on_新建任务_pressed();  // the new-quest path reads the file first
        页->字段.ID = "新";
        页->字段.名称 = "新任务";
        页->字段.描述 = "试一试";
        页->_on_应用任务修改_pressed();
        EXPECT_EQ(测试提示::次数("❌ 保存失败", 2), 2) << 日志行;
        EXPECT_EQ(路径::读取文件(任务文件).value_or(""), 内容);
        推进秒(10);
    }
}

#endif
