// The alchemy recipe and the hidden item: what they spend, what they give, and when they refuse.
#include <gtest/gtest.h>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "codex/achievements.h"
#include "codex/alchemy_window.h"
#include "codex/hidden_item.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

// Covers two small features that trade with the bag: a brew that turns materials into a pill, and
// a hidden button that gives an item after four presses. Each handler is called directly, and the
// results are read from bag counts, the achievement service, the log and the toasts under the
// scene root. A full bag is the shared edge case, in which neither may take or grant anything.
class 小件测试 : public 世界测试 {
  protected:
    static void 填满背包() {
        while (!L背包.背包是否已满()) L背包.添加物品实例(L物品数据中心.创建物品实例("青铜盔"));
    }
    std::vector<std::string> 提示() const {
        std::vector<std::string> out;
        // Toasts are read in child order, so the texts come out in the order they were shown.
        for (auto& c : 场景树.根节点().子节点())
            if (auto* t = dynamic_cast<L提示*>(c.get())) out.push_back(t->文本());
        return out;
    }
    static std::int64_t 数(const char* 名) { return L背包.获取物品数量(名); }
};

TEST_F(小件测试, 炼丹) {
    炼丹窗口 窗;
    struct 例 {
        int 兔骨, 结晶;
        int 剩兔骨, 剩结晶, 丹;
    };
    // One brew costs ten of each material: 25 and 12 become 15 and 2. With 10 and 9 a single
    // missing crystal stops it, and the bones stay too.
    for (auto [a, b, ra, rb, 丹] : {例{10, 9, 10, 9, 0}, 例{25, 12, 15, 2, 1}}) {
        L背包.重置();
        L背包.添加物品("兔骨", a);
        L背包.添加物品("灵韵结晶", b);
        日志::清空捕获();
        窗._on_回春丹_pressed();
        EXPECT_EQ(数("兔骨"), ra);
        EXPECT_EQ(数("灵韵结晶"), rb);
        EXPECT_EQ(数("回春丹"), 丹);
    }
    L背包.重置();
    L背包.添加物品("兔骨", 10);
    L背包.添加物品("灵韵结晶", 9);
    日志::清空捕获();
    窗._on_回春丹_pressed();
    EXPECT_TRUE(日志::含有("炼丹材料不足: 兔骨=10, 灵韵结晶=9"));
}

TEST_F(小件测试, 背包放不下回春丹时什么都不花) {
    炼丹窗口 窗;
    L背包.重置();
    // Twenty of each means a brew would use up neither material, so it could not make room for its
    // own pill.
    L背包.添加物品("兔骨", 20);
    L背包.添加物品("灵韵结晶", 20);
    填满背包();
    窗._on_回春丹_pressed();
    EXPECT_EQ(数("兔骨"), 20);
    EXPECT_EQ(数("灵韵结晶"), 20);
    EXPECT_EQ(数("回春丹"), 0);
}

TEST_F(小件测试, 隐藏物品四下找到) {
    auto* 物 = 场景树.根节点().创建子节点<隐藏物品>();
    for (int i = 0; i < 4; ++i) 物->_on_pressed();
    EXPECT_EQ(提示(),
              (std::vector<std::string>{隐藏物品::进度提示[0], 隐藏物品::进度提示[1], 隐藏物品::进度提示[2],
                                        "🎁 你发现了隐藏物品：【葛衣短打】！", "🏆 成就解锁：火眼识珍"}));
    EXPECT_EQ(数("葛衣短打"), 1);
    EXPECT_TRUE(L成就.是否已解锁("hidden_item"));
    EXPECT_TRUE(物->已禁用());
    物->_on_pressed();  // disabled: no press
    EXPECT_EQ(数("葛衣短打"), 1);
    // Next time the scene is built the button starts disabled.
    auto* 新 = 场景树.根节点().创建子节点<隐藏物品>();
    EXPECT_TRUE(新->已禁用());
    // An unlocked achievement sets the counter to its final value, though this button was never
    // pressed.
    EXPECT_EQ(新->点击次数, 4);
}

TEST_F(小件测试, 隐藏物品的计数不跨场景且别处解锁后只剩一句) {
    auto* 物 = 场景树.根节点().创建子节点<隐藏物品>();
    物->_on_pressed();
    物->_on_pressed();
    auto* 新 = 场景树.根节点().创建子节点<隐藏物品>();
    // The two presses belonged to the old button; just the achievement outlives a scene.
    EXPECT_EQ(新->点击次数, 0);
    L成就.发现隐藏物品();  // as the GM panel would
    新->_on_pressed();
    EXPECT_EQ(提示().back(), "这里已经没有什么了");
    EXPECT_EQ(数("葛衣短打"), 0);
}

TEST_F(小件测试, 背包满时隐藏物品不算找到) {
    auto* 物 = 场景树.根节点().创建子节点<隐藏物品>();
    填满背包();
    for (int i = 0; i < 4; ++i) 物->_on_pressed();
    EXPECT_FALSE(L成就.是否已解锁("hidden_item"));
    EXPECT_FALSE(物->已禁用());
    EXPECT_EQ(提示().back(), "背包已满");
    L背包.移除物品(L背包.物品列表.back()["唯一ID"].get<std::string>(), 1);
    // The failed fourth press did not reset the search, so one press after making room is enough.
    物->_on_pressed();
    EXPECT_EQ(数("葛衣短打"), 1);
    EXPECT_TRUE(L成就.是否已解锁("hidden_item"));
}
