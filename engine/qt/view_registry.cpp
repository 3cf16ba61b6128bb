// Views for the nodes of the scene tree: which factory serves a node, and keeping each view in
// step with its node until the node leaves the tree.
#include "engine/qt/view_registry.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <unordered_map>

#include "engine/scene_tree.h"

namespace {

// A node the registry follows: one with a view, or one whose child order stacks views below it.
struct 记录 {
    QPointer<QWidget> 视图;
    std::weak_ptr<bool> 存活;
    连接组 连接;
};

struct 挂接状态 {
    QPointer<QWidget> 根控件;
    节点* 根 = nullptr;
    std::weak_ptr<bool> 根存活;
    连接 进入连接;
    连接 根顺序连接;
    std::unordered_map<const 节点*, 记录> 记录表;
    std::unordered_map<std::type_index, int> 工厂缓存;  // dynamic type -> factory index, -1 for none
};

挂接状态& 状态() {
    static 挂接状态 s;
    return s;
}

}  // namespace

struct 视图注册表内部 {
    static 记录* 有效记录(const 节点* n) {
        auto& 表 = 状态().记录表;
        auto it = 表.find(n);
        if (it == 表.end()) return nullptr;
        if (it->second.存活.expired()) {
            表.erase(it);
            return nullptr;
        }
        return &it->second;
    }

    static QWidget* 已有视图(const 节点* n) {
        auto* r = 有效记录(n);
        return r ? r->视图.data() : nullptr;
    }

    // The node whose view holds n's view: the nearest ancestor with a view, else the root.
    static 节点* 所属节点(节点* n) {
        auto& s = 状态();
        for (节点* p = n->父节点(); p; p = p->父节点())
            if (p == s.根 || 已有视图(p)) return p;
        return s.根;
    }

    static QWidget* 控件之于(节点* 所属) {
        auto& s = 状态();
        return 所属 == s.根 ? s.根控件.data() : 已有视图(所属);
    }

    // Starts following the node's child order and its leaving the tree.
    static 记录& 跟踪(节点* n) {
        if (auto* r = 有效记录(n)) return *r;
        auto& r = 状态().记录表[n];
        r.存活 = n->存活标记();
        r.连接 += n->子节点顺序变化.连接到([n] { 重排(n); });
        r.连接 += n->离开树信号.连接到([n] { 移除(n); });
        return r;
    }

    static void 放置(QWidget* v, 控件& k) {
        v->move(qRound(k.位置().x), qRound(k.位置().y));
        auto 尺寸 = k.尺寸();
        if (尺寸.x == 0 && 尺寸.y == 0) return;
        // A zero side keeps the view's own extent in that direction.
        int w = 尺寸.x > 0 ? qRound(尺寸.x) : v->width();
        int h = 尺寸.y > 0 ? qRound(尺寸.y) : v->height();
        v->resize(w, h);
    }

    static void 进入(节点* n) {
        if (!核对根()) return;
        if (已有视图(n)) return;
        const auto* 条目 = 视图注册表::_查找工厂(*n);
        if (!条目) return;
        节点* 所属 = 所属节点(n);
        QWidget* 父控件 = 控件之于(所属);
        if (!父控件) return;
        QWidget* v = 条目->工厂(*n, 父控件);
        if (!v) return;
        if (!v->parentWidget()) v->setParent(父控件);

        auto& r = 跟踪(n);
        r.视图 = v;
        v->setVisible(n->可见());
        r.连接 += n->可见性变化.连接到([n](bool 可见) {
            if (auto* w = 已有视图(n)) w->setVisible(可见);
        });
        if (auto* k = dynamic_cast<控件*>(n)) {
            放置(v, *k);
            auto 更新 = [k](二维) {
                if (auto* w = 已有视图(k)) 放置(w, *k);
            };
            r.连接 += k->位置变化.连接到(更新);
            r.连接 += k->尺寸变化.连接到(更新);
        }
        // Nodes between this one and the view holding it reorder it too.
        for (节点* p = n->父节点(); p && p != 所属; p = p->父节点()) 跟踪(p);
    }

    static void 移除(节点* n) {
        auto& 表 = 状态().记录表;
        auto it = 表.find(n);
        if (it == 表.end()) return;
        if (QWidget* v = it->second.视图) {
            // Later, not now: the node may be leaving from inside one of its view's own event handlers.
            v->hide();
            v->deleteLater();
        }
        表.erase(it);
    }

    static void 收集顶层视图(const 节点* n, std::vector<QWidget*>& out) {
        for (auto& c : n->子节点()) {
            if (auto* v = 已有视图(c.get()))
                out.push_back(v);
            else
                收集顶层视图(c.get(), out);
        }
    }

    // Stacks the views held by the view of n's owner in tree order, later children on top.
    static void 重排(节点* n) {
        auto& s = 状态();
        节点* 所属 = (n == s.根 || 已有视图(n)) ? n : 所属节点(n);
        std::vector<QWidget*> 顺序;
        收集顶层视图(所属, 顺序);
        std::unordered_map<QWidget*, std::unordered_map<QObject*, int>> 位置表;
        std::unordered_map<QWidget*, int> 上一个;
        bool 已有序 = true;
        for (auto* v : 顺序) {
            auto* p = v->parentWidget();
            if (!p) continue;
            auto [pit, 新] = 位置表.try_emplace(p);
            if (新) {
                int i = 0;
                for (auto* c : p->children()) pit->second[c] = i++;
                上一个[p] = -1;
            }
            int i = pit->second[v];
            if (i <= 上一个[p]) {
                已有序 = false;
                break;
            }
            上一个[p] = i;
        }
        if (已有序) return;
        for (auto* v : 顺序) v->raise();
    }

    // After the tree was reset, every view belongs to a node that is gone: drop them all and follow
    // the new root.
    static bool 核对根() {
        auto& s = 状态();
        if (!s.根控件) return false;
        if (s.根 == &场景树.根节点() && !s.根存活.expired()) return true;
        清空视图();
        绑定根();
        return true;
    }

    static void 绑定根() {
        auto& s = 状态();
        s.根 = &场景树.根节点();
        s.根存活 = s.根->存活标记();
        s.根顺序连接 = s.根->子节点顺序变化.连接到([] { 重排(状态().根); });
    }

    static void 清空视图() {
        auto& 表 = 状态().记录表;
        std::vector<QPointer<QWidget>> 视图;
        for (auto& [n, r] : 表) 视图.push_back(r.视图);
        表.clear();
        for (auto& v : 视图) delete v.data();
    }

    static void 创建子树(节点* n) {
        进入(n);
        for (auto& c : n->子节点()) 创建子树(c.get());
    }
};

std::vector<视图注册表::工厂条目>& 视图注册表::_工厂表() {
    static std::vector<工厂条目> 表;
    return 表;
}

void 视图注册表::_登记(工厂条目 e) {
    auto& 表 = _工厂表();
    状态().工厂缓存.clear();
    for (auto& x : 表)
        if (x.类型 == e.类型) {
            x = std::move(e);
            return;
        }
    表.push_back(std::move(e));
}

const 视图注册表::工厂条目* 视图注册表::_查找工厂(const 节点& n) {
    auto& 表 = _工厂表();
    auto& 缓存 = 状态().工厂缓存;
    std::type_index 类型 = typeid(n);
    if (auto it = 缓存.find(类型); it != 缓存.end()) return it->second < 0 ? nullptr : &表[it->second];
    int 最近 = -1;
    for (int i = 0; i < static_cast<int>(表.size()); ++i) {
        if (表[i].类型 == 类型) {
            最近 = i;
            break;
        }
        if (!表[i].匹配(n)) continue;
        // A candidate is nearer when it derives from the best one so far.
        if (最近 < 0 || 表[最近].接住(表[i].抛出指针)) 最近 = i;
    }
    缓存[类型] = 最近;
    return 最近 < 0 ? nullptr : &表[最近];
}

void 视图注册表::挂接(QWidget* 根控件) {
    解除挂接();
    if (!根控件) return;
    auto& s = 状态();
    s.根控件 = 根控件;
    视图注册表内部::绑定根();
    s.进入连接 = 场景树.节点进入树.连接到([](节点* n) { 视图注册表内部::进入(n); });
    for (auto& c : s.根->子节点()) 视图注册表内部::创建子树(c.get());
}

void 视图注册表::解除挂接() {
    auto& s = 状态();
    s.进入连接.断开();
    s.根顺序连接.断开();
    视图注册表内部::清空视图();
    s.根控件 = nullptr;
    s.根 = nullptr;
    s.根存活.reset();
}

QWidget* 视图注册表::视图(const 节点* n) {
    if (!n || !视图注册表内部::核对根()) return nullptr;
    return 视图注册表内部::已有视图(n);
}
