// Nodes and controls: ownership of children, lookups, visibility and groups.
#include "engine/node.h"

#include <algorithm>

#include "engine/scene_tree.h"

// Keeps a tree in which a parent owns its children, and tells the scene tree when nodes enter,
// leave or change groups. Attaching to a parent already in the tree starts a recursive entry,
// parent before children; detaching runs it in reverse, children first. Group names stay on the
// node and are registered only while it is in the tree. Changes of shape or order advance a shared
// version number before the signals go out.
节点::节点(std::string 名称) : _名称(std::move(名称)) {}

节点::~节点() {
    *_存活 = false;
    // Children go first, deepest first, so each leaves its groups while the tree still knows it.
    while (!_子.empty()) _子.pop_back();
    if (_在树中)
        for (auto& g : _组) 场景树._注销组(this, g);
}

节点* 节点::添加子节点(std::unique_ptr<节点> 子) {
    if (!子) return nullptr;
    if (子->_父) {
        auto 拿回 = 子->_父->移除子节点(子.get());
        // 子 and 拿回 now hold the same pointer; releasing one without deleting prevents a double
        // delete.
        子.release();
        子 = std::move(拿回);
    }
    节点* p = 子.get();
    p->_父 = this;
    _子.push_back(std::move(子));
    ++节点结构版本;
    if (_在树中) p->_设置在树中(true);
    子节点顺序变化();
    return p;
}

std::unique_ptr<节点> 节点::移除子节点(节点* 子) {
    auto it = std::find_if(_子.begin(), _子.end(), [&](auto& c) { return c.get() == 子; });
    if (it == _子.end()) return nullptr;
    std::unique_ptr<节点> out = std::move(*it);
    _子.erase(it);
    ++节点结构版本;
    // Runs before the parent link is cleared, so leave handlers can still reach the ancestors.
    if (out->_在树中) out->_设置在树中(false);
    out->_父 = nullptr;
    子节点顺序变化();
    return out;
}

void 节点::移到最后() {
    if (!_父) return;
    auto& v = _父->_子;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& c) { return c.get() == this; });
    if (it == v.end() || it + 1 == v.end()) return;
    // Keeps the siblings' relative order: raising A in [A, B, C] gives [B, C, A].
    std::rotate(it, it + 1, v.end());
    ++节点结构版本;
    _父->子节点顺序变化();
}

void 节点::队列释放() {
    // The node may be destroyed before the deferred call runs, so the token is tested before this
    // is touched.
    auto 标记 = 存活标记();
    场景树.延迟调用([标记, this] {
        if (标记.expired()) return;
        if (_父) _父->移除子节点(this);  // the returned owner destroys it here
    });
}

节点* 节点::获取子节点(std::string_view 名称) const {
    for (auto& c : _子)
        if (c->_名称 == 名称) return c.get();
    return nullptr;
}

节点* 节点::获取节点(std::string_view 路径) const {
    const 节点* cur = this;
    while (cur && !路径.empty()) {
        auto slash = 路径.find('/');
        auto part = 路径.substr(0, slash);
        // Empty parts are skipped, so "/a//b" finds the same node as "a/b".
        if (!part.empty()) cur = cur->获取子节点(part);
        if (slash == std::string_view::npos) break;
        路径.remove_prefix(slash + 1);
    }
    return const_cast<节点*>(cur == this ? nullptr : cur);
}

节点* 节点::查找节点(std::string_view 名称) const {
    for (auto& c : _子) {
        if (c->_名称 == 名称) return c.get();
        if (auto* d = c->查找节点(名称)) return d;
    }
    return nullptr;
}

void 节点::设置可见(bool v) {
    if (_可见 == v) return;
    _可见 = v;
    // Reports this node's own flag; descendants emit nothing, though their 树中可见() may change.
    可见性变化(v);
}

bool 节点::树中可见() const {
    for (const 节点* n = this; n; n = n->_父)
        if (!n->_可见) return false;
    return true;
}

void 节点::加入组(const std::string& 组) {
    if (在组中(组)) return;
    _组.push_back(组);
    if (_在树中) 场景树._登记组(this, 组);
}

void 节点::离开组(const std::string& 组) {
    auto it = std::find(_组.begin(), _组.end(), 组);
    if (it == _组.end()) return;
    _组.erase(it);
    if (_在树中) 场景树._注销组(this, 组);
}

bool 节点::在组中(std::string_view 组) const {
    return std::find(_组.begin(), _组.end(), 组) != _组.end();
}

void 节点::_设置在树中(bool 在) {
    if (在) {
        _在树中 = true;
        for (auto& g : _组) 场景树._登记组(this, g);
        _进入树();
        进入树信号();
        场景树.节点进入树(this);
        // Copy: a child's enter may add siblings.
        std::vector<节点*> kids;
        for (auto& c : _子) kids.push_back(c.get());
        for (auto* c : kids)
            if (c->_父 == this && !c->_在树中) c->_设置在树中(true);
    } else {
        for (auto& c : _子)
            if (c->_在树中) c->_设置在树中(false);
        _离开树();
        离开树信号();
        // Groups are dropped after the hook and signal, which can therefore still find the node
        // through them.
        for (auto& g : _组) 场景树._注销组(this, g);
        _在树中 = false;
    }
}

void 控件::设置位置(二维 p) {
    // An unchanged value emits nothing, so a handler that sets the same position again does not
    // loop.
    if (_位置 == p) return;
    _位置 = p;
    位置变化(p);
}

void 控件::设置尺寸(二维 s) {
    if (_尺寸 == s) return;
    _尺寸 = s;
    尺寸变化(s);
}
