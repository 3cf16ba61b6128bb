// The GM pet tools on the test pets: creation within the pet limit, levelling to the cap, the
// details by position of the skills, and deleting after asking, out of the party and the exploration.
#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include "character/attributes.h"
#include "core/confirm_dialog.h"
#include "devtools/pet_tools_page.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "pets/exploration.h"
#include "pets/pet_window.h"
#include "pets/tests/pet_fixture.h"

namespace {
// Checks that the GM page and the pet services stay in step. Pets are made through the base
// fixture or the page's create button, rows are selected by unique ID, and the handlers act on
// that selection. The results are read from L灵宠, L灵宠探索, the row texts and the details text.
// Deleting and clearing wait for a dialog, so those tests press the button and then answer 确认弹窗.
class GM灵宠页测试 : public 灵宠测试 {
  protected:
    // The list is already filled when this returns, with no frame advanced, so a test can select a
    // row straight away.
    灵宠管理页* 新页() { return 场景树.根节点().创建子节点<灵宠管理页>(); }
    static int 类型索引(const 灵宠管理页& 页, const std::string& 类型) {
        for (std::size_t i = 0; i < 页.类型选项.size(); ++i)
            if (页.类型选项[i] == 类型) return static_cast<int>(i);
        return -1;
    }
    // An ID that is not listed leaves the selection as it was, without reporting a failure.
    static void 选中(灵宠管理页& 页, const std::string& id) {
        for (std::size_t i = 0; i < 页._灵宠_列表.size(); ++i)
            if (页._灵宠_列表[i].唯一ID == id) 页._on_灵宠列表选中(static_cast<int>(i));
    }
};
}  // namespace

TEST_F(GM灵宠页测试, 创建止于灵宠上限且出战的行带星) {
    // Three places are left, so the request for five creates three and stops at the limit.
    for (int i = 0; i < L灵宠类::最大灵宠数量 - 3; ++i) 宠("狐");
    auto* 页 = 新页();
    EXPECT_EQ(页->类型选项.size(), 4u);
    页->_灵宠_类型选择 = 类型索引(*页, "狼");
    页->_on_创建5个灵宠按钮_pressed();
    EXPECT_EQ(L灵宠.获取所有灵宠().size(), static_cast<std::size_t>(L灵宠类::最大灵宠数量));
    ASSERT_EQ(页->_灵宠_列表.size(), static_cast<std::size_t>(L灵宠类::最大灵宠数量));
    EXPECT_EQ(记录::取文本(L灵宠.获取所有灵宠().back(), "类型"), "狼");

    const std::string 首 = 页->_灵宠_列表.front().唯一ID;
    ASSERT_TRUE(L灵宠.设置出战状态(首, true));
    // Refreshed by hand after the battle state changes, before the row's star is checked.
    页->_刷新灵宠列表();
    const 字典 宠 = L灵宠.获取灵宠(首);
    EXPECT_EQ(页->_灵宠_列表.front().文本,
              格式("%s [%s] Lv.1 ⭐", 记录::取文本(宠, "名称"), 记录::取文本(宠, "品级")));
    EXPECT_EQ(页->_灵宠_列表[1].文本.find("⭐"), std::string::npos);
}

TEST_F(GM灵宠页测试, 升级止于上限且详情随之更新) {
    // Seven skills with 利爪 twice: the label follows the position, not the name. The fifth is still
    // 天生, the sixth and seventh are 学习, although the seventh is the same skill as the first.
    const std::string id = 宠("狐", 900, {"利爪", "疾风", "铁壁", "神力", "雷击", "守护", "利爪"});
    L属性.等级 = 10;
    // Three levels below the cap, so a rise of 50 is cut to 3. The log line still names the 50
    // that was asked for.
    P(id)["等级"] = L灵宠.等级上限() - 3;
    auto* 页 = 新页();
    页->_on_灵宠升级按钮_pressed(1);
    EXPECT_TRUE(日志::含有("[GM] ❌ 请先选中一个灵宠"));

    选中(*页, id);
    const std::string& t = 页->灵宠详情文本;
    EXPECT_NE(t.find("[b]技能列表[/b] (7个)\n"), std::string::npos);
    EXPECT_NE(t.find("  5. 雷击 [天生]\n  6. 守护 [学习]\n  7. 利爪 [学习]\n"), std::string::npos);
    EXPECT_NE(t.find(格式("[color=%s]", L灵宠类::获取品级颜色(记录::取文本(P(id), "品级")))),
              std::string::npos);

    页->_on_灵宠升级按钮_pressed(50);
    const int 上限 = L灵宠.等级上限();
    EXPECT_EQ(记录::取整数(P(id), "等级"), 上限);
    EXPECT_TRUE(日志::含有("[GM] ✅ 灵宠升级 +50"));
    EXPECT_NE(页->灵宠详情文本.find(格式("等级: %d\n", 上限)), std::string::npos);
    // The experience shown after the slash must belong to the new level, not to the one before the
    // rise.
    EXPECT_NE(页->灵宠详情文本.find(格式("/%d\n", L灵宠.获取灵宠升级所需修为(上限))), std::string::npos);

    日志::清空捕获();
    // A copy, unlike the reference above, so that it keeps the old text if the page changes its
    // own.
    const std::string 之前 = 页->灵宠详情文本;
    页->_on_灵宠升级按钮_pressed(1);
    EXPECT_FALSE(日志::含有("[GM] ✅ 灵宠升级"));
    EXPECT_EQ(页->灵宠详情文本, 之前);
}

TEST_F(GM灵宠页测试, 删除先问且出战的灵宠离队详情清空) {
    const std::string a = 宠("狐"), b = 宠("狼");
    ASSERT_TRUE(L灵宠.设置出战状态(a, true));
    auto* 页 = 新页();
    页->_on_删除灵宠按钮_pressed();  // nothing selected: no question
    EXPECT_EQ(页->确认弹窗, nullptr);

    选中(*页, a);
    页->_on_删除灵宠按钮_pressed();
    ASSERT_NE(页->确认弹窗, nullptr);
    页->确认弹窗->_on_取消按钮_pressed();
    EXPECT_NE(L灵宠.查找灵宠(a), nullptr);

    页->_on_删除灵宠按钮_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_EQ(L灵宠.查找灵宠(a), nullptr);
    // A deleted pet must leave both the party's stored list and the list built from it, or the
    // party would point at a pet that is gone.
    EXPECT_TRUE(L灵宠.出战灵宠.empty());
    EXPECT_TRUE(L灵宠.获取出战灵宠列表().empty());
    EXPECT_EQ(页->_灵宠_当前选中ID, "");
    EXPECT_EQ(页->灵宠详情文本, 灵宠管理页::未选中文本);
    ASSERT_EQ(页->_灵宠_列表.size(), 1u);
    EXPECT_EQ(页->_灵宠_列表[0].唯一ID, b);
}

TEST_F(GM灵宠页测试, 探索中的灵宠被删除后离开探索) {
    std::vector<std::string> 队;
    // The exploration is put together by hand: four pets in the exploring state, the same four IDs
    // in its list, and a harvest of 500 gold waiting.
    for (const char* 类型 : {"狐", "狼", "熊", "定"}) {
        队.push_back(宠(类型));
        P(队.back())["状态"] = "探索";
    }
    L灵宠探索.探索灵宠列表 = 队;
    L灵宠探索.是否探索中 = true;
    L灵宠探索.收获记录 = 字典{{"金币", 500}};
    const auto 金币 = L属性.金币();
    auto* 页 = 新页();

    选中(*页, 队[0]);
    页->_on_删除灵宠按钮_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_TRUE(L灵宠探索.是否探索中);  // three are left: it goes on
    EXPECT_EQ(L灵宠探索.探索灵宠列表, (std::vector<std::string>{队[1], 队[2], 队[3]}));

    // This deletion leaves two pets, so the whole exploration ends and the list is emptied of
    // those two as well.
    选中(*页, 队[1]);
    页->_on_删除灵宠按钮_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_FALSE(L灵宠探索.是否探索中);  // below three: ended, the harvest paid
    EXPECT_TRUE(L灵宠探索.探索灵宠列表.empty());
    // Measured against the balance from before the first deletion, so it also shows that the
    // harvest was paid only once.
    EXPECT_EQ(L属性.金币(), 金币 + 500);
}

TEST_F(GM灵宠页测试, 列表跟着宠物窗口的放生与别处得到的灵宠) {
    const std::string a = 宠("狐"), b = 宠("狼");
    auto* 页 = 新页();
    // The release goes through another window and the page is never refreshed by hand, so its list
    // has to follow changes in the pet service itself.
    auto* 窗口 = 场景树.根节点().创建子节点<灵宠窗口>();
    窗口->选择灵宠(a);
    窗口->_on_放生按钮_pressed();
    ASSERT_NE(窗口->弹窗(), nullptr);
    窗口->弹窗()->_on_确定按钮_pressed();
    ASSERT_EQ(L灵宠.查找灵宠(a), nullptr);
    ASSERT_EQ(页->_灵宠_列表.size(), 1u);
    EXPECT_EQ(页->_灵宠_列表[0].唯一ID, b);

    const std::string c = 宠("熊");  // a drop, a quest reward
    ASSERT_EQ(页->_灵宠_列表.size(), 2u);
    EXPECT_EQ(页->_灵宠_列表[1].唯一ID, c);
}

TEST_F(GM灵宠页测试, 清空所有灵宠先问) {
    for (int i = 0; i < 5; ++i) 宠("熊");
    auto* 页 = 新页();
    // A selected row makes the clearing reset the selection and the details too, not just the
    // list.
    选中(*页, 页->_灵宠_列表[2].唯一ID);
    页->_on_清空灵宠按钮_pressed();
    页->确认弹窗->_on_取消按钮_pressed();
    EXPECT_EQ(L灵宠.获取所有灵宠().size(), 5u);

    页->_on_清空灵宠按钮_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_TRUE(L灵宠.获取所有灵宠().empty());
    EXPECT_TRUE(页->_灵宠_列表.empty());
    EXPECT_EQ(页->_灵宠_当前选中ID, "");
    EXPECT_EQ(页->灵宠详情文本, 灵宠管理页::未选中文本);
    EXPECT_TRUE(日志::含有("[GM] ✅ 清空所有灵宠"));
}

#endif
