// The game's data for the codex services: every name their tables hand out or take has its template
// of the right type, and every partner its portrait. (Beside the battle's data check, which cannot
// see these tables.)
#include <gtest/gtest.h>

#include "character/item.h"
#include "character/item_data_center.h"
#include "codex/alchemy_window.h"
#include "codex/hidden_item.h"
#include "codex/partners.h"
#include "codex/set_collection.h"
#include "engine/paths.h"
#include "engine/testing/test_world.h"

class 图鉴数据测试 : public 世界测试 {
  protected:
    static const Item* 模板(const std::string& 名, int 类型) {
        auto* t = L物品数据中心.获取物品资源(名);
        EXPECT_NE(t, nullptr) << 名;
        if (t && 类型 >= 0) {
            EXPECT_EQ(t->类型值(), 类型) << 名;
        }
        return t;
    }
};

TEST_F(图鉴数据测试, 伙伴的信物与立绘) {
    for (auto& [名, 配置] : L仙缘类::伙伴配置().items()) {
        if (auto* t = 模板(配置["信物名"], 11)) {
            EXPECT_EQ(记录::取文本(t->效果配置, "类型"), "信物") << 名;
            EXPECT_EQ(记录::取文本(t->效果配置, "伙伴名"), 名);
        }
        EXPECT_TRUE(路径::文件存在(路径::游戏数据目录() / 路径::从UTF8(配置["图片"]))) << 名;
    }
    int 礼物 = 0;
    for (auto& [名, t] : L物品数据中心.物品资源字典)
        if (记录::取文本(t.效果配置, "类型") == "礼物") {
            ++礼物;
            EXPECT_GT(记录::取整数(t.效果配置, "好感度"), 0) << 名;
        }
    EXPECT_GE(礼物, 1);
}

TEST_F(图鉴数据测试, 套装部件炼丹与隐藏物品) {
    for (auto& [套装, 定义] : L收集类::套装定义().items())
        for (auto& 件 : 定义["装备列表"]) 模板(件, 1);
    for (const char* 名 : {炼丹窗口::材料一, 炼丹窗口::材料二}) 模板(名, 7);
    模板(炼丹窗口::产物, -1);
    模板(隐藏物品::奖励物品名, 1);
    模板("瑶池蟠桃", 12);
}
