// The shop's and the sign-in's views on the offscreen platform: every tab's cells inside the scroll
// area, the cell's price and stock, presses reaching the shop, and the sign-in window's controls.
// With QUORVEL_SCREENSHOT_DIR set, each view is also saved as a picture to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/tooltip.h"
#include "core/ui/shell_views.h"
#include "core/ui/testing/game_window_input.h"
#include "engine/paths.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/record.h"
#include "inventory_ui/item_info_box.h"
#include "town/sign_in.h"
#include "town/sign_in_window.h"
#include "town/tests/shop_fixture.h"
#include "town/ui/shop_views.h"
#include "town/ui/town_views.h"

namespace {
class 仙坊视图测试 : public 仙坊测试 {
  protected:
    void SetUp() override {
        仙坊测试::SetUp();
        注册仙坊视图();
        挂接根控件(根, 1600, 900);
        帧();
    }
    void TearDown() override {
        视图注册表::解除挂接();
        仙坊测试::TearDown();
    }
    void 帧(int n = 2) {
        for (int i = 0; i < n; ++i) 场景树.推进(0.016);
        QCoreApplication::processEvents();
        处理延迟删除();
    }
    static void 按(QWidget* w, Qt::MouseButton b) {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // How far a control's text stands out from its ground, as the web's contrast ratio (1 to 21):
    // the ground is the commonest colour inside the control, the text the colour farthest from it.
    static double 文字对比度(QWidget* w) {
        const QImage 图 = w->grab().toImage();
        auto 亮度 = [](QColor c) {
            auto 通道 = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * 通道(c.redF()) + 0.7152 * 通道(c.greenF()) + 0.0722 * 通道(c.blueF());
        };
        auto 对比 = [&](QColor a, QColor b) {
            const double x = 亮度(a), y = 亮度(b);
            return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
        };
        const QRect 内 = 图.rect().adjusted(4, 4, -4, -4);
        std::map<QRgb, int> 次数;
        for (int y = 内.top(); y <= 内.bottom(); ++y)
            for (int x = 内.left(); x <= 内.right(); ++x) ++次数[图.pixel(x, y)];
        const QColor 底(std::max_element(次数.begin(), 次数.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first);
        double 最大 = 1;
        for (auto& [色, n] : 次数) 最大 = std::max(最大, 对比(QColor(色), 底));
        return 最大;
    }
    static void 存图(QWidget* w, const std::string& 名) {
        if (const char* 目录 = std::getenv("QUORVEL_SCREENSHOT_DIR"))
            w->grab().save(QString::fromStdString(std::string(目录) + "/" + 名 + ".png"));
    }
    QWidget 根;
};
}  // namespace

TEST_F(仙坊视图测试, 每个分类的商品格子都在滚动区内) {
    L属性.设置金币(100000);
    窗口->刷新网格();
    帧();
    auto* 框 = 视图注册表::视图(窗口);
    ASSERT_NE(框, nullptr);
    auto* 容器 = 框->findChild<QScrollArea*>("商品容器");
    ASSERT_NE(容器, nullptr);
    for (int i = 0; i < 分类数量; ++i) {
        const auto 分类 = static_cast<商品分类>(i);
        auto* 按钮 = 框->findChild<QPushButton*>(QString::fromUtf8(分类名称[static_cast<std::size_t>(i)]));
        ASSERT_NE(按钮, nullptr);
        按钮->click();
        帧();
        EXPECT_EQ(窗口->当前分类, 分类);
        EXPECT_TRUE(按钮->styleSheet().contains(仙坊窗口::分类颜色(分类)));
        const auto 格子们 = 容器->widget()->findChildren<QWidget*>("商店格子");
        EXPECT_EQ(static_cast<std::size_t>(格子们.size()), 窗口->商品列表(分类).size());
        for (auto* w : 格子们) EXPECT_TRUE(w->isVisible());
        存图(框, std::string("仙坊_") + 分类名称[static_cast<std::size_t>(i)]);
    }
}

TEST_F(仙坊视图测试, 当前分类的按钮文字清楚可读) {
    auto* 框 = 视图注册表::视图(窗口);
    for (int i = 0; i < 分类数量; ++i) {
        const QString 名 = QString::fromUtf8(分类名称[static_cast<std::size_t>(i)]);
        SCOPED_TRACE(名.toStdString());
        auto* 按钮 = 框->findChild<QPushButton*>(名);
        按钮->click();
        帧();
        EXPECT_GE(文字对比度(按钮), 4.5);  // the web's threshold for body text
    }
}

TEST_F(仙坊视图测试, 购买对话框写得下每件商品的每一行) {
    注册外壳服务视图();                                         // the confirm dialog's view
    窗口->配置路径 = 路径::数据文件("config/shop_items.json");  // the game's own goods and texts
    窗口->重新加载配置();
    L属性.设置金币(记录::计数上限);
    L属性.增加灵石(记录::计数上限);
    L背包.添加物品("灵韵结晶", 999);
    L背包.添加物品("妖魂玉", 999);
    int 看过 = 0;
    for (int i = 0; i < 分类数量; ++i) {
        切到(static_cast<商品分类>(i));
        帧();
        for (const auto& 商品 : 窗口->商品列表(static_cast<商品分类>(i))) {
            const auto id = 记录::取文本(商品, "ID");
            auto* 弹窗 = 点击(id);
            if (!弹窗) continue;  // sold out, locked or beyond its conditions
            帧();
            auto* 框 = 视图注册表::视图(弹窗);
            ASSERT_NE(框, nullptr) << id;
            auto* 描述 = 框->findChild<QLabel*>("描述标签");
            EXPECT_LE(描述->heightForWidth(描述->width()), 描述->height()) << id << ": " << 弹窗->描述文本;
            EXPECT_EQ(框->size(), QSize(360, 280)) << id;  // the shop's texts fit the usual size
            ++看过;
            弹窗->_on_取消按钮_pressed();
            帧();
        }
    }
    EXPECT_GT(看过, 0);
}

TEST_F(仙坊视图测试, 经画布绘制的商店与直接绘制的一样) {
    L属性.设置金币(40000);  // some goods bought, the dearer ones dimmed
    窗口->刷新网格();
    帧();
    auto* 框 = 视图注册表::视图(窗口);
    ASSERT_NE(框, nullptr);
    const QRect 窗 = 框->geometry();
    EXPECT_EQ(不同的块(经画布绘制(根).copy(窗), 根.grab(窗).toImage()), 0);
}

TEST_F(仙坊视图测试, 格子显示价格与库存并把左键交给商店) {
    L属性.设置金币(100000);
    窗口->刷新网格();
    帧();
    auto* 一次性 = 视图注册表::视图(窗口->格子("g_once"));
    ASSERT_NE(一次性, nullptr);
    EXPECT_EQ(一次性->findChild<QLabel*>("价格标签")->text(), "3.5万");
    auto* 售罄 = 视图注册表::视图(窗口->格子("g_soldout"))->findChild<QLabel*>("数量标签");
    EXPECT_EQ(售罄->text(), "0");
    EXPECT_TRUE(售罄->styleSheet().contains("#FF0000"));
    EXPECT_FALSE(视图注册表::视图(窗口->格子("g_free"))->findChild<QWidget*>("价格容器")->isVisible());
    // A sold-out cell is drawn darker than one on sale, as it shows over the window.
    auto* 框 = 视图注册表::视图(窗口);
    auto 亮度 = [框](QWidget* w) {
        const QImage 图 = 框->grab(QRect(w->mapTo(框, QPoint(0, 0)), w->size())).toImage();
        double 和 = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 图.width(); ++x) 和 += 图.pixelColor(x, y).lightnessF();
        return 和;
    };
    auto* 限量 = 视图注册表::视图(窗口->格子("g_limited"));
    const double 在售 = 亮度(限量);
    窗口->格子("g_limited")->标记已购买();
    帧();
    EXPECT_LT(亮度(限量), 在售 * 0.8);

    auto* 药 = 视图注册表::视图(窗口->格子("g_potion"));
    按(药, Qt::RightButton);
    EXPECT_EQ(窗口->当前弹窗(), nullptr);
    按(药, Qt::LeftButton);
    ASSERT_NE(窗口->当前弹窗(), nullptr);
    EXPECT_EQ(窗口->当前弹窗()->标题, "购买 - 回血丹");
}

TEST_F(仙坊视图测试, 签到窗口的按钮与状态) {
    启用Steam();
    设东八区时间(某日零点 + 9 * 时);
    auto* 签到 = UI层->创建子节点<签到窗口>();
    签到->显示();
    帧();
    auto* 框 = 视图注册表::视图(签到);
    ASSERT_NE(框, nullptr);
    auto* 按钮 = 框->findChild<QPushButton*>("签到按钮");
    ASSERT_NE(按钮, nullptr);
    EXPECT_EQ(按钮->text(), "📅 点击签到");
    EXPECT_TRUE(按钮->isEnabled());
    按钮->click();
    帧();
    EXPECT_EQ(按钮->text(), "✅ 今日已签到");
    EXPECT_FALSE(按钮->isEnabled());
    EXPECT_TRUE(框->findChild<QLabel*>("签到状态")->text().contains("距离下次签到"));
    存图(框, "签到窗口");
}

// The shop of the main scene, opened from its figure and used through the game window.
class 仙坊点击测试 : public 游戏窗口测试<> {
  protected:
    void SetUp() override {
        注册仙坊视图();
        注册城镇视图();
        游戏窗口测试::SetUp();
        L属性.设置金币(10'000'000);
        仙坊 = 场景->查找<仙坊窗口>("仙坊窗口");
        ASSERT_NE(仙坊, nullptr);
    }
    QWidget* 格子视图(const char* id) { return 视图注册表::视图(仙坊->格子(id)); }
    // The hovered product's tooltip, or the item box the cell shows beside it, on screen.
    bool 提示在屏(const char* id) {
        auto* 提示 = 仙坊->格子(id)->商品提示();
        return (提示 && 提示->可见()) || 物品信息框::共享(物品信息框::新装备框名)->可见();
    }
    仙坊窗口* 仙坊 = nullptr;
};

TEST_F(仙坊点击测试, 点分类和商品_购买弹窗盖住提示_关窗带走提示) {
    点击(视图("NPC层/npc仙坊")->findChild<QPushButton*>("按钮"));
    帧();
    ASSERT_TRUE(仙坊->可见());
    // A tab rebuilds the grid of cells; back on the gold tab, the first product.
    auto* 框 = 视图("UI层/仙坊窗口");
    点击(框->findChild<QPushButton*>("灵石"));
    帧();
    EXPECT_EQ(仙坊->当前分类, 商品分类::灵石);
    点击(框->findChild<QPushButton*>("金币"));
    帧();
    ASSERT_EQ(仙坊->当前分类, 商品分类::金币);
    ASSERT_NE(格子视图("gold_001"), nullptr);

    移到(窗口中(格子视图("gold_001")));
    帧();
    ASSERT_TRUE(提示在屏("gold_001"));
    点击(格子视图("gold_001"));  // the purchase dialog opens over the cell and its tooltip
    帧();
    ASSERT_NE(仙坊->当前弹窗(), nullptr);
    EXPECT_FALSE(提示在屏("gold_001"));
    auto* 确定 = 视图注册表::视图(仙坊->当前弹窗())->findChild<QPushButton*>("确定按钮");
    点击(确定);
    帧();
    EXPECT_EQ(仙坊->当前弹窗(), nullptr);
    EXPECT_EQ(L背包.获取物品数量("回血丹"), 1);

    移到(QPointF(2, 2));
    移到(窗口中(格子视图("gold_002")));
    帧();
    ASSERT_TRUE(提示在屏("gold_002"));
    按键(Qt::Key_Escape);
    帧();
    EXPECT_FALSE(仙坊->可见());
    EXPECT_FALSE(提示在屏("gold_002"));
}
