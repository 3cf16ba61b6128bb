// The scene-tree node: name, parent, owned children, visibility with its signal, scene groups and
// an optional per-frame callback. Windows of the game are nodes of this kind (or of 控件).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/signal.h"

// Moves on at every change of a tree's shape or order and at every per-frame callback set or
// cleared, so the scene tree walks its nodes for the per-frame list only when it can have changed.
inline std::uint64_t 节点结构版本 = 0;

// A node's per-frame callback: a function whose assignment counts as a change of the tree.
class 每帧回调槽 {
  public:
    template <class F>
    每帧回调槽& operator=(F&& f) {
        _函数 = std::forward<F>(f);
        ++节点结构版本;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(_函数); }
    void operator()(double 秒) const { _函数(秒); }

  private:
    std::function<void(double)> _函数;
};

class 节点 {
  public:
    explicit 节点(std::string 名称 = "");
    virtual ~节点();
    节点(const 节点&) = delete;
    节点& operator=(const 节点&) = delete;

    const std::string& 名称() const { return _名称; }
    void 设置名称(std::string n) { _名称 = std::move(n); }

    // Children: owned, in order; the last one is drawn on top.
    节点* 父节点() const { return _父; }
    const std::vector<std::unique_ptr<节点>>& 子节点() const { return _子; }
    节点* 添加子节点(std::unique_ptr<节点> 子);
    template <class T, class... A>
    T* 创建子节点(A&&... a) {
        return static_cast<T*>(添加子节点(std::make_unique<T>(std::forward<A>(a)...)));
    }
    std::unique_ptr<节点> 移除子节点(节点* 子);  // detaches and hands it back
    void 移到最后();                             // raise above the siblings
    void 队列释放();                             // removed and destroyed at the end of the frame

    // Lookups: nullptr when nothing matches.
    节点* 获取子节点(std::string_view 名称) const;  // direct child by name
    节点* 获取节点(std::string_view 路径) const;    // "a/b/c" below this node
    节点* 查找节点(std::string_view 名称) const;    // first descendant of that name, depth first
    template <class T>
    T* 查找(std::string_view 名称) const {
        return dynamic_cast<T*>(查找节点(名称));
    }

    // Visibility.
    bool 可见() const { return _可见; }
    void 设置可见(bool v);
    void 显示() { 设置可见(true); }
    void 隐藏() { 设置可见(false); }
    bool 树中可见() const;  // this node and every ancestor visible
    信号<bool> 可见性变化;

    // Scene groups.
    void 加入组(const std::string& 组);
    void 离开组(const std::string& 组);
    bool 在组中(std::string_view 组) const;
    const std::vector<std::string>& 所在组() const { return _组; }

    // Called every frame with the frame's seconds, in tree order, while the node is in the tree.
    每帧回调槽 每帧回调;

    bool 在树中() const { return _在树中; }
    信号<> 进入树信号;
    信号<> 离开树信号;
    信号<> 子节点顺序变化;

    // Liveness token: expires when the node is destroyed (for deferred work that may outlive it).
    std::weak_ptr<bool> 存活标记() const { return _存活; }

  protected:
    virtual void _进入树() {}
    virtual void _离开树() {}

  private:
    friend class 场景树类;
    void _设置在树中(bool 在);

    std::string _名称;
    节点* _父 = nullptr;
    std::vector<std::unique_ptr<节点>> _子;
    bool _可见 = true;
    bool _在树中 = false;
    std::vector<std::string> _组;
    std::shared_ptr<bool> _存活 = std::make_shared<bool>(true);
};

// A node with a position and a size in pixels, as the windows and panels of the game have.
struct 二维 {
    double x = 0, y = 0;
    bool operator==(const 二维&) const = default;
};

class 控件 : public 节点 {
  public:
    using 节点::节点;
    二维 位置() const { return _位置; }
    void 设置位置(二维 p);
    二维 尺寸() const { return _尺寸; }
    void 设置尺寸(二维 s);
    信号<二维> 位置变化;
    信号<二维> 尺寸变化;

  private:
    二维 _位置;
    二维 _尺寸;
};
