// The appearance window's listing of the looks folder, the worn mark and the choice of a look.
#include "pets/appearance_window.h"

#include <algorithm>

#include "character/attributes.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "core/save_values.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resource_folder.h"
#include "pets/appearance_cell.h"
#include "pets/appearances.h"

namespace {
// The comma expression turns the registration call into a bool initialiser, so it runs with this
// file's static initialisation.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "换装窗口", [] { return std::make_unique<换装窗口>(); }), true);

constexpr double 列宽 = 换装格子::宽度 + 10, 行高 = 换装格子::高度 + 10;
constexpr int 每行 = 5;

// A name missing from 形象顺序 gets the list's size as its position, which places it after every
// listed name.
int 顺序位置(const std::string& 名) {
    const auto& 顺序 = 换装窗口::形象顺序;
    return static_cast<int>(std::find(顺序.begin(), 顺序.end(), 名) - 顺序.begin());
}
}  // namespace

const std::vector<std::string> 换装窗口::形象顺序 = {"花果之星"};

换装窗口::换装窗口() : 控件("换装窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, (游戏场景::高度 - 高度) / 2});
    隐藏();
    auto* 背景 = 创建子节点<控件>("背景");
    背景->设置尺寸({宽度, 高度});
    _容器 = 背景->创建子节点<控件>("滑动容器")->创建子节点<控件>("容器");
    // Built before the window joins the scene, so the cells enter it with the window.
    加载所有形象();
}

// The saved choice is applied only on the first entry, but the connections are made on each entry
// because _离开树 drops them.
void 换装窗口::_进入树() {
    if (!_已选择) {
        _已选择 = true;
        加载当前选择();
    }
    _连接 += L换装.熟练度变化.连接到([this](const std::string& 名, std::int64_t) { _重绘形象(名); });
    _连接 += L换装.形象升级.连接到([this](const std::string& 名, int) { _重绘形象(名); });
    _连接 += L换装.形象解锁.连接到([this](const std::string& 名) { _重绘形象(名); });
}

void 换装窗口::_离开树() {
    _连接.断开全部();
}

// The cast skips children that are not cells, such as 间隔. That keeps index i here equal to index i
// in 形象列表, which the selection and redraw code rely on.
std::vector<换装格子*> 换装窗口::格子列表() const {
    std::vector<换装格子*> out;
    for (auto& c : _容器->子节点())
        if (auto* g = dynamic_cast<换装格子*>(c.get())) out.push_back(g);
    return out;
}

void 换装窗口::加载所有形象() {
    _格子连接.断开全部();
    while (!_容器->子节点().empty()) _容器->移除子节点(_容器->子节点().back().get());
    形象列表.clear();
    const std::string 目录(存档值规则::玩家形象目录);
    const auto 文件列表 = 资源::列出文件(路径::数据文件(目录), "");
    // The old records and cells are already gone at this point, so an empty folder leaves an empty
    // window.
    if (文件列表.empty()) {
        日志::警告(格式("无法读取形象目录: %s", 目录));
        return;
    }
    for (auto& 文件 : 文件列表) {
        const auto 文件名 = 路径::转UTF8(文件.filename());
        if (!文件名.ends_with(".png")) continue;
        if (!路径::是PNG图片(文件)) {
            日志::警告(格式("[换装系统] ⚠️ 形象图片无法读取，已跳过: %s", 文件名));
            continue;
        }
        形象记录 r;
        // Four bytes are the length of ".png", which the suffix test above has confirmed. The
        // match is case-sensitive, so a file ending in ".PNG" is not listed.
        r.名称 = 文件名.substr(0, 文件名.size() - 4);
        r.路径 = 目录 + 文件名;
        r.纹理 = r.路径;
        形象列表.push_back(std::move(r));
    }
    // 花果之星 has position 0 and comes first. The others share position 1 and fall back to comparing
    // their names.
    std::stable_sort(形象列表.begin(), 形象列表.end(), [](const 形象记录& a, const 形象记录& b) {
        const int pa = 顺序位置(a.名称), pb = 顺序位置(b.名称);
        return pa != pb ? pa < pb : a.名称 < b.名称;
    });
    for (std::size_t i = 0; i < 形象列表.size(); ++i) {
        auto& r = 形象列表[i];
        // The entry is created before it is read, so a default look with no record yet shows as
        // unlocked.
        L换装.初始化形象数据(r.名称);
        const auto 条目 = L换装.获取形象数据(r.名称);
        r.解锁 = 记录::取布尔(条目, "解锁");
        r.星级 = static_cast<int>(记录::取整数(条目, "星级", 1));
        r.熟练度 = 记录::取整数(条目, "熟练度");
        auto* 格子 = _容器->创建子节点<换装格子>();
        // For i = 7 this gives column 2 and row 1, so x = 380 and y = 270.
        格子->设置位置({static_cast<double>(i % 每行) * 列宽, static_cast<double>(i / 每行) * 行高});
        格子->设置数据(r.名称, r.纹理, r.路径);
        格子->更新形象状态(r.解锁, r.星级, r.熟练度);
        _格子连接 += 格子->换装选择.连接到(
            [this](const std::string& 路径, const std::string& 纹理) { _on_换装选择(路径, 纹理); });
    }
    // The integer division rounds up before the cast: 12 looks give (12 + 4) / 5 = 3 rows, which
    // puts the spacer at y = 810.
    const double 行数 = static_cast<double>((形象列表.size() + 每行 - 1) / 每行);
    auto* 间隔 = _容器->创建子节点<控件>("间隔");
    间隔->设置位置({0, 行数 * 行高});
    间隔->设置尺寸({0, 250});
    日志::信息(格式("[换装系统] 成功加载 %d 个形象", 形象列表.size()));
}

int 换装窗口::_索引(const std::string& 形象路径) const {
    for (std::size_t i = 0; i < 形象列表.size(); ++i)
        if (形象列表[i].路径 == 形象路径) return static_cast<int>(i);
    return -1;
}

// An empty saved path leaves the selection as it was. A path that is not listed sets the index to
// -1, and the refresh then clears the mark from every cell.
void 换装窗口::加载当前选择() {
    const auto 路径 = L存档.获取玩家形象();
    if (路径.empty()) return;
    当前选中索引 = _索引(路径);
    if (当前选中索引 >= 0) {
        const auto& r = 形象列表[static_cast<std::size_t>(当前选中索引)];
        L换装.更新当前形象名称(r.名称);
        同步形象到属性窗口(r.纹理);
    }
    刷新选中状态();
}

void 换装窗口::刷新选中状态() {
    const auto 格子 = 格子列表();
    for (std::size_t i = 0; i < 格子.size(); ++i) 格子[i]->设置选中(static_cast<int>(i) == 当前选中索引);
}

void 换装窗口::同步形象到属性窗口(const std::string& 纹理) {
    if (纹理.empty()) return;
    // 换装窗口 does not touch the portrait itself; the handler connected in L换装类::启动 sets it.
    L换装.形象纹理变化.发出(纹理);
}

void 换装窗口::_on_换装选择(const std::string& 形象路径, const std::string& 形象纹理) {
    const int 索引 = _索引(形象路径);
    // Only a listed, unlocked look can be worn, whoever asks.
    if (索引 < 0 || !L换装.是否已解锁(形象列表[static_cast<std::size_t>(索引)].名称)) return;
    // r refers into 形象列表, so nothing called before the toast may rebuild that list.
    const auto& r = 形象列表[static_cast<std::size_t>(索引)];
    当前选中索引 = 索引;
    // L换装 derives the worn look from this saved path, so the path is stored before the portrait
    // and attribute notifications go out.
    L存档.设置玩家形象(形象路径);
    L换装.更新当前形象名称(r.名称);
    刷新选中状态();
    同步形象到属性窗口(形象纹理);
    L属性.属性变更();
    L提示::弹出(格式("✓ 已更换形象: %s", r.名称), 1);
}

void 换装窗口::_重绘形象(const std::string& 形象名称) {
    for (std::size_t i = 0; i < 形象列表.size(); ++i) {
        if (形象列表[i].名称 != 形象名称) continue;
        const auto 条目 = L换装.获取形象数据(形象名称);
        auto& r = 形象列表[i];
        r.解锁 = 记录::取布尔(条目, "解锁");
        r.星级 = static_cast<int>(记录::取整数(条目, "星级", 1));
        r.熟练度 = 记录::取整数(条目, "熟练度");
        const auto 格子 = 格子列表();
        // 加载所有形象 fills the records before it creates the cells, so a signal raised in between can
        // find a record whose cell does not exist yet.
        if (i < 格子.size()) 格子[i]->更新形象状态(r.解锁, r.星级, r.熟练度);
        return;
    }
}
