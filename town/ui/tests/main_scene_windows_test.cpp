// Every window of the main scene, as the player opens it over the town on the offscreen platform:
// none lets the town show through, and its scroll bars wear the game's theme; the town figures'
// hover names show above the town's panels.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "battle/ui/battle_window_views.h"
#include "battle/ui/map_views.h"
#include "character/ui/character_views.h"
#include "codex/ui/achievement_views.h"
#include "codex/ui/codex_views.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "core/ui/shell_assembly.h"
#include "core/ui/theme.h"
#include "core/window_manager.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/ui/enhance_views.h"
#include "inventory_ui/ui/item_views.h"
#include "pets/ui/looks_views.h"
#include "pets/ui/pet_views.h"
#include "town/npc_figure.h"
#include "town/npc_figures.h"
#include "town/ui/prayer_views.h"
#include "town/ui/shop_views.h"
#include "town/ui/town_views.h"

namespace {
class 主场景窗口测试 : public 世界测试 {
  protected:
    void SetUp() override {
        装配外壳界面();
        注册角色视图();
        注册战斗窗口视图();
        注册地图视图();
        注册物品视图();
        注册强化与属性窗口视图();
        注册灵宠视图();
        注册换装法宝视图();
        注册图鉴视图();
        注册成就与仙缘视图();
        注册城镇视图();
        注册仙坊视图();
        注册乞灵视图();
        挂接根控件(根, 1600, 900);
        世界测试::SetUp();
        ASSERT_NE(&L城镇人物, nullptr);
        L存档.新建游戏();
        场景 = 场景树.根节点().添加子节点(主场景::立即构建());
        帧();
    }
    void TearDown() override {
        视图注册表::解除挂接();
        世界测试::TearDown();
    }
    void 帧() {
        场景树.推进(0.05);
        QCoreApplication::processEvents();
        处理延迟删除();
    }
    节点* 窗口(const std::string& 名) const { return 场景->获取节点("UI层/" + 名); }

    // The windows the bar closes, the codex and the battle window: every window a player opens.
    static std::vector<std::string> 所有窗口() {
        auto 表 = 按钮层::可关闭窗口;
        表.push_back("图鉴窗口");
        表.push_back("战斗窗口");
        return 表;
    }

    // What stands for the window's frame: its panels when it is made of several, else its view.
    static std::vector<QWidget*> 框架(QWidget* 视图) {
        std::vector<QWidget*> 面板;
        for (auto* 名 : {"背景", "仓库背景"})
            if (auto* w = 视图->findChild<QWidget*>(名, Qt::FindDirectChildrenOnly); w && w->isVisible())
                面板.push_back(w);
        if (面板.empty()) 面板.push_back(视图);
        return 面板;
    }

    // The pixels inside a frame (clear of its rounded border) that differ when it is drawn over a
    // magenta background instead of a black one, by magenta alone (red and blue up, green not):
    // what shows through the window. Drawn black, bright, bright, black: a pixel that changes with
    // time (a shimmering cell) changes within one pair, and brightens green too.
    static int 透出像素(QWidget* 视图) {
        int n = 0;
        for (auto* 面板 : 框架(视图)) {
            auto 画在 = [面板](QColor 底) {
                QImage 图(面板->size(), QImage::Format_ARGB32);
                图.fill(底);
                面板->render(&图);
                return 图;
            };
            const QImage 暗 = 画在(Qt::black), 亮 = 画在(QColor(255, 0, 255)),
                         亮2 = 画在(QColor(255, 0, 255)), 暗2 = 画在(Qt::black);
            const QRect 内 = 亮.rect().adjusted(12, 12, -12, -12);
            for (int y = 内.top(); y <= 内.bottom(); ++y)
                for (int x = 内.left(); x <= 内.right(); ++x) {
                    const QRgb a = 暗.pixel(x, y), b = 亮.pixel(x, y);
                    n += a == 暗2.pixel(x, y) && b == 亮2.pixel(x, y) && qGreen(a) == qGreen(b) &&
                         qRed(b) > qRed(a) && qBlue(b) > qBlue(a);
                }
        }
        return n;
    }

    QWidget 根;
    节点* 场景 = nullptr;
};
}  // namespace

TEST_F(主场景窗口测试, 每个窗口都不透出下面的小镇) {
    auto 检查 = [&](const std::string& 名, const char* 情形) {
        auto* 视图 = 视图注册表::视图(窗口(名));
        ASSERT_NE(视图, nullptr) << 名;
        EXPECT_EQ(透出像素(视图), 0) << 名 << 情形;
    };
    for (const auto& 名 : 所有窗口()) {
        auto* n = 窗口(名);
        ASSERT_NE(n, nullptr) << 名;
        n->显示();
        帧();
        检查(名, "");
        n->隐藏();
    }
    // The bag's gem view and its warehouse panel.
    auto* 背包 = dynamic_cast<背包窗口*>(窗口("背包窗口"));
    背包->显示();
    背包->_on_仓库按钮_pressed();
    帧();
    检查("背包窗口", " (仓库)");
    背包->_on_仓库按钮_pressed();
    背包->_on_宝石按钮_pressed();
    帧();
    检查("背包窗口", " (宝石)");
}

TEST_F(主场景窗口测试, 滚动区容得下内容的宽度_滚动条是主题的深色) {
    int 看过的滚动条 = 0;
    for (const auto& 名 : 所有窗口()) {
        auto* n = 窗口(名);
        n->显示();
        帧();
        auto* 视图 = 视图注册表::视图(n);
        for (auto* 区 : 视图->findChildren<QScrollArea*>()) {
            if (!区->isVisible() || !区->widget()) continue;
            // Nothing hides under the vertical bar, so nothing needs a bar sideways.
            EXPECT_LE(区->widget()->width(), 区->viewport()->width()) << 名;
            EXPECT_FALSE(区->horizontalScrollBar()->isVisible()) << 名;
        }
        for (auto* 条 : 视图->findChildren<QScrollBar*>()) {
            if (!条->isVisible()) continue;
            ++看过的滚动条;
            const QImage 图 = 条->grab().toImage();
            double 亮度 = 0;
            for (int y = 0; y < 图.height(); ++y)
                for (int x = 0; x < 图.width(); ++x) 亮度 += 图.pixelColor(x, y).lightnessF();
            EXPECT_LT(亮度 / (图.width() * 图.height()), 0.4) << 名 << ": not the light default";
        }
        n->隐藏();
    }
    EXPECT_GT(看过的滚动条, 0);
}

TEST_F(主场景窗口测试, 城镇人物的名字画在小镇的面板之上) {
    const QColor 名字色(主题::颜色::暖字);
    auto 名字色点 = [&](const QImage& 图, const QRect& 区) {
        int n = 0;
        for (int y = 区.top(); y <= 区.bottom(); ++y)
            for (int x = 区.left(); x <= 区.right(); ++x) {
                const QColor c = 图.pixelColor(x, y);
                n += std::abs(c.red() - 名字色.red()) + std::abs(c.green() - 名字色.green()) +
                         std::abs(c.blue() - 名字色.blue()) <
                     60;
            }
        return n;
    };
    场景树.推进(游戏场景::淡入秒数);  // the town has faded in
    for (auto& 子 : 场景->获取节点("NPC层")->子节点()) {
        if (!dynamic_cast<NPC基类*>(子.get())) continue;  // the hidden item is no figure
        SCOPED_TRACE(子->名称());
        auto* 人物 = 视图注册表::视图(子.get());
        ASSERT_NE(人物, nullptr);
        auto* 按钮 = 人物->findChild<QPushButton*>("按钮");
        ASSERT_NE(按钮, nullptr);
        QEvent 进入(QEvent::Enter);
        QCoreApplication::sendEvent(按钮, &进入);
        帧();
        QLabel* 名称 = nullptr;
        for (auto* l : 人物->parentWidget()->findChildren<QLabel*>("名称标签"))
            if (l->isVisible()) 名称 = l;
        ASSERT_NE(名称, nullptr);
        // As many of the name's letter pixels show in the scene as in the label drawn alone.
        const int 单独 = 名字色点(名称->grab().toImage(), 名称->rect());
        ASSERT_GT(单独, 0);
        const QRect 区(名称->mapTo(&根, QPoint(0, 0)), 名称->size());
        EXPECT_GE(名字色点(经画布绘制(根), 区), 单独 * 9 / 10);
        if (子->名称() == "npc铁匠铺") {
            // Its window opens on the other side and the views are stacked again: the name stays up.
            按钮->click();
            帧();
            EXPECT_TRUE(窗口("强化窗口")->可见());
            EXPECT_GE(名字色点(经画布绘制(根), 区), 单独 * 9 / 10);
            窗口("强化窗口")->隐藏();
        }
        QEvent 离开(QEvent::Leave);
        QCoreApplication::sendEvent(按钮, &离开);
        帧();
    }
}
