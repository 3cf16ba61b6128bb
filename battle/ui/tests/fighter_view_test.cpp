// The combatant's widget, the floating numbers and the breathing picture on the offscreen platform.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QVariantAnimation>

#include "battle/combatant.h"
#include "battle/ui/display_pulse.h"
#include "battle/ui/fighter_view.h"
#include "battle/ui/floating_number.h"
#include "character/attributes.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

// Checks the fighter's widget against nodes built from dictionaries, and the floating number and
// the pulse through their own functions. The widget tests create nodes, let the registry supply
// the views, change the node and read the result from the widgets. Attacks and hits are run on the
// nodes, so the signal path to the view is covered as well. Where timing matters, the animation is
// stopped or set by hand, so that the results do not depend on the clock.
class 战斗者视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        注册战斗者视图();
        挂接根控件(根, 1200, 800);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        处理延迟删除();
        世界测试::TearDown();
    }
    角色场景* 新建(const 字典& 数据, 二维 位置 = {300, 300}) {
        auto* n = 场景树.根节点().创建子节点<角色场景>();
        n->设置位置(位置);
        n->设置属性字典(数据);
        return n;
    }
    角色场景视图* 视图(角色场景* n) { return dynamic_cast<角色场景视图*>(视图注册表::视图(n)); }
    // No meta-object of their own: found by object name, then by type.
    QList<飘字视图*> 飘字() {
        QList<飘字视图*> r;
        for (auto* w : 根.findChildren<QWidget*>("飘字"))
            if (auto* f = dynamic_cast<飘字视图*>(w)) r << f;
        return r;
    }

    QWidget 根;
};

TEST_F(战斗者视图测试, 显示名称血蓝条并随节点重绘) {
    auto* 怪 = 新建({{"名称", "兔天师"},
                     {"阵营", "敌人"},
                     {"最大生命", 200},
                     {"当前生命", 150},
                     {"最大法力", 100},
                     {"当前法力", 40},
                     {"暴击率", 0.0},
                     {"攻击速度", 2.0}});
    auto* v = 视图(怪);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->pos(), QPoint(300, 300));
    EXPECT_EQ(v->名称标签()->text(), "兔天师");
    EXPECT_EQ(v->血条()->text(), "150/200");
    EXPECT_EQ(v->血条()->value(), 750);
    EXPECT_EQ(v->蓝条()->text(), "40/100");
    EXPECT_FALSE(v->技能名称()->isVisibleTo(v));
    EXPECT_FALSE(v->形象()->图片().isNull());  // no picture given: the drawn stand-in

    // One second out of an 攻击速度 of 2.0 is half the way, hence 500. The bar is refreshed by hand
    // because its 50 ms timer needs Qt's event loop, which this test does not wait for.
    场景树.推进(1.0);
    v->更新行动条();
    EXPECT_EQ(v->动作条()->value(), 500);
    怪->受到伤害(1000, true);
    EXPECT_EQ(v->血条()->text(), "已击败");
    EXPECT_EQ(v->血条()->value(), 0);

    auto* 宠 = 新建({{"名称", "小白"}, {"阵营", "玩家"}, {"是否灵宠", true}}, {100, 100});
    EXPECT_TRUE(视图(宠)->技能名称()->isVisibleTo(视图(宠)));
}

TEST_F(战斗者视图测试, 出手播放攻击动画且命中飘字在角色上方) {
    // A critical rate of 0 keeps the hit at the plain attack value, so the digits and the life
    // left can be checked exactly.
    auto* 宠 = 新建({{"阵营", "玩家"}, {"是否灵宠", true}, {"攻击力", 1234}, {"暴击率", 0.0}}, {100, 100});
    auto* 怪 = 新建({{"阵营", "敌人"}, {"最大生命", 100000}, {"当前生命", 100000}, {"攻击速度", 99.0}});
    宠->执行动作();
    EXPECT_EQ(视图(宠)->攻击动画()->state(), QAbstractAnimation::Running);
    auto 列表 = 飘字();
    ASSERT_EQ(列表.size(), 1);
    auto* f = 列表[0];
    EXPECT_EQ(f->数字(), "1234");
    EXPECT_EQ(f->parentWidget(), &根);  // beside the fighters, not cut at a fighter's edge
    // Centred on (100, −20) from the box below the status row.
    double 宽 = 0;
    for (char c : f->数字()) 宽 += 飘字::数字图片()[c - '0'].width() + 飘字::数字间距;
    auto 锚 = QPointF(300, 300 + 角色场景视图::状态栏高度);
    EXPECT_DOUBLE_EQ(f->起点().x(), 锚.x() + 100 - (宽 / 2 - 2));
    // The box starts 44 px below the fighter's top, so the number starts at 300 + 44 - 20 = 324.
    EXPECT_DOUBLE_EQ(f->起点().y(), 锚.y() - 20);
    EXPECT_EQ(怪->当前生命, 100000 - 1234);
}

TEST_F(战斗者视图测试, 零显示一位数字且一秒后消失) {
    auto* 怪 = 新建({{"阵营", "敌人"}});
    怪->受到伤害(0, true);
    auto 列表 = 飘字();
    ASSERT_EQ(列表.size(), 1);
    EXPECT_EQ(列表[0]->数字(), "0");
    EXPECT_DOUBLE_EQ(列表[0]->数字缩放(), 1.0);
    // Jumping to the full duration of 1000 ms finishes the animation, which calls deleteLater; the
    // widget goes only when deferred deletions are processed.
    列表[0]->动画()->setCurrentTime(1000);
    处理延迟删除();
    EXPECT_TRUE(飘字().isEmpty());
}

TEST_F(战斗者视图测试, 双暴四位数放大两倍并左右抖动后升起淡出) {
    飘字视图 f(飘字请求{4321, 飘字颜色::双重暴击, {100, -20}, 2}, {0, 0}, &根);
    // This view lives on the stack, so its animation must not reach the end, where deleteLater
    // would be called on it.
    f.动画()->stop();
    EXPECT_EQ(f.数字(), "4321");
    EXPECT_DOUBLE_EQ(f.数字缩放(), 2.0);
    const std::pair<double, double> 抖动[] = {{0.0, 0},   {0.04, 12}, {0.08, -10}, {0.12, 6},
                                              {0.16, -4}, {0.19, 0},  {0.5, 0}};
    for (auto [秒, x] : 抖动) {
        f.设置进度(秒);
        EXPECT_NEAR(f.当前位置().x() - f.起点().x(), x, 1e-9) << 秒;
    }
    f.设置进度(0.5);
    EXPECT_NEAR(f.当前位置().y() - f.起点().y(), -25, 1e-9);
    EXPECT_NEAR(f.不透明度(), 0.5, 1e-9);
    f.设置进度(1.0);
    EXPECT_NEAR(f.当前位置().y() - f.起点().y(), -50, 1e-9);
    EXPECT_NEAR(f.不透明度(), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(飘字::抖动偏移(1, 0.04), 8);
    EXPECT_DOUBLE_EQ(飘字::抖动偏移(1, 0.08), -6);
    EXPECT_DOUBLE_EQ(飘字::抖动偏移(0, 0.04), 0);
}

TEST_F(战斗者视图测试, 白色数字不着色其他颜色着色) {
    auto 主色 = [this](std::uint32_t 颜色) {
        飘字视图 f(飘字请求{8, 颜色, {100, -20}, 0}, {0, 0}, &根);
        f.动画()->stop();
        // At progress 0 the opacity is 1. Later the fade would leave no pixel with alpha 255 for
        // the search below.
        f.设置进度(0);
        QImage 图(f.size(), QImage::Format_ARGB32_Premultiplied);
        图.fill(Qt::transparent);
        f.render(&图);
        for (int y = 0; y < 图.height(); ++y)
            for (int x = 0; x < 图.width(); ++x)
                if (qAlpha(图.pixel(x, y)) == 255) return 图.pixel(x, y) & 0xFFFFFF;
        return 0u;
    };
    auto 原 = 飘字::数字图片()[8].toImage();
    std::uint32_t 原色 = 0;
    for (int y = 0; y < 原.height() && !原色; ++y)
        for (int x = 0; x < 原.width() && !原色; ++x)
            if (qAlpha(原.pixel(x, y)) == 255) 原色 = 原.pixel(x, y) & 0xFFFFFF;
    EXPECT_EQ(主色(飘字颜色::白色), 原色);
    EXPECT_EQ(主色(飘字颜色::暴击), 0xFFFF00u);
}

TEST_F(战斗者视图测试, 状态图标显示在角色视图中) {
    auto* 怪 = 新建({{"阵营", "敌人"}});
    怪->添加战斗固定状态("破甲", "防御力", -5);
    auto 图标 = 视图(怪)->findChildren<QWidget*>("状态图标");
    ASSERT_EQ(图标.size(), 1);
    EXPECT_EQ(图标[0]->pos(), QPoint(0, 0));
}

TEST(展示动画, 呼吸缩放) {
    const std::pair<double, double> 表[] = {{0, 1.0},    {0.25, 1.01}, {0.5, 1.02}, {0.75, 1.0},
                                            {1.0, 0.98}, {1.5, 1.02},  {2.0, 0.98}};
    for (auto [秒, s] : 表) EXPECT_NEAR(展示动画::缩放(秒), s, 1e-9) << 秒;
    // With a period of 2, one second is the end of the first half period, so the scale is at its
    // peak of 1 + 0.1.
    EXPECT_NEAR(展示动画::缩放(1.0, 0.1, 2.0), 1.1, 1e-9);
}
