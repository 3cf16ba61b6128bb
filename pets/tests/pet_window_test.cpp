// The pet window: the sorted list and the detail, deployment, releases and transmutation checked
// whole, the automatic release menu, renaming, and the pet items acting on the selection.
#include <limits>

#include "character/consumables.h"
#include "core/seeded_random.h"
#include "core/window_manager.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/item_cell.h"
#include "pets/tests/pet_window_fixture.h"

// Exercises the pet window by setting its selection or input, calling the button handlers and
// reading back its texts, while the pets and the bag are checked in their own services. Releases
// and transmutation take two steps, a press that opens the dialog and an answer that acts; several
// tests change the pet or the bag between the two to show that the answer checks again. Toasts
// stay on screen within a test, so each awaited text differs from the earlier ones. Later tests
// use pet items directly and through the bag window, both acting on the selected pet.
TEST_F(灵宠窗口测试, 无灵宠时的列表与详情) {
    窗口->刷新窗口();
    EXPECT_TRUE(窗口->列表.empty());
    EXPECT_EQ(窗口->数量标签, "灵宠数量:0/100");
    EXPECT_EQ(窗口->信息文本, "暂无灵宠");
    EXPECT_FALSE(窗口->出战按钮可用);
    EXPECT_FALSE(窗口->放生按钮可用);
    EXPECT_FALSE(窗口->确认改名可用);
}

TEST_F(灵宠窗口测试, 列表按状态改名品级等级排序) {
    // For a range of 800 to 1200 these aptitudes give the grades the names tell: 1320, a tenth
    // above the maximum, is 圣, 1200 is 仙, 1000 is 妖, 900 is 灵 and 800 is 凡.
    auto 圣 = 宠("狐", 1320), 凡 = 宠("狼", 800), 名凡 = 宠("熊", 800), 仙 = 宠("狐", 1200),
         妖 = 宠("狐", 1000);
    auto 灵低 = 宠("狐", 900), 灵高 = 宠("狐", 900), 出战凡 = 宠("狼", 800);
    P(灵高)["等级"] = 5;
    L灵宠.修改灵宠名称(名凡, "小熊");
    L灵宠.设置出战状态(出战凡, true);
    窗口->刷新灵宠列表();
    std::vector<std::string> ids;
    for (auto& e : 窗口->列表) ids.push_back(e.灵宠ID);
    // Deployment and a given name outrank the grade, so two 凡 pets lead the 圣 one. Level decides
    // only between the two 灵 pets, 5 before 1.
    EXPECT_EQ(ids, (std::vector<std::string>{出战凡, 名凡, 圣, 仙, 妖, 灵高, 灵低, 凡}));
    EXPECT_EQ(窗口->列表[0].文本, "狼 Lv.1 (出战)");
    EXPECT_EQ(窗口->列表[2].颜色, "#FF4444");
    EXPECT_EQ(窗口->当前选中灵宠ID, 圣);  // the first pet listed when nothing was selected
    EXPECT_TRUE(窗口->列表[2].选中);
}

TEST_F(灵宠窗口测试, 详情显示强化加成与技能格子) {
    auto a = 宠("狐", 1020, {"利爪", "疾风", "铁壁", "神力", "雷击", "守护", "x"});
    P(a)["强化等级"] = 2;
    P(a)["品级"] = "妖";
    窗口->选择灵宠(a);
    const auto& t = 窗口->信息文本;
    EXPECT_EQ(t.substr(0, t.find('\n')), "品级：[color=#42A5F5]妖[/color]+2");
    // The stored 1020 already contains the strengthening: level 2 accounts for 20, and the text
    // splits it into 1000 and +20.
    EXPECT_NE(t.find("攻击资质：1000 [color=#4CAF50](+20)[/color]"), std::string::npos);
    // 疾风 adds 0.5 to the speed, which divides the base interval: 3.0 / 1.5 = 2.00.
    EXPECT_NE(t.find("攻速：2.00秒"), std::string::npos);
    EXPECT_NE(t.find("暴击率：5.0%"), std::string::npos);
    ASSERT_EQ(窗口->技能格子.size(), 12u);
    // Colour goes by place, not by skill: place 4 is still innate, place 5 is learnt. Seven skills
    // leave place 7 as the first empty one.
    EXPECT_EQ(窗口->技能格子[4]->背景色, 灵宠技能格子::天生色);
    EXPECT_EQ(窗口->技能格子[5]->背景色, 灵宠技能格子::习得色);
    EXPECT_EQ(窗口->技能格子[7]->背景色, 灵宠技能格子::空色);
    EXPECT_EQ(窗口->技能格子[2]->提示文本(), "[color=#FFD700]铁壁[/color]\n类型：特殊");
    EXPECT_EQ(窗口->技能格子[4]->提示文本(), "[color=#FFD700]雷击[/color]\n类型：主动\n法力消耗：10");
    EXPECT_EQ(窗口->技能格子[6]->提示文本(), "");  // unknown skill
}

TEST_F(灵宠窗口测试, 出战与休息) {
    auto a = 宠("狐"), b = 宠("狼"), c = 宠("熊"), d = 宠("狐");
    窗口->选择灵宠(a);
    窗口->_on_出战按钮_pressed();
    EXPECT_EQ(窗口->出战按钮文本, "休息");
    窗口->选择灵宠(b);
    窗口->_on_出战按钮_pressed();
    窗口->选择灵宠(c);
    窗口->_on_出战按钮_pressed();
    EXPECT_TRUE(有提示("最多只能同时出战2个灵宠"));
    // Two pets are already out, yet d is refused for exploring: that check comes before the limit.
    P(d)["状态"] = "探索";
    窗口->选择灵宠(d);
    窗口->_on_出战按钮_pressed();
    EXPECT_TRUE(有提示("探索中的灵宠无法出战"));
    窗口->选择灵宠(a);
    窗口->_on_出战按钮_pressed();
    EXPECT_EQ(L灵宠.出战灵宠, std::vector<std::string>{b});
}

TEST_F(灵宠窗口测试, 放生在确认时重新检查) {
    auto a = 宠("狐", 1320);
    窗口->选择灵宠(a);
    窗口->_on_放生按钮_pressed();
    L灵宠.修改灵宠名称(a, "留下");  // renamed while the dialog was open
    回答(true);
    EXPECT_TRUE(有提示("已改名的灵宠已被锁定，无法放生"));
    EXPECT_NE(L灵宠.查找灵宠(a), nullptr);

    // Clearing the name lifts the lock, so the next refusal can come only from the bag.
    P(a)["自定义名称"] = "";
    窗口->_on_放生按钮_pressed();
    // The bag fills up after the dialog opened, so the space must be checked again on the answer.
    填满背包();
    回答(true);
    EXPECT_TRUE(有提示("背包已满，放不下放生所得的妖魂玉"));
    EXPECT_NE(L灵宠.查找灵宠(a), nullptr);

    L背包.物品列表.clear();
    窗口->_on_放生按钮_pressed();
    回答(true);
    EXPECT_EQ(L灵宠.查找灵宠(a), nullptr);
    EXPECT_EQ(L背包.获取物品数量("妖魂玉"), 6);
    EXPECT_TRUE(有提示("灵宠已放生，获得6个妖魂玉", 1));
    EXPECT_TRUE(窗口->当前选中灵宠ID.empty());
}

TEST_F(灵宠窗口测试, 化灵先查背包空位再花丹药删灵宠) {
    auto a = 宠("狐", 1000, {"利爪", "疾风", "守护"});
    窗口->选择灵宠(a);
    窗口->_on_化灵按钮_pressed();
    EXPECT_TRUE(有提示("化灵丹不足，需要1颗化灵丹"));
    L背包.添加物品("化灵丹", 2);
    窗口->_on_化灵按钮_pressed();
    EXPECT_NE(窗口->弹窗()->描述文本.find("（3个技能，66%成功率）"), std::string::npos);  // 1 − 0.7³
    回答(false);

    // One skill: the book comes exactly when the seeded draw of this learning count is below 0.3.
    P(a)["技能列表"] = 数组{"利爪"};
    // The draw depends on the pet's id and its learning count alone, so the test can search for a
    // count with the wanted outcome instead of relying on luck.
    auto 抽 = [&](std::int64_t k) { return 确定性随机数生成器::创建RNG(a, k).随机浮点(); };
    std::int64_t 得书 = 0, 无书 = 0;
    while (抽(得书) >= 0.3) ++得书;
    while (抽(无书) < 0.3) ++无书;
    P(a)["学习次数"] = 得书;
    窗口->_on_化灵按钮_pressed();
    填满背包();
    回答(true);
    EXPECT_TRUE(有提示("背包已满，无法放入技能书，化灵未进行"));
    EXPECT_NE(L灵宠.查找灵宠(a), nullptr);
    // The refusal comes before anything is spent: both pills and the pet are still there.
    EXPECT_EQ(L背包.获取物品数量("化灵丹"), 2);

    // Emptying the bag removes the pills too, so they are added again.
    L背包.物品列表.clear();
    L背包.添加物品("化灵丹", 2);
    窗口->_on_化灵按钮_pressed();
    回答(true);
    EXPECT_EQ(L灵宠.查找灵宠(a), nullptr);
    EXPECT_EQ(L背包.获取物品数量("利爪"), 1);
    EXPECT_EQ(L背包.获取物品数量("化灵丹"), 1);
    EXPECT_TRUE(有提示("化灵成功，灵宠遗留下了一本技能书：利爪"));

    // b has another id and so other draws; the count found for a may not fail here, and the search
    // goes on from it.
    auto b = 宠("狐", 1000, {"疾风"});
    while (确定性随机数生成器::创建RNG(b, 无书).随机浮点() < 0.3) ++无书;
    P(b)["学习次数"] = 无书;
    窗口->选择灵宠(b);
    窗口->_on_化灵按钮_pressed();
    回答(true);
    EXPECT_EQ(L灵宠.查找灵宠(b), nullptr);
    EXPECT_EQ(L背包.获取物品数量("化灵丹"), 0);
    EXPECT_TRUE(有提示("化灵失败，灵宠化作一缕青烟消失在天地间"));
}

TEST_F(灵宠窗口测试, 批量放生与自动放生菜单) {
    auto a = 宠("狐", 800), b = 宠("狼", 800), 名 = 宠("熊", 800), 战 = 宠("狐", 800);
    L灵宠.修改灵宠名称(名, "名");
    L灵宠.设置出战状态(战, true);
    窗口->_on_批量放生按钮_pressed();
    // Four pets are 凡, but the named and the deployed one are left out, both in this count and in
    // the release.
    EXPECT_EQ(窗口->批量放生菜单[0].文本, "放生凡品质 (2只)");
    EXPECT_FALSE(窗口->批量放生菜单[4].可用);
    窗口->_on_批量放生菜单_pressed(4);
    EXPECT_TRUE(有提示("没有可放生的圣品质灵宠"));
    窗口->_on_批量放生菜单_pressed(0);
    回答(true);
    EXPECT_TRUE(有提示("已放生2只凡品质灵宠，获得2个妖魂玉"));
    EXPECT_EQ(L灵宠.灵宠列表.size(), 2u);
    EXPECT_EQ(L灵宠.查找灵宠(a), nullptr);
    EXPECT_EQ(L灵宠.查找灵宠(b), nullptr);

    窗口->_on_自动放生菜单_pressed(4);
    EXPECT_EQ(窗口->自动放生按钮文本, "自动放生:圣");
    EXPECT_EQ(窗口->自动放生菜单[4].文本, "自动放生圣及以下 ✓");
    EXPECT_TRUE(有提示("已开启自动放生：圣及以下品质", 1));
    // 圣 is the highest setting, so the new pet is released on arrival and the list stays at two.
    L灵宠.创建灵宠("狐");
    EXPECT_EQ(L灵宠.灵宠列表.size(), 2u);
    窗口->_on_自动放生菜单_pressed(5);
    EXPECT_EQ(窗口->自动放生按钮文本, "自动放生");
    EXPECT_EQ(窗口->自动放生菜单.back().文本, "关闭自动放生 ✓");
}

TEST_F(灵宠窗口测试, 改名与恢复原名) {
    auto a = 宠("狐");
    L灵宠.设置出战状态(a, true);
    窗口->选择灵宠(a);
    窗口->名称输入 = "一二三四五六";
    窗口->_on_确认改名按钮_pressed();
    EXPECT_TRUE(有提示("名称不能超过5个汉字"));
    // A refused name is not left in the field; the current one is put back.
    EXPECT_EQ(窗口->名称输入, "狐");
    // The spaces around the name are trimmed before it is stored.
    窗口->名称输入 = " 阿狐 ";
    窗口->_on_确认改名按钮_pressed();
    EXPECT_EQ(窗口->列表[0].文本, "阿狐 Lv.1 (出战)");
    窗口->_on_恢复改名按钮_pressed();
    EXPECT_EQ(窗口->名称输入, "狐");
    EXPECT_TRUE(有提示("已恢复原始名称", 1));
    窗口->_on_恢复改名按钮_pressed();
    EXPECT_TRUE(有提示("该灵宠未改过名"));
}

TEST_F(灵宠窗口测试, 一级按钮只在开发版中存在) {
    auto a = 宠("狐");
    窗口->选择灵宠(a);
    窗口->_on_升级按钮_pressed();
    // Without the button the handler does nothing and the pet stays at level 1.
    EXPECT_EQ(P(a)["等级"], 灵宠窗口::有升级按钮 ? 2 : 1);
}

TEST_F(灵宠窗口测试, 灵宠物品作用于窗口选中的灵宠) {
    auto a = 宠("狐", 1000, {});
    L背包.添加物品("利爪", 2);
    // The bag window spends what a use reports as done; here the results are what counts.
    auto r = L消耗品.使用消耗品("利爪");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.描述, "请先打开灵宠窗口");
    窗口->显示窗口();
    窗口->选择灵宠(a);
    r = L消耗品.使用消耗品("利爪");
    EXPECT_TRUE(r.成功);
    EXPECT_EQ(r.描述, "灵宠学习了【利爪】（新增技能格）");
    EXPECT_EQ(窗口->技能格子[0]->技能名, "利爪");
    r = L消耗品.使用消耗品("利爪");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.描述, "已拥有该技能");

    L背包.添加物品("灵犀玉露", 5);
    EXPECT_EQ(L消耗品.批量使用消耗品("灵犀玉露", 5).成功数量, 5);
    std::int64_t 和 = 0;
    for (const char* n : L灵宠类::资质名列表) 和 += P(a)["资质"][n].get<std::int64_t>();
    // The pet starts at 4 × 1000, and each of the five uses adds one point to one aptitude or
    // another: 4005.
    EXPECT_EQ(和, 4005);

    L背包.添加物品("九转灵兽丹", 1);
    r = L消耗品.使用消耗品("九转灵兽丹");
    EXPECT_TRUE(r.成功);  // a failed roll spends the pill too
    EXPECT_EQ(P(a)["强化次数"], 1);
}

TEST_F(灵宠窗口测试, 按钮栏与P键开关灵宠窗口) {
    auto* 栏 = 场景树.根节点().查找<按钮层>("按钮层");
    ASSERT_NE(栏, nullptr);
    EXPECT_FALSE(窗口->可见());
    栏->_on_灵宠按钮_pressed();
    EXPECT_TRUE(窗口->可见());
    EXPECT_NE(显示中的灵宠窗口(), nullptr);
    栏->处理按键(按键::P, false);
    EXPECT_FALSE(窗口->可见());
    EXPECT_EQ(显示中的灵宠窗口(), nullptr);
}

TEST_F(灵宠窗口测试, 在背包窗口使用技能书让选中的灵宠学会) {
    auto* 背包 = dynamic_cast<背包窗口*>(场景树.根节点().获取节点("游戏场景/UI层/背包窗口"));
    ASSERT_NE(背包, nullptr);
    auto a = 宠("狐", 1000, {});
    L背包.添加物品("利爪", 2);
    背包->显示();
    背包->刷新显示();
    // The cell is looked up before each use, so no pointer is kept while the bag may redraw its
    // cells.
    auto 书格 = [&]() -> 物品格子* {
        for (auto* c : 背包->背包格子())
            if (c->物品模板 == "利爪") return c;
        return nullptr;
    };
    ASSERT_NE(书格(), nullptr);
    背包->_on_格子_菜单操作(书格(), "使用");  // the pet window is closed: nothing is learnt or spent
    EXPECT_EQ(L背包.获取物品数量("利爪"), 2);
    窗口->显示窗口();
    窗口->选择灵宠(a);
    背包->_on_格子_菜单操作(书格(), "使用");
    EXPECT_EQ(P(a)["技能列表"], 数组{"利爪"});
    EXPECT_EQ(L背包.获取物品数量("利爪"), 1);
    EXPECT_EQ(窗口->技能格子[0]->技能名, "利爪");
    背包->_on_格子_菜单操作(书格(), "使用");  // already learnt: the book stays
    EXPECT_EQ(L背包.获取物品数量("利爪"), 1);
    // The ceiling is 1320, a tenth above the type's maximum of 1200, which leaves 320 for each of
    // the four aptitudes at 1000.
    EXPECT_EQ(窗口->资质余量(), 4 * 320);
}

TEST_F(灵宠窗口测试, 读入的负数与过大的数不显示为负) {
    // Negative numbers, the smallest 64-bit integer and a double far beyond that range: clamping
    // only small negatives, or casting first, would let a minus sign through.
    const 字典 负{{"攻击资质", -1},
                  {"防御资质", std::numeric_limits<std::int64_t>::min()},
                  {"生命资质", 0},
                  {"法力资质", -1e308}};
    L灵宠.加载数据({{"灵宠列表",
                     {{{"唯一ID", "a"},
                       {"类型", "狐"},
                       {"名称", "狐"},
                       {"等级", -3},
                       {"修为", -5},
                       {"强化等级", std::numeric_limits<std::int64_t>::max()},
                       {"资质", 负}},
                      {{"唯一ID", "b"}, {"类型", "狼"}, {"名称", "狼"}, {"等级", 1e308}, {"资质", 负}}}}});
    for (const char* id : {"a", "b"}) {
        窗口->选择灵宠(id);
        EXPECT_EQ(窗口->信息文本.find('-'), std::string::npos) << 窗口->信息文本;
    }
    // The exploration boxes format the same pets on their own, so they are checked apart from the
    // detail text.
    for (auto& 框 : 窗口->探索灵宠选择框列表)
        for (auto& 项 : 框.选项们) EXPECT_EQ(项.文本.find('-'), std::string::npos) << 项.文本;
}
