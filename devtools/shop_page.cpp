// The shop editor of the GM panel: reading and writing the shop file, the list, the form, and the
// four writes (apply, copy, delete) with their checks.
#include "devtools/shop_page.h"

#if QUORVEL_DEV_BUILD

#include <algorithm>
#include <cmath>

#include "core/save_windows.h"
#include "core/toast.h"
#include "devtools/data_file_writer.h"
#include "devtools/gm_question.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/utf8.h"
#include "town/shop_file.h"
#include "town/shop_window.h"

namespace fs = std::filesystem;

// Picking a product and building one both loop over this table, so a new row is loaded,
// range-checked and written without further code. The member pointer links a row to its form
// field, and the last three numbers are minimum, maximum and the value shown when the key is
// absent.
const std::array<商品数字字段, 6> 商店管理页::数字字段表 = {{
    {"售价:", "售价", false, &商品编辑字段::售价, 0, 1'000'000'000, 0},
    {"库存(-1无限):", "库存", false, &商品编辑字段::库存, -1, 9999, -1},
    {"排序(越小越前):", "排序", false, &商品编辑字段::排序, 1, 999, 仙坊文件::默认排序},
    {"需要等级:", "等级", true, &商品编辑字段::需要等级, 0, 999, 0},
    {"需要图鉴等级:", "图鉴等级", true, &商品编辑字段::需要图鉴等级, 0, 999, 0},
    {"需要成就点数:", "成就点数", true, &商品编辑字段::需要成就点数, 0, 9999, 0},
}};

namespace {
void 失败(const std::string& 文本) {
    L提示::弹出(文本, 2);
}

int 货币索引(const std::string& 货币) {
    for (std::size_t i = 0; i < 分类名称.size(); ++i)
        if (货币 == 分类名称[i]) return static_cast<int>(i);
    return -1;
}

// The list of a tab, made an empty one when the file has none (or something that is not a list).
字典& 分类列表(字典& 配置, const std::string& 键) {
    // Indexing inserts the key when it is missing. The result refers into 配置, so changes made
    // through it are part of what gets saved, and it must not outlive 配置.
    auto& v = 配置[键];
    if (!v.is_array()) v = 空数组();
    return v;
}

bool 有ID(const 字典& 商品, const std::string& 商品ID) {
    return 商品.is_object() && 记录::取文本(商品, "ID") == 商品ID;
}

// How many products of the whole file carry the ID.
int ID出现次数(const 字典& 配置, const std::string& 商品ID) {
    // Counts through all tabs, because an ID has to be unique in the whole file and not just in
    // the tab being shown.
    int n = 0;
    for (int i = 0; i < 分类数量; ++i)
        if (const auto* 列表 = 记录::找(配置, 商店管理页::分类键(i)); 列表 && 列表->is_array())
            for (auto& 商品 : *列表) n += 有ID(商品, 商品ID);
    return n;
}

// A one-time product "a1" named "剑" at 100 reads "a1 | 剑 | 100 (一次)".
std::string 行文本(const 字典& 商品) {
    return utf8::去首尾空白(格式("%s | %s | %d%s", 记录::取文本(商品, "ID"), 记录::取文本(商品, "名称"),
                                 记录::取整数(商品, "售价"), 记录::取布尔(商品, "一次性") ? " (一次)" : ""));
}
}  // namespace

// An index outside the tabs is clamped to the nearest one, so the array access stays in bounds.
std::string 商店管理页::分类键(int 分类) {
    return std::string(分类名称[static_cast<std::size_t>(std::clamp(分类, 0, 分类数量 - 1))]) + "商品";
}

商店管理页::商店管理页(const fs::path& 数据根) : _配置文件(数据根 / 仙坊文件::相对路径) {
    设置名称("商店管理");
}

// ---- the file ----

std::optional<字典> 商店管理页::_加载商店配置文件() const {
    return 数据文件::读取JSON对象(
        _配置文件, {格式("[GM] 商店配置文件不存在: %s", 路径::转UTF8(_配置文件)), "[GM] 无法打开商店配置文件",
                    "[GM] JSON解析失败: ", "[GM] 商店配置格式错误：根节点必须是对象", true});
}

bool 商店管理页::_保存商店配置文件(const 字典& 配置数据) {
    if (数据文件::写入JSON(_配置文件, 配置数据) != 0) {
        日志::错误("[GM] 无法保存商店配置文件");
        失败("❌ 商店配置文件保存失败！");
        return false;
    }
    日志::信息("[GM] ✅ 商店配置已保存");
    return true;
}

// ---- the list and the form ----

void 商店管理页::_刷新商店商品列表() {
    _填充列表("");
}

// Each row keeps its own copy of the record, and picking a row reads that copy, not the file. If
// the file cannot be loaded the list ends up empty, and the signal still fires so that the view
// drops its old rows.
void 商店管理页::_填充列表(const std::string& 高亮ID) {
    _商店_商品列表.clear();
    高亮行 = -1;
    if (const auto 配置 = _加载商店配置文件()) {
        for (auto& 商品 : 记录::取数组(*配置, 分类键(_商店_分类选择))) {
            // The first match wins. The test for an empty 高亮ID is needed because a product without
            // an ID reads as "" and would match.
            if (!高亮ID.empty() && 高亮行 < 0 && 有ID(商品, 高亮ID))
                高亮行 = static_cast<int>(_商店_商品列表.size());
            _商店_商品列表.push_back({行文本(商品), 商品});
        }
    } else {
        日志::警告("[GM] 无法加载商店配置文件");
    }
    列表变化();
}

void 商店管理页::_on_商店刷新按钮_pressed() {
    _刷新商店商品列表();
}

void 商店管理页::_on_商店分类变化(int 索引) {
    if (索引 < 0 || 索引 >= 分类数量) return;
    _商店_分类选择 = 索引;
    // Dropping the pick means an apply on the new tab adds a product instead of replacing one. The
    // form keeps its contents.
    _商店_当前选中ID.clear();
    _刷新商店商品列表();
}

// Stock and order are set apart from the struct's start values of 0 and 1: an emptied form stands
// for unlimited stock and order 99.
void 商店管理页::_清空商品编辑区() {
    字段 = 商品编辑字段{};
    字段.库存 = -1;
    字段.排序 = 99;
    越界警告.clear();
    编辑器变化();
}

void 商店管理页::_on_商店新增按钮_pressed() {
    _清空商品编辑区();
    // The ID comes from the clock in milliseconds: a time of 1000.5 seconds gives shop_1000500. It
    // becomes the current ID although the file has no such product yet, so apply finds nothing to
    // replace and appends.
    字段.ID = 格式("shop_%d", static_cast<std::int64_t>(std::floor(时钟::unix时间() * 1000)));
    字段.售价 = 100;
    _商店_当前选中ID = 字段.ID;
    编辑器变化();
}

void 商店管理页::_on_商店列表项选中(int 索引) {
    if (索引 < 0 || 索引 >= static_cast<int>(_商店_商品列表.size())) return;
    const 字典& 商品 = _商店_商品列表[static_cast<std::size_t>(索引)].商品;
    if (!商品.is_object() || 商品.empty()) return;
    _商店_当前选中ID = 记录::取文本(商品, "ID");
    // Remembered apart from the tab on show, since a later delete looks in the tab the product was
    // picked from.
    _商店_当前选中分类 = _商店_分类选择;

    商品编辑字段 f = 字段;  // an unknown currency leaves the choice as it was
    std::vector<越界值> 警告;
    f.ID = 记录::取文本(商品, "ID");
    f.名称 = 记录::取文本(商品, "名称");
    f.物品模板 = 记录::取文本(商品, "物品模板");
    f.描述 = 记录::取文本(商品, "描述");
    f.一次性 = 记录::取布尔(商品, "一次性");
    f.每日限购 = 记录::取布尔(商品, "每日限购");
    const std::string 货币 = 记录::取文本(商品, "货币类型", "金币");
    // A missing currency reads as "金币", which is a listed one, so the else branch is reached only
    // when the key exists and the result of 找 can be dereferenced.
    if (const int i = 货币索引(货币); i >= 0)
        f.货币类型 = i;
    else
        警告.push_back({"货币类型", 记录::日志文本(*记录::找(商品, "货币类型")), &商品编辑字段::货币类型,
                        f.货币类型,
                        分类名称[static_cast<std::size_t>(std::clamp(f.货币类型, 0, 分类数量 - 1))]});

    const 字典 条件 = 记录::取字典(商品, "购买条件");
    for (auto& d : 数字字段表) {
        int 显示 = d.缺省;
        // An absent key shows the default and raises no warning. A stock of 20000 is shown as 9999
        // and recorded as "库存 20000 → 9999"; a text shows the default and is recorded too.
        if (const 字典* v = 记录::找(d.是条件 ? 条件 : 商品, d.键)) {
            if (记录::是数字(*v))
                显示 = static_cast<int>(std::clamp<std::int64_t>(记录::转整数(*v), d.最小, d.最大));
            // 5.0 is held as 5; 5.5, 20000 in a field up to 9999, or a text are not.
            if (!记录::是数字(*v) || v->get<double>() != 显示) {
                const std::string 名 = d.是条件 ? std::string("购买条件.") + d.键 : std::string(d.键);
                警告.push_back({名, 记录::日志文本(*v), d.成员, 显示, std::to_string(显示)});
            }
        }
        f.*(d.成员) = 显示;
    }
    // Fields and warnings are replaced together, so the warnings always belong to the product in
    // the form and none are left from the one before.
    字段 = std::move(f);
    越界警告 = std::move(警告);
    if (!越界警告.empty()) {
        std::string 说明;
        for (auto& w : 越界警告) 说明 += (说明.empty() ? "" : "，") + w.说明();
        日志::警告(格式("[GM] ⚠️ 商品数值超出编辑范围: %s (%s)", _商店_当前选中ID, 说明));
        失败(格式("⚠️ 数值超出编辑范围：%s", 说明));
    }
    编辑器变化();
}

// A warning counts only while its field still holds the substitute value. If 20000 was shown as
// 9999 and the developer typed 50, the 50 is a deliberate edit and needs no question.
std::vector<越界值> 商店管理页::将被夹取的值() const {
    std::vector<越界值> out;
    for (auto& w : 越界警告)
        if (字段.*(w.成员) == w.显示值) out.push_back(w);
    return out;
}

// Works on a copy of the original, which is how keys without a form field survive; an empty
// original gives a product with the form's keys only. A flag that is off is removed, not written
// as false.
字典 商店管理页::_从编辑区构建商品(const 字典& 原商品) const {
    字典 商品 = 原商品.is_object() ? 原商品 : 空字典();
    商品["ID"] = utf8::去首尾空白(字段.ID);
    商品["名称"] = utf8::去首尾空白(字段.名称);
    商品["物品模板"] = utf8::去首尾空白(字段.物品模板);
    商品["货币类型"] = 分类名称[static_cast<std::size_t>(std::clamp(字段.货币类型, 0, 分类数量 - 1))];
    商品["描述"] = 字段.描述;
    auto 真值键 = [&商品](const char* 键, bool 勾选) {
        if (勾选)
            商品[键] = true;
        else
            商品.erase(键);
    };
    真值键("一次性", 字段.一次性);
    真值键("每日限购", 字段.每日限购);
    // Conditions are collected from the table rows, and those at 0 are left out. When none remains
    // the whole "购买条件" key goes.
    字典 条件 = 空字典();
    for (auto& d : 数字字段表) {
        const int v = std::clamp(字段.*(d.成员), d.最小, d.最大);
        if (!d.是条件)
            商品[d.键] = v;
        else if (v > 0)
            条件[d.键] = v;
    }
    if (条件.empty())
        商品.erase("购买条件");
    else
        商品["购买条件"] = std::move(条件);
    return 商品;
}

// ---- writes ----

bool 商店管理页::_先确认夹取(std::function<void()> 继续) {
    // True means that a question is open and the caller must stop without writing. A yes calls the
    // same operation again with its confirmed flag set, so file and fields are read afresh at that
    // point.
    const auto 夹取 = 将被夹取的值();
    if (夹取.empty()) return false;
    std::string 文本 = "以下数值超出编辑范围，将按范围写入：";
    for (auto& w : 夹取) 文本 += "\n" + w.说明();
    文本 += "\n确定继续吗？";
    GM确认::询问(确认对话框, *this, 文本, [继续 = std::move(继续)](bool 是) {
        if (是) 继续();
    });
    return true;
}

bool 商店管理页::_on_商店应用修改按钮_pressed() {
    return _应用修改(false);
}

bool 商店管理页::_on_商店保存按钮_pressed() {
    return _应用修改(false);
}

bool 商店管理页::_应用修改(bool 夹取已确认) {
    const std::string 新ID = utf8::去首尾空白(字段.ID);
    if (新ID.empty()) {
        失败("商品ID不能为空！");
        return false;
    }
    auto 配置 = _加载商店配置文件();
    if (!配置) {
        失败("无法加载配置数据！");
        return false;
    }
    字典& 列表 = 分类列表(*配置, 分类键(_商店_分类选择));
    std::vector<std::size_t> 替换;
    // An empty selection must be skipped here: products without an ID read as "" and would all
    // count as the one to replace.
    if (!_商店_当前选中ID.empty())
        for (std::size_t i = 0; i < 列表.size(); ++i)
            if (有ID(列表[i], _商店_当前选中ID)) 替换.push_back(i);
    // The file must end up holding the ID once: no other product may have it, and a picked ID that
    // stands twice in the tab cannot be told apart.
    const int 别处 = ID出现次数(*配置, 新ID) - (新ID == _商店_当前选中ID ? static_cast<int>(替换.size()) : 0);
    // Counts how often the ID would stand in the file afterwards. Keeping a unique ID gives 0 + 1
    // and passes; renaming to an ID used in another tab gives 1 + 1 and is refused; a picked ID
    // found twice in the tab gives 0 + 2 and is refused. A new product has no entry to replace but
    // still counts as 1.
    if (别处 + std::max<std::size_t>(替换.size(), 1) > 1) {
        失败(格式(" 该ID已存在：%s", 新ID));
        return false;
    }
    if (!夹取已确认 && _先确认夹取([this] { _应用修改(true); })) return false;

    const 字典 商品 = _从编辑区构建商品(替换.empty() ? 空字典() : 列表[替换.front()]);
    if (替换.empty())
        列表.push_back(商品);
    else
        列表[替换.front()] = 商品;
    if (!_保存商店配置文件(*配置)) return false;

    // The old ID is saved before it is overwritten, as the purchase records are filed under it.
    // They move only if an entry was replaced: a new product whose generated ID was edited has
    // none to bring along.
    const std::string 旧ID = _商店_当前选中ID;
    _商店_当前选中ID = 新ID;
    越界警告.clear();
    if (!替换.empty() && 旧ID != 新ID) _迁移购买记录(旧ID, 新ID);
    _刷新商店商品列表();
    _重新加载仙坊();
    编辑器变化();
    L提示::弹出("✅ 商品已保存！", 1);
    return true;
}

bool 商店管理页::_on_商店另存为按钮_pressed() {
    return _复制为新商品(false);
}

// Unlike apply, this also demands a name and refuses an ID found anywhere in the file, the picked
// product's own included, so the ID must be changed first.
bool 商店管理页::_复制为新商品(bool 夹取已确认) {
    const std::string 新ID = utf8::去首尾空白(字段.ID);
    const std::string 新名称 = utf8::去首尾空白(字段.名称);
    if (新ID.empty()) {
        失败("请先填写新商品的ID！");
        return false;
    }
    if (新名称.empty()) {
        失败("请先填写新商品的名称！");
        return false;
    }
    // After a confirmed clamp the function runs a second time from the top; the test keeps this
    // line from being logged twice.
    if (!夹取已确认) 日志::信息(格式("[GM] 📋 准备复制为新商品: ID=%s, 名称=%s", 新ID, 新名称));
    auto 配置 = _加载商店配置文件();
    if (!配置) {
        失败("无法加载配置数据！");
        return false;
    }
    if (ID出现次数(*配置, 新ID) > 0) {
        失败(格式(" 该ID已存在：%s", 新ID));
        return false;
    }
    if (!夹取已确认 && _先确认夹取([this] { _复制为新商品(true); })) return false;

    // The tab is rebuilt from its object entries, so anything else in the array is dropped on
    // saving.
    字典 列表 = 空数组();
    for (auto& 商品 : 记录::取数组(*配置, 分类键(_商店_分类选择)))
        if (商品.is_object()) 列表.push_back(商品);
    // Built over an empty record: keys of the source product that the form has no field for are
    // not copied.
    列表.push_back(_从编辑区构建商品(空字典()));
    (*配置)[分类键(_商店_分类选择)] = std::move(列表);
    日志::信息(格式("[GM] ✅ 已添加新商品: %s (%s)", 新ID, 新名称));
    if (!_保存商店配置文件(*配置)) return false;

    _商店_当前选中ID = 新ID;
    _填充列表(新ID);
    _重新加载仙坊();
    L提示::弹出(格式("✅ 已成功创建新商品：%s", 新ID), 1);
    return true;
}

void 商店管理页::_on_商店删除按钮_pressed() {
    if (_商店_当前选中ID.empty()) {
        失败("请先选择要删除的商品！");
        return;
    }
    // ID and tab are copied so that the answer deletes the product named in the question, even if
    // another row is picked meanwhile.
    const std::string 商品ID = _商店_当前选中ID;
    const int 分类 = _商店_当前选中分类;
    GM确认::询问(确认对话框, *this, 格式("确定要删除商品 '%s' 吗？", 商品ID), [this, 商品ID, 分类](bool 是) {
        if (是)
            _删除商品(商品ID, 分类);
        else
            日志::信息("[GM] ❌ 用户取消删除");
    });
}

// Removes every entry of the tab with this ID, duplicates included, and drops entries that are not
// objects. With no match it returns before saving, so the file stays unchanged.
bool 商店管理页::_删除商品(const std::string& 商品ID, int 分类) {
    auto 配置 = _加载商店配置文件();
    if (!配置) {
        日志::错误("[GM] 无法加载配置数据");
        失败("无法加载配置数据！");
        return false;
    }
    const std::string 键 = 分类键(分类);
    日志::信息(格式("[GM] 🗑️ 开始删除: ID=%s, 分类=%s", 商品ID, 键));
    字典 剩余 = 空数组();
    int 删除数 = 0;
    for (auto& 商品 : 记录::取数组(*配置, 键)) {
        if (!商品.is_object()) continue;
        if (有ID(商品, 商品ID)) {
            日志::信息(格式("[GM]   找到匹配项: %s", 记录::取文本(商品, "名称")));
            ++删除数;
        } else {
            剩余.push_back(商品);
        }
    }
    日志::信息(格式("[GM]   删除了 %d 个项目，剩余 %d 个", 删除数, 剩余.size()));
    if (删除数 == 0) {
        失败(格式("未找到要删除的商品！ID: %s", 商品ID));
        return false;
    }
    (*配置)[键] = std::move(剩余);
    if (!_保存商店配置文件(*配置)) return false;

    _商店_当前选中ID.clear();
    _清空商品编辑区();
    _刷新商店商品列表();
    _重新加载仙坊();
    L提示::弹出("✅ 已成功删除商品！", 1);
    return true;
}

// ---- the shop window ----

仙坊窗口* 商店管理页::_仙坊窗口() const {
    // The cast gives null when no node is found or the node is of another class, so callers test
    // the result before use.
    return dynamic_cast<仙坊窗口*>(场景树.根节点().获取节点(仙坊窗口路径));
}

void 商店管理页::_重新加载仙坊() const {
    if (auto* 窗口 = _仙坊窗口()) 窗口->重新加载配置();
}

// The purchase records follow a renamed product, so that its stock and one-time state stay.
void 商店管理页::_迁移购买记录(const std::string& 旧ID, const std::string& 新ID) {
    auto* 窗口 = _仙坊窗口();
    // Only the running window's records are changed; without a window nothing is moved.
    if (!窗口) return;
    auto 迁移 = [&](字典& 计数) {
        const 字典* 旧 = 记录::找(计数, 旧ID);
        if (!旧) return;
        // Counts already under the new ID are added, not overwritten: 3 old and 2 new make 5,
        // before the limit of 夹取计数. The sum is taken before the erase, which would leave 旧
        // dangling.
        const std::int64_t n = 记录::夹取计数(记录::转计数(*旧) + 记录::取整数(计数, 新ID));
        计数.erase(旧ID);
        计数[新ID] = n;
    };
    迁移(窗口->已购买记录);
    // The daily records hold one object of counts per date, and each gets the same move as the
    // overall record.
    for (auto& [日期, 计数] : 窗口->每日购买记录.items())
        if (计数.is_object()) 迁移(计数);
    日志::信息(格式("[GM] 购买记录已随商品改名: %s → %s", 旧ID, 新ID));
}

#endif
