// Views made for nodes of the tree: where they go, what they follow, and when they go away.
#include "engine/qt/view_registry.h"
#include "engine/qt/testing/view_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace {

class 面板 : public 控件 {
  public:
    using 控件::控件;
};
class 特殊面板 : public 面板 {
  public:
    using 面板::面板;
};
class 更特殊面板 : public 特殊面板 {
  public:
    using 特殊面板::特殊面板;
};

class 视图注册表测试 : public 引擎测试 {
  protected:
    void SetUp() override {
        引擎测试::SetUp();
        视图注册表::注册<面板>([](面板& n, QWidget* p) {
            auto* w = new QWidget(p);
            w->setObjectName(QString::fromStdString("面板:" + n.名称()));
            return w;
        });
        视图注册表::注册<特殊面板>([](特殊面板& n, QWidget* p) {
            auto* w = new QLabel(p);
            w->setObjectName(QString::fromStdString("特殊:" + n.名称()));
            return w;
        });
        挂接根控件(根, 800, 600);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        引擎测试::TearDown();
    }
    static int 叠放序(QWidget* w) { return w->parentWidget()->children().indexOf(w); }

    QWidget 根;
};

TEST_F(视图注册表测试, 视图建在最近有视图的祖先之下且按最近的已注册基类选工厂) {
    auto* 外 = 场景树.根节点().创建子节点<面板>("外");
    auto* 中间 = 外->创建子节点<节点>("中间");  // no factory: no view of its own
    auto* 内 = 中间->创建子节点<更特殊面板>("内");

    QWidget* 外视图 = 视图注册表::视图(外);
    ASSERT_NE(外视图, nullptr);
    EXPECT_EQ(外视图->parentWidget(), &根);
    EXPECT_EQ(外视图->objectName(), "面板:外");
    EXPECT_EQ(视图注册表::视图(中间), nullptr);
    QWidget* 内视图 = 视图注册表::视图(内);
    ASSERT_NE(内视图, nullptr);
    EXPECT_EQ(内视图->parentWidget(), 外视图);
    EXPECT_EQ(内视图->objectName(), "特殊:内");  // nearest base, not the first registered
    EXPECT_TRUE(内视图->isVisible());
}

TEST_F(视图注册表测试, 视图跟随可见位置与尺寸) {
    auto* 窗 = 场景树.根节点().创建子节点<面板>("窗");
    QWidget* v = 视图注册表::视图(窗);
    ASSERT_NE(v, nullptr);
    v->resize(50, 40);

    窗->设置位置({12.4, 30.6});
    EXPECT_EQ(v->pos(), QPoint(12, 31));
    EXPECT_EQ(v->size(), QSize(50, 40));  // no size on the node: the view keeps its own
    窗->设置尺寸({200, 0});
    EXPECT_EQ(v->size(), QSize(200, 40));
    窗->设置尺寸({300, 120});
    EXPECT_EQ(v->size(), QSize(300, 120));

    窗->隐藏();
    EXPECT_FALSE(v->isVisible());
    窗->显示();
    EXPECT_TRUE(v->isVisible());

    // A node hidden and placed before it enters starts so.
    auto 预备 = std::make_unique<面板>("预备");
    预备->隐藏();
    预备->设置位置({5, 6});
    auto* p = 场景树.根节点().添加子节点(std::move(预备));
    EXPECT_FALSE(视图注册表::视图(p)->isVisible());
    EXPECT_EQ(视图注册表::视图(p)->pos(), QPoint(5, 6));
}

TEST_F(视图注册表测试, 子节点顺序决定叠放_中间无视图的节点也算) {
    auto& 根节点 = 场景树.根节点();
    auto* 前 = 根节点.创建子节点<节点>("前");
    auto* 甲 = 根节点.创建子节点<面板>("甲");
    auto* 层 = 根节点.创建子节点<节点>("层");
    auto* 乙 = 层->创建子节点<面板>("乙");
    auto* 丙 = 根节点.创建子节点<面板>("丙");
    auto 序 = [](节点* n) { return 叠放序(视图注册表::视图(n)); };
    EXPECT_LT(序(甲), 序(乙));
    EXPECT_LT(序(乙), 序(丙));

    甲->移到最后();
    EXPECT_LT(序(乙), 序(丙));
    EXPECT_LT(序(丙), 序(甲));

    层->移到最后();  // the view-less layer carries 乙 to the top
    EXPECT_LT(序(丙), 序(甲));
    EXPECT_LT(序(甲), 序(乙));

    // Made last, yet under the first branch: it goes below every other view.
    auto* 戊 = 前->创建子节点<面板>("戊");
    EXPECT_LT(序(戊), 序(丙));
}

TEST_F(视图注册表测试, 节点离开树或被释放时视图删除) {
    auto* 窗 = 场景树.根节点().创建子节点<面板>("窗");
    auto* 子 = 窗->创建子节点<面板>("子");
    QPointer<QWidget> 窗视图 = 视图注册表::视图(窗);
    QPointer<QWidget> 子视图 = 视图注册表::视图(子);
    ASSERT_TRUE(窗视图 && 子视图);

    子->队列释放();
    EXPECT_TRUE(子视图);  // freed at the end of the frame, not before
    场景树.推进(0.016);
    EXPECT_EQ(视图注册表::视图(子), nullptr);
    EXPECT_TRUE(子视图->isHidden());
    处理延迟删除();
    EXPECT_FALSE(子视图);

    auto 拿回 = 场景树.根节点().移除子节点(窗);
    EXPECT_EQ(视图注册表::视图(拿回.get()), nullptr);
    处理延迟删除();
    EXPECT_FALSE(窗视图);

    // Back in the tree: a fresh view.
    auto* 回来 = 场景树.根节点().添加子节点(std::move(拿回));
    EXPECT_NE(视图注册表::视图(回来), nullptr);
}

TEST_F(视图注册表测试, 挂接前已在树中的节点也有视图_重置树后旧视图清除) {
    视图注册表::解除挂接();
    auto* 早 = 场景树.根节点().创建子节点<面板>("早");
    auto* 早子 = 早->创建子节点<特殊面板>("早子");
    视图注册表::挂接(&根);
    ASSERT_NE(视图注册表::视图(早), nullptr);
    ASSERT_NE(视图注册表::视图(早子), nullptr);
    EXPECT_EQ(视图注册表::视图(早子)->parentWidget(), 视图注册表::视图(早));

    QPointer<QWidget> 旧视图 = 视图注册表::视图(早);
    场景树.重置();
    auto* 新 = 场景树.根节点().创建子节点<面板>("新");
    EXPECT_FALSE(旧视图);
    ASSERT_NE(视图注册表::视图(新), nullptr);
    EXPECT_EQ(视图注册表::视图(新)->parentWidget(), &根);
}

}  // namespace
