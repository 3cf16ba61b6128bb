// The appearance window: the listing of the looks folder and its order, the worn mark at start,
// choosing a look, the cells' states as the service changes, and the cell's tooltip.
#include <gtest/gtest.h>

#include "pets/appearance_cell.h"
#include "pets/appearance_window.h"
#include "pets/tests/looks_fixture.h"

namespace {
// Opens a real window under the scene root and reads its cells beside the looks service, the saved
// look path and the toasts. Setup runs the base fixture first, then selects the data folder and
// unlocks the default look, so a test starts with that look unlocked. The saved path has to be set
// before the window opens, because opening it decides which cell carries the worn mark. After
// that, a press in a cell changes the save and the service, and the service's changes repaint the
// cells.
class 换装窗口测试 : public 换装法宝测试 {
  protected:
    void SetUp() override {
        换装法宝测试::SetUp();
        使用数据目录();
        L换装.初始化默认形象();
    }

    换装窗口* 打开() {
        auto* w = 场景树.根节点().创建子节点<换装窗口>();
        w->显示();
        return w;
    }
    static std::vector<std::string> 名称(const 换装窗口& w) {
        std::vector<std::string> v;
        for (auto& r : w.形象列表) v.push_back(r.名称);
        return v;
    }
};
}  // namespace

// The default look leads; the other two follow by character code, 八 (U+516B) before 兼 (U+517C).
TEST_F(换装窗口测试, 列出图片_默认顺序在前其余按字符编码_跳过坏图) {
    L存档.设置玩家形象("");
    auto* w = 打开();
    EXPECT_EQ(名称(*w), (std::vector<std::string>{"花果之星", "八十八十", "兼职鬼差"}));
    ASSERT_EQ(w->格子列表().size(), 3u);
    EXPECT_EQ(w->格子列表()[2]->形象路径, "resources/js/hz/兼职鬼差.png");
    EXPECT_EQ(w->容器()->子节点().size(), 4u);  // and the spacer
    EXPECT_TRUE(日志::含有("[换装系统] 成功加载 3 个形象"));
    EXPECT_TRUE(日志::含有("坏图.png"));
    // Listing a picture also registers its look, locked at star 1 with proficiency 0.
    EXPECT_EQ(L换装.获取形象数据("八十八十"), 条目(false, 1, 0));
    EXPECT_TRUE(记录::有键(L换装.get_形象定义表(), "八十八十"));
    // An empty saved path matches no cell, which the window shows as index -1.
    EXPECT_EQ(w->当前选中索引, -1);
    for (auto* g : w->格子列表()) EXPECT_FALSE(g->是否选中);
}

TEST_F(换装窗口测试, 空目录给出警告与空列表) {
    临时目录 空;
    使用数据目录(空.路径().string());
    auto* w = 打开();
    EXPECT_TRUE(w->形象列表.empty());
    EXPECT_TRUE(日志::含有("无法读取形象目录: resources/js/hz/"));
}

TEST_F(换装窗口测试, 启动时标记存档中的形象_找不到时不标记) {
    std::vector<std::string> 纹理;
    auto c = L换装.形象纹理变化.连接到([&](const std::string& t) { 纹理.push_back(t); });
    L存档.设置玩家形象("resources/js/hz/兼职鬼差.png");
    auto* w = 打开();
    EXPECT_EQ(w->当前选中索引, 2);
    EXPECT_EQ(L换装.当前形象名称, "兼职鬼差");
    EXPECT_EQ(纹理, std::vector<std::string>{"resources/js/hz/兼职鬼差.png"});
    EXPECT_TRUE(w->格子列表()[2]->是否选中);
    EXPECT_EQ(w->格子列表()[2]->按钮文本, "使用中");
    // The release is only queued, so time is advanced before the second window opens.
    w->队列释放();
    推进秒(0.1);

    // Cleared by hand, so a name left by the first window cannot hide what the second one does
    // with a path that matches no picture.
    L换装.当前形象名称.clear();
    L存档.设置玩家形象("resources/js/hz/不存在.png");
    auto* w2 = 打开();
    EXPECT_EQ(w2->当前选中索引, -1);
    EXPECT_EQ(L换装.当前形象名称, "");
}

TEST_F(换装窗口测试, 更换形象改存档路径与熟练度去向但不改加成) {
    L存档.设置玩家形象("resources/js/hz/花果之星.png");
    auto* w = 打开();
    auto* 鬼差 = w->格子列表()[2];
    鬼差->_on_更换按钮_pressed();  // locked: nothing
    EXPECT_EQ(L存档.获取玩家形象(), "resources/js/hz/花果之星.png");
    EXPECT_TRUE(提示().empty());

    L换装.解锁形象("兼职鬼差");
    // Read after the unlock, so the later comparison covers the choice alone: bonuses follow
    // unlocking, not wearing.
    const int 攻击 = L属性.攻击力;
    std::vector<std::string> 纹理;
    auto c = L换装.形象纹理变化.连接到([&](const std::string& t) { 纹理.push_back(t); });
    鬼差->_on_更换按钮_pressed();
    EXPECT_EQ(L存档.获取玩家形象(), "resources/js/hz/兼职鬼差.png");
    EXPECT_EQ(L换装.当前形象名称, "兼职鬼差");
    EXPECT_EQ(L换装.获取当前形象名称(), "兼职鬼差");
    EXPECT_EQ(w->当前选中索引, 2);
    EXPECT_EQ(纹理, std::vector<std::string>{"resources/js/hz/兼职鬼差.png"});
    EXPECT_EQ(鬼差->按钮文本, "使用中");
    EXPECT_TRUE(鬼差->按钮可用);
    EXPECT_EQ(w->格子列表()[0]->按钮文本, "更换");
    EXPECT_EQ(L属性.攻击力, 攻击);
    EXPECT_EQ(提示().back(), (std::pair<std::string, int>{"✓ 已更换形象: 兼职鬼差", 1}));
}

TEST_F(换装窗口测试, 格子随解锁与升星即时重绘) {
    L存档.设置玩家形象("");
    auto* w = 打开();
    // The pointer is taken once and kept; the later checks therefore prove that this same cell
    // repaints without the window being reopened.
    auto* 格 = w->格子列表()[1];  // 八十八十
    EXPECT_EQ(格->按钮文本, "未解锁");
    EXPECT_FALSE(格->按钮可用);
    EXPECT_FALSE(格->星级可见);
    EXPECT_EQ(格->背景色调, (颜色{0.5, 0.5, 0.5}));
    EXPECT_EQ(格->图片色调, (颜色{0.15, 0.15, 0.2}));

    L换装.解锁形象("八十八十");
    EXPECT_EQ(格->按钮文本, "更换");
    EXPECT_TRUE(格->按钮可用);
    EXPECT_TRUE(格->星级可见);
    EXPECT_EQ(格->图片色调, 换装格子::无色调);
    const std::string 灰 = "[color=gray]☆[/color]", 金 = "[color=gold]★[/color]";
    std::string 一星 = 金;
    // One gold star and seven grey ones make the eight places of the star row.
    for (int i = 0; i < 7; ++i) 一星 += 灰;
    EXPECT_EQ(格->星级文本, 一星);
    L换装.增加形象熟练度("八十八十", 1000);
    EXPECT_EQ(格->当前星级, 2);
    // The marks are multi-byte text, so the prefix is measured by the byte size of the gold mark.
    EXPECT_EQ(格->星级文本.substr(0, 2 * 金.size()), 金 + 金);
}

TEST_F(换装窗口测试, 格子提示显示熟练度与加成) {
    换装格子 g;
    g.设置数据("兼职鬼差", "resources/js/hz/兼职鬼差.png", "resources/js/hz/兼职鬼差.png");
    g.更新形象状态(false, 1, 0);
    EXPECT_EQ(g.提示内容(), "[color=#ff6666]兼职鬼差[/color]\n[color=#888888]尚未解锁[/color]");

    // The cell gets its star and proficiency by argument, so the service is given the same values
    // to keep the bonus lines consistent with them.
    L换装.恢复形象数据({{"兼职鬼差", 条目(true, 2, 1500)}, {"花果之星", 条目(true, 3, 25000)}});
    g.更新形象状态(true, 2, 1500);
    EXPECT_EQ(g.提示内容(),
              "[color=#ffd700]兼职鬼差[/color]\n[color=#aaa]熟练度:1500/5000[/color]"
              "\n修为加成 +2.0%\n掉率加成 +2.0%");
    g.设置数据("花果之星", "resources/js/hz/花果之星.png", "resources/js/hz/花果之星.png");
    // A restored total may already exceed its star's threshold; the tooltip shows 25000/20000 as
    // it stands, with 5 attack for each of 3 stars.
    g.更新形象状态(true, 3, 25000);
    EXPECT_EQ(g.提示内容(),
              "[color=#ffd700]花果之星[/color]\n[color=#aaa]熟练度:25000/20000[/color]\n攻击力 +15");
    // Star 8 has no next threshold, so the text changes to the full-level wording.
    L换装.恢复形象数据({{"花果之星", 条目(true, 8, 6000000)}});
    g.更新形象状态(true, 8, 6000000);
    EXPECT_NE(g.提示内容().find("熟练度:已满级"), std::string::npos);

    g._on_mouse_entered();
    ASSERT_NE(g.提示().提示(), nullptr);
    g._on_mouse_exited();
    EXPECT_EQ(g.提示().提示(), nullptr);
}
