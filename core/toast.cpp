// Toasts: creation and placement, the class-wide stack with its per-frame restacking node, the
// glide into each slot, the life timer and the fade.
#include "core/toast.h"

#include <cmath>

#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/utf8.h"
#include "engine/viewport.h"

namespace {
// Every style: the panel colours and the text colour.
const L提示::样式 样式表[] = {
    {{0.15, 0.15, 0.2, 0.85}, {0.6, 0.65, 0.75, 0.9}, {0.85, 0.88, 0.95, 1}},
    {{0.2, 0.35, 0.15, 0.85}, {0.5, 0.8, 0.3, 0.9}, {0.6, 1.0, 0.5, 1}},
    {{0.4, 0.15, 0.15, 0.85}, {0.9, 0.3, 0.3, 0.9}, {1.0, 0.5, 0.5, 1}},
    {{0.35, 0.25, 0.1, 0.85}, {0.9, 0.7, 0.2, 0.9}, {1.0, 0.85, 0.4, 1}},
};

// The weak marker tells whether the raw pointer may still be used, so it has to be checked before
// the toast is touched.
struct 活跃项 {
    std::weak_ptr<bool> 存活;
    L提示* 提示;
    连接 消失连接;
};

// Class-wide: the live toasts, oldest first, and the restacking node.
std::vector<活跃项> _活跃提示;
std::weak_ptr<bool> _管理器存活;

void 清理失效() {
    std::erase_if(_活跃提示, [](const 活跃项& e) { return e.存活.expired(); });
}

// Drops toasts that are gone, then sends every live one towards its slot.
void 重新堆叠(double) {
    // Purging first matters twice: the loop dereferences raw pointers, and the index of each
    // survivor is its slot (100, 130, 160 and so on).
    清理失效();
    for (std::size_t i = 0; i < _活跃提示.size(); ++i)
        _活跃提示[i].提示->更新目标位置(L提示::_基准目标Y + static_cast<double>(i) * L提示::_堆叠间距);
}

// The marker expires when the node is freed, so the next toast makes a new one.
void 确保管理器() {
    if (!_管理器存活.expired()) return;
    auto* 管理器 = 场景树.根节点().创建子节点<L提示队列>();
    _管理器存活 = 管理器->存活标记();
}

// Fast start, soft landing: at t = 0.5 the result is 1 - 0.0625 = 0.9375.
double 缓出四次(double t) {
    return 1.0 - std::pow(1.0 - t, 4);
}
}  // namespace

L提示队列::L提示队列() : 节点("_L提示队列") {
    每帧回调 = 重新堆叠;
}

std::function<double(const std::string&)>& L提示::宽度测量() {
    static std::function<double(const std::string&)> 测量;
    return 测量;
}

double L提示::默认宽度(const std::string& 文字) {
    return static_cast<double>(utf8::字符数(文字)) * 14.0 + 32.0;
}

const L提示::样式& L提示::获取样式(int 类型) {
    return 样式表[类型 >= 0 && 类型 <= 3 ? 类型 : 0];
}

L提示::L提示(std::string 提示文字, int 提示类型)
    : 控件("L提示"), _文本(std::move(提示文字)), _类型(提示类型) {
    每帧回调 = [this](double 秒) { _每帧(秒); };
}

void L提示::_进入树() {
    _年龄 = 0;
    _开始移动(目标Y坐标);
}

void L提示::_开始移动(double 目标) {
    // A negative target means no slot: rise by the set distance from the current height.
    if (目标 < 0) 目标 = 位置().y - 上升距离;
    _移动 = 移动{false, 0, 目标, 0, 存在时间};
}

void L提示::更新目标位置(double 新目标Y) {
    // Compared with where the toast stands, not with its current target: while it is a pixel or
    // more away, each call starts the move afresh from there; closer than that, a running move is
    // left to finish.
    if (std::abs(位置().y - 新目标Y) < 1.0) return;
    目标Y坐标 = 新目标Y;
    _开始移动(新目标Y);
}

void L提示::_每帧(double 秒) {
    if (_移动) {
        auto& m = *_移动;
        // Read late, so a position set after the move was started still counts as its start.
        if (!m.已取起点) {
            m.起点 = 位置().y;
            m.已取起点 = true;
        }
        m.已过 += 秒;
        double t = m.时长 > 0 ? std::min(1.0, m.已过 / m.时长) : 1.0;
        设置位置({位置().x, m.起点 + (m.终点 - m.起点) * 缓出四次(t)});
        if (t >= 1.0) _移动.reset();
    }
    if (_已消失) return;
    _年龄 += 秒;
    if (_年龄 < 存在时间) return;
    // At age 5.4 with the defaults this is 0.4 / 0.8 = 0.5, so half opacity; a zero fade time ends
    // the toast at once.
    double 渐隐 = 渐隐时间 > 0 ? (_年龄 - 存在时间) / 渐隐时间 : 1.0;
    _不透明度 = std::max(0.0, 1.0 - 渐隐);
    不透明度变化(_不透明度);
    if (渐隐 < 1.0) return;
    _已消失 = true;
    // Emitted before the release is queued, so the handler from _注册 takes the entry off the stack
    // and the others can close up.
    消失();
    队列释放();
}

void L提示::_注册() {
    确保管理器();
    清理失效();
    活跃项 项{存活标记(), this, {}};
    项.消失连接 =
        消失.连接到([this] { std::erase_if(_活跃提示, [this](const 活跃项& e) { return e.提示 == this; }); });
    _活跃提示.push_back(std::move(项));
    // The new entry is already counted: a third toast gets 100 + 2 * 30 = 160.
    目标Y坐标 = _基准目标Y + static_cast<double>(_活跃提示.size() - 1) * _堆叠间距;
}

L提示* L提示::弹出(const std::string& 提示文字, int 提示类型, 二维 目标位置) {
    auto* 提示 = 场景树.根节点().创建子节点<L提示>(提示文字, 提示类型);
    二维 锚点 = 目标位置;
    // {-1, -1} stands for no position given: centred across, 40% of the way down.
    if (目标位置 == 二维{-1, -1}) 锚点 = {视口.尺寸.x / 2, 视口.尺寸.y * 0.4};
    double 宽 = 宽度测量() ? 宽度测量()(提示文字) : 默认宽度(提示文字);
    提示->设置尺寸({宽, 默认高度});
    提示->设置位置({锚点.x - 宽 / 2, 锚点.y});
    提示->_注册();
    return 提示;
}

L提示* L提示::在控件上方(const 控件* 目标控件, const std::string& 提示文字, int 提示类型) {
    if (!目标控件) {
        日志::错误("L提示.在控件上方(): 控件无效");
        return nullptr;
    }
    if (!目标控件->在树中()) {
        日志::错误("L提示.在控件上方(): 控件不在场景树中");
        return nullptr;
    }
    二维 p = 屏幕位置(目标控件);
    return 弹出(提示文字, 提示类型, {p.x + 目标控件->尺寸().x / 2, p.y - 10});
}

L提示* L提示::屏幕中央(const std::string& 提示文字, int 提示类型) {
    return 弹出(提示文字, 提示类型, {视口.尺寸.x / 2, 视口.尺寸.y / 2});
}

int L提示::获取活跃数量() {
    // Toasts still fading are counted; they leave the stack only at 消失.
    清理失效();
    return static_cast<int>(_活跃提示.size());
}
