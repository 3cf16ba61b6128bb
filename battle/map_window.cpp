// The map window: its children, set-up, the restore from the settings, modes, selection and the
// difficulty boxes.
#include "battle/map_window.h"

#include "battle/enemy_manager.h"
#include "battle/map_cells.h"
#include "battle/map_hooks.h"
#include "core/settings.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/timer.h"

namespace {
// A map key of the settings: its value when it has the kind the map needs, else the settings'
// default for that key, with a warning.
std::int64_t 设置整数(const char* 键) {
    const std::int64_t 默认值 = 记录::取整数(L配置类::默认配置(), 键);
    auto v = L配置.取值(键);
    // Accepts any JSON number, so a fractional value is converted and not replaced by the default.
    if (v.is_number()) return 记录::转整数(v);
    日志::警告(格式("[地图窗口] ⚠️ 配置项 %s 的值类型错误（%s），使用默认值 %d", 键,
                    v.dump(), 默认值));
    return 默认值;
}

std::string 设置文本(const char* 键) {
    const std::string 默认值 = 记录::取文本(L配置类::默认配置(), 键);
    auto v = L配置.取值(键);
    if (v.is_string()) return v.get<std::string>();
    日志::警告(格式("[地图窗口] ⚠️ 配置项 %s 的值类型错误（%s），使用默认值 %s", 键,
                    v.dump(), 默认值));
    return 默认值;
}

// The saved id when it has a row that is open; else the first open row; else the first row.
template <class 开放>
int 校验行(const std::vector<地图行>& 表, int id, 开放 是否开放) {
    // With no rows there is nothing to fall back on, and front() needs an element, so the id goes
    // back unchanged.
    if (表.empty()) return id;
    auto* r = 地图表::查找(表, id);
    if (!r) return 表.front().id;
    if (是否开放(*r)) return id;
    for (auto& 行 : 表)
        if (是否开放(行)) return 行.id;
    // Reached when every row is closed. The returned row can therefore be a locked one, and
    // callers cannot take the result as proof that it is open.
    return 表.front().id;
}

// Clearing all five first keeps at most one box ticked. An unknown name leaves them all empty,
// which 读取勾选 reports as 简单.
void 设置勾选(std::array<bool, 5>& 框, const std::string& 难度) {
    框.fill(false);
    int i = 地图表::难度序号(难度);
    if (i >= 0) 框[i] = true;
}

std::string 读取勾选(const std::array<bool, 5>& 框) {
    // Looks from the hardest down, so the harder of two ticked boxes wins. Index 0 needs no test
    // because it is also the fallback.
    for (int i = 4; i >= 1; --i)
        if (框[i]) return 地图表::难度名[i];
    return "简单";
}
}  // namespace

void 地图预览::设置文本(std::string t) {
    文本 = std::move(t);
    // Sent after the assignment so that listeners read the new text. It is sent even when the text
    // is the same as before.
    文本变化();
}

地图窗口::地图窗口() : 控件("地图窗口") {
    加入组(组名);
    设置尺寸({宽度, 高度});
    设置位置({(1600 - 宽度) / 2, (900 - 高度) / 2});
    隐藏();
    创建子节点<控件>("背景");  // the bar drags the window by it
    _野外容器 = 创建子节点<节点>("野外容器");
    _副本容器 = 创建子节点<节点>("副本容器");
    _挑战容器 = 创建子节点<节点>("挑战容器");
    _敌人预览 = 创建子节点<地图预览>("敌人预览");
    _副本敌人预览 = 创建子节点<地图预览>("副本敌人预览");
    _挑战信息预览 = 创建子节点<地图预览>("挑战信息预览");
    // Only the wild grid and preview stay visible, matching the initial value of 当前模式.
    _副本容器->隐藏();
    _挑战容器->隐藏();
    _副本敌人预览->隐藏();
    _挑战信息预览->隐藏();
}

地图窗口::~地图窗口() = default;

void 地图窗口::_进入树() {
    // These connections are made on every entry, so old ones are dropped first. Otherwise one
    // signal would be handled twice.
    _连接.断开全部();
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (可见) _窗口显示();
    });
    _连接 += L地图挂钩.成就解锁.连接到([this](const std::string&, const std::string&) {
        刷新地图格子锁定状态();
        刷新副本格子锁定状态();
        刷新挑战格子锁定状态();
    });
    // The rest runs once in the window's life: entering the tree again keeps the cells, the timers
    // and the progress.
    if (_已设置) return;
    _已设置 = true;
    _万妖冢计时器 = 创建子节点<计时器>(万妖冢间隔(), false, "万妖冢计时器");
    _锁妖塔计时器 = 创建子节点<计时器>(锁妖塔间隔(), false, "锁妖塔计时器");
    // Kept in _计时连接, which _离开树 does not touch. In _连接 these would be lost on leaving the tree and
    // not made again, since this part runs once.
    _计时连接 += _万妖冢计时器->timeout.连接到([this] { _发放挑战灵石("2001"); });
    _计时连接 += _锁妖塔计时器->timeout.连接到([this] { _发放挑战灵石("2002"); });
    _万妖冢计时器->开始();
    _锁妖塔计时器->开始();
    加载挑战进度();
    初始化地图格子();
    // Must follow 初始化地图格子, because it marks the chosen cells and so needs them to exist.
    _恢复保存的选择();
}

void 地图窗口::_离开树() {
    _连接.断开全部();
}

void 地图窗口::初始化地图格子() {
    // Empties the grids first, so a repeated call rebuilds the cells without duplicates. The child
    // list is read again on each turn because every removal shortens it.
    for (auto* 容器 : {_野外容器, _副本容器, _挑战容器})
        while (!容器->子节点().empty()) 容器->移除子节点(容器->子节点().back().get());
    for (auto& r : 地图表::关卡配置())
        _野外容器->创建子节点<野外格子>()->设置关卡信息(r.id, r.name, r.图标, r.未开放);
    for (auto& r : 地图表::副本配置())
        _副本容器->创建子节点<副本格子>()->设置副本信息(r.id, r.name, r.图标, r.解锁成就);
    for (auto& r : 地图表::挑战配置())
        _挑战容器->创建子节点<挑战格子>()->设置挑战信息(r.id, r.name, r.图标, 1, r.最高层数, r.未开放,
                                                        r.解锁成就);
}

void 地图窗口::_恢复保存的选择() {
    const int 关卡 = static_cast<int>(设置整数("当前关卡ID"));
    const std::string 难度 = 设置文本("当前难度");
    const int 副本 = static_cast<int>(设置整数("当前副本ID"));
    const std::string 副本难度 = 设置文本("当前副本难度");
    const int 挑战 = static_cast<int>(设置整数("当前挑战ID"));

    // Dungeons and challenges are gated by the achievement in their row, while wild areas are
    // asked for by id.
    auto 行已开放 = [](const 地图行& r) { return 地图表::成就已达成(r.解锁成就); };
    当前选择的关卡 =
        校验行(地图表::关卡配置(), 关卡, [](const 地图行& r) { return 地图表::区域已开放(r.id); });
    当前选择的副本 = 校验行(地图表::副本配置(), 副本, 行已开放);
    当前选择的挑战ID = 校验行(地图表::挑战配置(), 挑战, 行已开放);
    // The mode is not read from the settings, so the window starts in the wild mode.
    当前模式 = "野外";
    设置勾选(难度选择, 难度);
    设置勾选(副本难度选择, 副本难度);

    敌人管理器.当前难度 = 难度;
    敌人管理器.当前副本难度 = 副本难度;
    敌人管理器.保存的关卡ID = 当前选择的关卡;
    敌人管理器.保存的难度 = 难度;
    if (auto 名 = 地图表::关卡名称(当前选择的关卡); !名.empty()) 敌人管理器.保存的关卡名称 = 名;

    _标记选中(_野外容器, 当前选择的关卡);
    _标记选中(_副本容器, 当前选择的副本);
    _标记选中(_挑战容器, 当前选择的挑战ID);
    选择变化();
    // Fills the preview directly and not through 显示关卡敌人, which would write the id to the settings.
    // A fallback row chosen above thus leaves the saved id alone.
    显示难度信息(当前选择的关卡, 难度);
}

std::string 地图窗口::获取当前难度() const {
    return 读取勾选(难度选择);
}

std::string 地图窗口::获取当前副本难度() const {
    return 读取勾选(副本难度选择);
}

void 地图窗口::_切换模式(const std::string& 模式) {
    当前模式 = 模式;
    _敌人预览->设置可见(模式 == "野外");
    _野外容器->设置可见(模式 == "野外");
    _副本敌人预览->设置可见(模式 == "副本");
    _副本容器->设置可见(模式 == "副本");
    _挑战信息预览->设置可见(模式 == "挑战");
    _挑战容器->设置可见(模式 == "挑战");
    // Comes last, so that listeners redraw with the new mode and visibility in place.
    选择变化();
}

void 地图窗口::_on_东胜神州_pressed() {
    if (当前模式 == "野外") return;
    _切换模式("野外");
}

void 地图窗口::_on_南赡部洲_pressed() {
    if (当前模式 == "副本") return;
    _切换模式("副本");
    if (当前选择的副本 > 0) 显示副本信息(当前选择的副本);
}

void 地图窗口::_on_北俱芦洲_pressed() {
    if (当前模式 == "挑战") return;
    _切换模式("挑战");
    显示挑战信息(获取当前挑战层数());
}

// Runs each time the window becomes visible and rebuilds the text of the current mode only, so
// that it reflects what changed while the window was hidden.
void 地图窗口::_窗口显示() {
    _敌人预览->设置可见(当前模式 == "野外");
    _副本敌人预览->设置可见(当前模式 == "副本");
    _挑战信息预览->设置可见(当前模式 == "挑战");
    if (当前模式 == "野外") {
        if (当前选择的关卡 > 0) 显示难度信息(当前选择的关卡, 获取当前难度());
    } else if (当前模式 == "副本") {
        if (当前选择的副本 > 0) 显示副本信息(当前选择的副本);
    } else {
        显示挑战信息(获取当前挑战层数());
    }
}

// Marks the first cell with the id and unmarks the others; an id without a cell clears the whole
// grid. Cells already in the right state are not called.
void 地图窗口::_标记选中(节点* 容器, int id) {
    bool 已标记 = false;
    for (auto& c : 容器->子节点()) {
        auto* 格 = dynamic_cast<地图格子*>(c.get());
        if (!格) continue;
        bool 选中 = !已标记 && 格->行ID() == id;
        已标记 = 已标记 || 选中;
        if (格->是否选中 != 选中) 格->设置选中状态(选中);
    }
}

void 地图窗口::_刷新格子(节点* 容器) {
    for (auto& c : 容器->子节点())
        if (auto* 格 = dynamic_cast<地图格子*>(c.get())) 格->更新锁定状态();
}

void 地图窗口::刷新地图格子锁定状态() {
    _刷新格子(_野外容器);
}
void 地图窗口::刷新副本格子锁定状态() {
    _刷新格子(_副本容器);
}
void 地图窗口::刷新挑战格子锁定状态() {
    _刷新格子(_挑战容器);
}

bool 地图窗口::点击格子(int id) {
    节点* 容器 = 当前模式 == "副本" ? _副本容器 : 当前模式 == "挑战" ? _挑战容器 : _野外容器;
    for (auto& c : 容器->子节点()) {
        auto* 格 = dynamic_cast<地图格子*>(c.get());
        if (!格 || 格->行ID() != id) continue;
        格->_on_选择按钮_pressed();
        // The answer is the cell's state after the press, so a click refused by its lock check
        // leaves an unselected cell reporting false.
        return 格->是否选中;
    }
    return false;
}

void 地图窗口::显示关卡敌人(int 关卡ID) {
    // Outside the wild mode the call does nothing: neither the settings nor 敌人管理器 change.
    if (当前模式 != "野外") return;
    当前选择的关卡 = 关卡ID;
    L配置.设值("当前关卡ID", 关卡ID);
    const std::string 难度 = 获取当前难度();
    敌人管理器.保存的关卡ID = 关卡ID;
    敌人管理器.当前难度 = 难度;
    敌人管理器.保存的难度 = 难度;
    敌人管理器.保存的关卡名称 = 地图表::关卡名称(关卡ID);
    _标记选中(_野外容器, 关卡ID);
    显示难度信息(关卡ID, 难度);
}

void 地图窗口::_on_难度按钮_pressed(const std::string& 难度) {
    // An unknown name is dropped before it can clear the boxes or reach the settings.
    if (地图表::难度序号(难度) < 0) return;
    设置勾选(难度选择, 难度);
    敌人管理器.当前难度 = 难度;
    敌人管理器.保存的难度 = 难度;
    L配置.设值("当前难度", 难度);
    选择变化();
    if (当前模式 == "野外" && 当前选择的关卡 > 0) 显示难度信息(当前选择的关卡, 难度);
}

// Serves both a new choice and a refresh after a difficulty change; a refresh simply stores the
// same id again.
void 地图窗口::显示副本信息(int 副本ID) {
    当前选择的副本 = 副本ID;
    L配置.设值("当前副本ID", 副本ID);
    _标记选中(_副本容器, 副本ID);
    _副本敌人预览->设置文本(生成副本预览(副本ID, 获取当前副本难度()));
}

void 地图窗口::_on_副本难度按钮_pressed(const std::string& 难度) {
    if (地图表::难度序号(难度) < 0) return;
    设置勾选(副本难度选择, 难度);
    敌人管理器.当前副本难度 = 难度;
    L配置.设值("当前副本难度", 难度);
    选择变化();
    if (当前选择的副本 > 0) 显示副本信息(当前选择的副本);
}

void 地图窗口::设置副本选项(int 次数, bool 循环, bool 战败重复时重来) {
    挑战次数 = 次数;
    循环选项 = 循环;
    战败重复 = 战败重复时重来;
    选择变化();
}

void 地图窗口::选择挑战地图(int id) {
    // Set before the preview is built, because 生成挑战预览 takes the challenge from this field and not
    // from an argument.
    当前选择的挑战ID = id;
    L配置.设值("当前挑战ID", id);
    _标记选中(_挑战容器, id);
    显示挑战信息(获取当前挑战层数());
}

void 地图窗口::显示难度信息(int 关卡ID, const std::string& 难度) {
    _敌人预览->设置文本(生成野外预览(关卡ID, 难度));
}

// The layer argument is ignored: the preview text asks for the current layer itself.
void 地图窗口::显示挑战信息(std::int64_t) {
    _挑战信息预览->设置文本(生成挑战预览());
}
