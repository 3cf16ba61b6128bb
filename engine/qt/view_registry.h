// The bridge from headless nodes to their Qt views: a factory per node class, and once attached,
// a view for every node in the tree that has one, kept in step with the node's visibility,
// position, size, stacking order and lifetime.
#pragma once

#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/node.h"

class QWidget;

class 视图注册表 {
  public:
    // The factory builds the node's view as a child of the given widget. A node uses the factory of
    // its exact class, else that of its nearest registered base class. Registering again replaces.
    template <class 节点类>
    static void 注册(std::function<QWidget*(节点类&, QWidget* 父控件)> 工厂) {
        static_assert(std::is_base_of_v<节点, 节点类>);
        _登记({typeid(节点类),
               [f = std::move(工厂)](节点& n, QWidget* p) { return f(static_cast<节点类&>(n), p); },
               [](const 节点& n) { return dynamic_cast<const 节点类*>(&n) != nullptr; },
               [] { throw static_cast<节点类*>(nullptr); },
               [](void (*抛出)()) {
                   try {
                       抛出();
                   } catch (节点类*) {
                       return true;
                   } catch (...) {
                   }
                   return false;
               }});
    }

    // The widget stands for the scene tree's root from now on: every node in the tree that has a
    // factory gets its view under the view of its nearest ancestor that has one (else under it).
    static void 挂接(QWidget* 根控件);
    // Drops every view made since 挂接 and stops following the tree.
    static void 解除挂接();

    // nullptr when the node has none. A node that leaves the tree loses its view at once: the widget
    // is hidden then and deleted when control is back in the event loop.
    static QWidget* 视图(const 节点* n);

  private:
    struct 工厂条目 {
        std::type_index 类型;
        std::function<QWidget*(节点&, QWidget*)> 工厂;
        bool (*匹配)(const 节点&);
        // Telling base from derived without an object: a thrown pointer is caught as its bases.
        void (*抛出指针)();
        bool (*接住)(void (*抛出)());
    };
    static void _登记(工厂条目 e);
    static const 工厂条目* _查找工厂(const 节点& n);
    static std::vector<工厂条目>& _工厂表();
    friend struct 视图注册表内部;
};
