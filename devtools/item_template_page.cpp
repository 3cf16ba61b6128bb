// The item-template editor of the GM panel: listing, loading, building a template from the fields,
// writing, deleting, the registry and the bag.
#include "devtools/item_template_page.h"

#if QUORVEL_DEV_BUILD

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/confirm_dialog.h"
#include "core/message_log.h"
#include "devtools/data_file_writer.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resource_folder.h"
#include "engine/utf8.h"

namespace fs = std::filesystem;

// Edits item templates as JSON files on disk, with 字段 as the working copy between a file and the
// controls. Choosing a list row loads its file into 字段; saving turns 字段 back into a record, laid
// over the file's own, and writes it. The path in _物品管理_当前选中物品 decides which file the save, delete
// and bag handlers act on, and an empty path stops them. After a template is written or deleted,
// the registry is rebuilt from disk and then the list is refreshed, so both follow the files
// rather than the fields.
const std::array<物品分类, 14> 物品管理页::分类表 = {{
    {"全部", "", -1},
    {"装备 (zb)", "zb", -1},
    {"丹药-全部 (xhp)", "xhp", -1},
    {"丹药-通用 (类型2)", "xhp", 2},
    {"回血丹药 (类型3)", "xhp", 3},
    {"回蓝丹药 (类型4)", "xhp", 4},
    {"材料 (cl)", "cl", -1},
    {"宝石 (bs)", "bs", -1},
    {"换装 (hz)", "hz", -1},
    {"技能书 (jns)", "jns", -1},
    {"法宝 (fb)", "fb", -1},
    {"灵宠技能 (cwjn)", "cwjn", -1},
    {"信物 (xw)", "xw", -1},
    {"礼物 (lw)", "lw", -1},
}};

const std::array<const char*, 13> 物品管理页::效果类型表 = {
    "无",       "比例回血", "固定回血", "比例回蓝", "固定回蓝", "百分比增益", "固定增益",
    "掉率加成", "技能书",   "换装",     "法宝",     "信物",     "礼物"};

// The label at index 5 differs from the type name stored in files, so it is answered before the
// table is used. Index 0 and indexes out of range give an empty string.
std::string 物品管理页::效果类型写入名(int 索引) {
    if (索引 == 5) return "百分比";
    if (索引 < 1 || 索引 >= static_cast<int>(效果类型表.size())) return "";
    return 效果类型表[static_cast<std::size_t>(索引)];
}

namespace {
// Changes ASCII letters alone; the bytes of a multi-byte UTF-8 character lie outside A to Z and
// pass through unchanged.
std::string 小写(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The way back from 效果类型写入名: "百分比" gives 5. An unknown or missing type gives 0, the same as "无",
// so the loader has to look at the effect itself to tell them apart.
int 效果类型索引(const std::string& 类型) {
    if (类型 == "百分比") return 5;
    for (std::size_t i = 1; i < 物品管理页::效果类型表.size(); ++i)
        if (类型 == 物品管理页::效果类型表[i]) return static_cast<int>(i);
    return 0;
}

// A typed text as the record stores it: a whole number, a real when it reads as a number, else text.
字典 读数(const std::string& 文本, bool 点号为实数) {
    long long 整 = 0;
    const char* b = 文本.data();
    const char* e = b + 文本.size();
    const bool 有点 = 文本.find('.') != std::string::npos;
    // The integer parse counts only if it consumes the whole text: "30" is stored as 30, while
    // "1.5" stops at the point and goes on to strtod. A whole number too large for long long
    // becomes a real there, and "nan", "inf" or "12abc" stay text.
    if (!(点号为实数 && 有点)) {
        auto [p, ec] = std::from_chars(b, e, 整);
        if (ec == std::errc{} && p == e) return 整;
    }
    char* 尾 = nullptr;
    const double 实 = std::strtod(文本.c_str(), &尾);
    if (!文本.empty() && 尾 == 文本.c_str() + 文本.size() && std::isfinite(实)) return 实;
    return 文本;
}

// Strings are shown without JSON quotes; other values appear as JSON text, so a real 30.0 shows as
// "30.0" and 读数 makes it a real again.
std::string 显示文本(const 字典& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    return v.dump();
}

int 夹取(double v, int 下, int 上) {
    if (!std::isfinite(v)) return 下;
    return static_cast<int>(std::clamp(std::round(v), static_cast<double>(下), static_cast<double>(上)));
}

std::string 显示路径(const fs::path& p) {
    return 路径::转UTF8(p);
}

// Is the path inside the folder (after resolving "..", links and the like)?
bool 位于目录内(const fs::path& 文件, const fs::path& 目录) {
    std::error_code ec;
    const auto f = fs::weakly_canonical(文件, ec);
    if (ec) return false;
    const auto d = fs::weakly_canonical(目录, ec);
    if (ec) return false;
    // Compares whole path parts, so "resources2" does not count as inside "resources". The folder
    // must be used up and the file must have a part left over, which means the folder is not
    // inside itself.
    auto [a, b] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
    return a == d.end() && b != f.end();
}

// The effect keys that the editor's fields own. They are erased before the fields are written, so
// that an emptied field removes its key instead of leaving the old value.
const char* const 效果管理键[] = {"类型",     "数值",   "冷却",     "属性名",
                                  "持续时间", "技能ID", "形象名称", "法宝ID"};
}  // namespace

物品管理页::物品管理页(fs::path 数据根) : _数据根(std::move(数据根)) {
    设置名称("物品管理");
}

bool 物品管理页::文件名可用(const std::string& 名称) {
    if (名称.empty() || 名称 == "." || 名称.find("..") != std::string::npos) return false;
    // Counts bytes, not characters: a Chinese character usually takes three in UTF-8.
    if (名称.size() > 200) return false;
    // Read as unsigned, since with a signed char the bytes of UTF-8 text would be negative and
    // fail the control-character test.
    for (unsigned char c : 名称) {
        if (c < 0x20 || c == 0x7f) return false;
        if (std::string_view("/\\<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return 名称.front() != ' ' && 名称.back() != ' ' && 名称.back() != '.';
}

std::vector<fs::path> 物品管理页::_模板文件(const std::string& 目录代码) const {
    std::vector<fs::path> out;
    // The slashes on both sides make the code match a whole folder name and not a piece of a
    // longer one. An empty code takes in all the resource folders.
    const std::string 片段 = "/" + 目录代码 + "/";
    for (const char* 目录 : L物品数据中心类::物品资源目录) {
        if (!目录代码.empty() && std::string("/").append(目录).find(片段) == std::string::npos) continue;
        for (auto& f : 资源::列出文件(_数据根 / 路径::从UTF8(目录))) out.push_back(f);
    }
    std::sort(out.begin(), out.end(),
              [](const fs::path& a, const fs::path& b) { return 显示路径(a) < 显示路径(b); });
    return out;
}

void 物品管理页::刷新物品列表(const std::string& 过滤文本) {
    列表.clear();
    // An index outside the table falls back to the first entry, which covers every folder.
    const auto& 分类 = 分类表[当前分类 >= 0 && 当前分类 < static_cast<int>(分类表.size())
                                  ? static_cast<std::size_t>(当前分类)
                                  : 0];
    const std::string 搜索 = 小写(过滤文本);
    auto 含有 = [&搜索](const std::string& 文本) { return 小写(文本).find(搜索) != std::string::npos; };
    for (auto& f : _模板文件(分类.目录代码)) {
        const std::string 标签 = 路径::转UTF8(f.stem());
        // The files are named in pinyin: a search finds the template's own 名字 as well.
        std::optional<Item> t;
        // The template is parsed only when a type filter needs it or the file name alone does not
        // match the search. Otherwise the file is listed unopened, so even one that cannot be read
        // may appear.
        if (分类.类型过滤 >= 0 || (!搜索.empty() && !含有(标签))) t = 资源::读取模板<Item>(f, "[GM]");
        if (分类.类型过滤 >= 0 && (!t || t->类型值() != 分类.类型过滤)) continue;
        if (!搜索.empty() && !含有(标签) && !(t && 含有(t->名字))) continue;
        列表.push_back({标签, f});
    }
    列表变化();
}

void 物品管理页::_清空编辑器() {
    const int 数量 = 字段.背包数量;
    字段 = 物品编辑字段{};
    字段.背包数量 = 数量;  // the bag count is not part of a template
    _保留效果配置 = 空字典();
    编辑器变化();
}

void 物品管理页::_加载物品到编辑器(const fs::path& 路径) {
    _物品管理_当前选中物品 = 路径;
    auto d = 资源::读取JSON对象(路径, "[GM]");
    if (!d) {
        // Nothing of the previous template may be saved into a file that could not be read.
        日志::警告(格式("[GM] 无法加载物品: %s", 显示路径(路径)));
        _物品管理_当前选中物品.clear();
        _清空编辑器();
        return;
    }
    const Item t = Item::从字典(*d);
    物品编辑字段 f;
    f.背包数量 = 字段.背包数量;
    f.名字 = t.名字;
    f.描述 = t.描述;
    // Values outside the editor's ranges are pulled in here and saved that way: a price of 150000
    // loads as 99999.
    f.类型 = std::clamp(t.类型值(), 0, 12);
    f.部位 = std::clamp(t.部位值(), 0, 8);
    f.品质 = std::clamp(t.品质值(), 0, 6);
    f.价格 = std::clamp(t.价格, 0, 99999);
    f.最大数量 = std::clamp(t.最大数量, 1, 99999);
    f.图标 = t.图标;
    const 字典& 效果 = t.效果配置;
    const std::string 类型 = 记录::取文本(效果, "类型");
    f.效果类型 = 效果类型索引(类型);
    _保留效果配置 = 空字典();
    // Index 0 with a non-empty effect means a type the choice cannot represent. The whole effect
    // is set aside so that saving with the choice still at "无" writes it back unchanged.
    if (f.效果类型 == 0 && !效果.empty()) {
        _保留效果配置 = 效果;
        日志::警告(格式("[GM] 效果类型无法编辑，保存时保持原样: %s", 类型));
    }
    if (auto* v = 记录::找(效果, "数值")) f.数值 = 显示文本(*v);
    f.冷却 = 夹取(记录::取浮点(效果, "冷却", 30), 0, 3600);
    f.属性名 = 记录::取文本(效果, "属性名");
    f.持续时间 = 夹取(记录::取浮点(效果, "持续时间", 60), 0, 3600);
    f.技能ID = 记录::取文本(效果, "技能ID");
    f.形象名称 = 记录::取文本(效果, "形象名称");
    f.法宝ID = 记录::取文本(效果, "法宝ID");
    if (t.属性.is_object())
        for (auto& [k, v] : t.属性.items()) f.属性行.emplace_back(k, 显示文本(v));
    字段 = std::move(f);
    编辑器变化();
}

// With a path, starts from that file's record, so properties without a field keep their values. An
// empty path means a new template, which starts from an empty record and takes nothing from the
// selected file.
字典 物品管理页::_从编辑器获取物品数据(const fs::path& 原路径) const {
    字典 基础 = 空字典();
    if (!原路径.empty())
        if (auto d = 资源::读取JSON对象(原路径, "[GM]")) 基础 = std::move(*d);
    Item t = Item::从字典(基础);
    if (原路径.empty()) {
        t.强化 = 0;
        t.数量 = 1;
    }
    t.名字 = utf8::去首尾空白(字段.名字);
    t.描述 = 字段.描述;
    t.类型 = static_cast<物品类型>(std::clamp(字段.类型, 0, 12));
    t.品质 = static_cast<物品品质>(std::clamp(字段.品质, 0, 6));
    t.部位 = static_cast<装备类型>(std::clamp(字段.部位, 0, 8));
    t.价格 = std::clamp(字段.价格, 0, 99999);
    t.最大数量 = std::clamp(字段.最大数量, 1, 99999);
    const std::string 图标 = utf8::去首尾空白(字段.图标);
    // Only a picture under the data folder's resources, by a data-relative path.
    const fs::path 图标路径 = 路径::从UTF8(图标);
    // A picture that fails one of these tests is saved as no picture, with a warning; the save
    // itself goes on.
    const bool 图标可用 = !图标.empty() && 图标路径.is_relative() && 路径::文件存在(_数据根 / 图标路径) &&
                          位于目录内(_数据根 / 图标路径, _数据根 / "resources");
    t.图标 = 图标可用 ? 图标 : "";
    if (!图标.empty() && t.图标.empty()) 日志::警告(格式("[GM] 图标无法加载: %s", 图标));

    字典 效果 = 空字典();
    if (字段.效果类型 == 0) {
        if (!原路径.empty()) 效果 = _保留效果配置;
    } else {
        // Keys that no row edits stay when the type is unchanged.
        if (效果类型索引(记录::取文本(t.效果配置, "类型")) == 字段.效果类型) {
            效果 = t.效果配置;
            for (const char* k : 效果管理键) 效果.erase(k);
        }
        效果["类型"] = 效果类型写入名(字段.效果类型);
        const std::string 数值 = utf8::去首尾空白(字段.数值);
        if (!数值.empty()) 效果["数值"] = 读数(数值, true);
        效果["冷却"] = static_cast<double>(std::clamp(字段.冷却, 0, 3600));
        auto 文本键 = [&效果](const char* 键, const std::string& 值) {
            if (auto v = utf8::去首尾空白(值); !v.empty()) 效果[键] = v;
        };
        // The same tests that show a row decide whether its keys are written, so text left in a
        // hidden row does not reach the file.
        if (显示属性名行()) {
            文本键("属性名", 字段.属性名);
            效果["持续时间"] = static_cast<double>(std::clamp(字段.持续时间, 0, 3600));
        }
        if (显示技能ID行()) 文本键("技能ID", 字段.技能ID);
        if (显示形象名称行()) 文本键("形象名称", 字段.形象名称);
        if (显示法宝ID行()) 文本键("法宝ID", 字段.法宝ID);
    }
    t.效果配置 = std::move(效果);

    字典 属性 = 空字典();
    for (auto& [k, v] : 字段.属性行) {
        const std::string 键 = utf8::去首尾空白(k), 值 = utf8::去首尾空白(v);
        // Half-filled rows are dropped, and when two rows share a key the later one wins.
        if (键.empty() || 值.empty()) continue;
        属性[键] = 读数(值, false);
    }
    t.属性 = std::move(属性);

    // Over the file's own record, so that keys this game does not read survive the edit.
    字典 out = 基础.is_object() ? 基础 : 空字典();
    const 字典 新值 = t.转字典();
    // Replaces values whole at the top level, without merging nested objects; merging would bring
    // back attributes and effect keys removed in the editor.
    for (auto& [k, v] : 新值.items()) out[k] = v;
    return out;
}

// Reads the 名字 stored in each template, because file names can differ from it and the registry is
// asked by 名字. 除外 is the file being saved, which may keep its own name; an empty path excludes
// none.
bool 物品管理页::_名字已被占用(const std::string& 名字, const fs::path& 除外) const {
    std::error_code ec;
    for (auto& f : _模板文件("")) {
        if (!除外.empty() && fs::equivalent(f, 除外, ec)) continue;
        auto d = 资源::读取JSON对象(f, "[GM]");
        if (d && 记录::取文本(*d, "名字") == 名字) {
            日志::错误(格式("[GM] 物品名称已被使用: %s (%s)", 名字, 显示路径(f)));
            return true;
        }
    }
    return false;
}

bool 物品管理页::_写入(const fs::path& 文件, const 字典& 数据) {
    if (int 错误码 = 数据文件::写入JSON(文件, 数据); 错误码 != 0) {
        日志::错误(格式("[GM] 保存失败 (错误码%d): %s", 错误码, 显示路径(文件)));
        return false;
    }
    return true;
}

void 物品管理页::_重建注册表() {
    // Emptied before the scan so that names of deleted or renamed templates do not linger.
    L物品数据中心.物品资源字典.clear();
    L物品数据中心.扫描物品目录(_数据根);
}

bool 物品管理页::_on_物品管理保存按钮_pressed() {
    if (_物品管理_当前选中物品.empty()) return false;
    const auto 文件 = _物品管理_当前选中物品;
    const std::string 名字 = utf8::去首尾空白(字段.名字);
    if (名字.empty()) {
        日志::错误("[GM] 物品名称不能为空");
        return false;
    }
    if (_名字已被占用(名字, 文件)) return false;
    // The file first: the running game sees the change only once it is on disk.
    if (!_写入(文件, _从编辑器获取物品数据(文件))) return false;
    日志::信息(格式("[GM] 已保存物品: %s", 显示路径(文件)));
    _重建注册表();
    刷新物品列表();
    return true;
}

bool 物品管理页::_on_物品管理保存为新按钮_pressed() {
    if (_物品管理_当前选中物品.empty()) {
        日志::警告("[GM] 请先选择一个物品");
        return false;
    }
    const std::string 名字 = utf8::去首尾空白(字段.名字);
    if (名字.empty()) {
        日志::错误("[GM] 物品名称不能为空");
        return false;
    }
    // The new file goes beside the selected one and is named after the item, so a selection is
    // needed even though its record is not copied.
    const fs::path 目录 = _物品管理_当前选中物品.parent_path();
    const fs::path 新路径 = 目录 / 路径::从UTF8(名字 + ".json");
    if (!文件名可用(名字) || !位于目录内(新路径, 目录)) {
        日志::错误(格式("[GM] 物品文件名无效: %s", 名字));
        return false;
    }
    if (路径::文件存在(新路径)) {
        日志::错误(格式("[GM] 物品已存在: %s", 显示路径(新路径)));
        return false;
    }
    // No file is excluded here, so the selected template's own name is refused too: a copy needs a
    // new name.
    if (_名字已被占用(名字, {})) return false;
    if (!_写入(新路径, _从编辑器获取物品数据({}))) return false;
    日志::信息(格式("[GM] ✅ 已保存新物品: %s", 显示路径(新路径)));
    _物品管理_当前选中物品 = 新路径;
    // The kept effect belongs to the previous file. Left in place, the next plain save would write
    // it into the new one.
    _保留效果配置 = 空字典();
    _重建注册表();
    刷新物品列表();
    return true;
}

void 物品管理页::_on_物品管理删除按钮_pressed() {
    if (_物品管理_当前选中物品.empty()) {
        日志::警告("[GM] 请先选择要删除的物品");
        return;
    }
    const fs::path 文件 = _物品管理_当前选中物品;
    if (!资源::目录存在(文件.parent_path())) {
        日志::错误("[GM] 目录不存在");
        return;
    }
    if (!路径::文件存在(文件)) {
        日志::错误(格式("[GM] 文件不存在: %s", 显示路径(文件)));
        return;
    }
    if (!删除确认) 删除确认 = L弹窗::创建(this);
    删除确认->设置内容("删除物品",
                       格式("确定删除物品文件 %s 吗？此操作不可恢复。", 路径::转UTF8(文件.filename())));
    // The path is captured by value, so selecting another item while the question is open does not
    // change which file is deleted.
    删除确认->弹出([this, 文件](const 字典& 结果) {
        if (记录::取布尔(结果, "确定")) _删除(文件);
    });
}

bool 物品管理页::_删除(const fs::path& 文件) {
    std::error_code ec;
    // remove returns false without an error code when the file is already gone; that case is
    // logged as ENOENT.
    if (!fs::remove(文件, ec) || ec) {
        日志::错误(格式("[GM] 删除失败 (错误码%d): %s", ec ? ec.value() : ENOENT, 显示路径(文件)));
        return false;
    }
    日志::信息(格式("[GM] 🗑️ 已删除物品: %s", 显示路径(文件)));
    L消息.添加系统(格式("已删除物品: %s", 路径::转UTF8(文件.stem())));
    if (_物品管理_当前选中物品 == 文件) {
        _物品管理_当前选中物品.clear();
        _清空编辑器();
    }
    _重建注册表();
    刷新物品列表();
    return true;
}

void 物品管理页::_on_物品管理刷新按钮_pressed() {
    _重建注册表();
    刷新物品列表();
}

bool 物品管理页::_on_物品管理添加到背包按钮_pressed() {
    if (_物品管理_当前选中物品.empty()) return false;
    // Reads the template from disk, so unsaved edits in the fields have no effect here apart from
    // the bag count.
    auto t = 资源::读取模板<Item>(_物品管理_当前选中物品, "[GM]");
    if (!t) return false;
    // The name as saved; a registry that does not know it yet (a rename) is rebuilt first.
    if (!L物品数据中心.获取物品资源(t->名字)) _重建注册表();
    if (!L背包.添加物品(t->名字, 字段.背包数量)) {
        日志::警告(格式("[GM] 未能添加到背包: %s x%d", t->名字, 字段.背包数量));
        return false;
    }
    日志::信息(格式("[GM] 已添加到背包: %s x%d", t->名字, 字段.背包数量));
    return true;
}

bool 物品管理页::_on_物品管理选择图标(const fs::path& 图片) {
    const fs::path 资源目录 = _数据根 / "resources";
    std::error_code ec;
    if (!fs::is_regular_file(图片, ec)) {
        日志::错误(格式("[GM] 图标无法加载: %s", 显示路径(图片)));
        return false;
    }
    fs::path 目标 = 图片;
    if (!位于目录内(图片, 资源目录)) {
        目标 = 资源目录 / "tb" / 图片.filename();
        // A different picture of the same name is left alone and the choice refused, since other
        // templates may point to it.
        if (路径::文件存在(目标) && !fs::equivalent(目标, 图片, ec)) {
            日志::错误(格式("[GM] 图标已存在，未复制: %s", 显示路径(目标)));
            return false;
        }
        fs::create_directories(目标.parent_path(), ec);
        if (ec || !fs::copy_file(图片, 目标, fs::copy_options::skip_existing, ec) || ec) {
            日志::错误(格式("[GM] 图标复制失败: %s", 显示路径(图片)));
            return false;
        }
    }
    const auto 根 = fs::weakly_canonical(_数据根, ec);
    // Both sides are made canonical first, so links or ".." in the chosen path do not distort the
    // result. A picture copied to the tb folder gives "resources/tb/a.png", the data-relative form
    // that saving checks for.
    字段.图标 = 路径::转UTF8(fs::weakly_canonical(目标, ec).lexically_relative(根));
    编辑器变化();
    return true;
}

void 物品管理页::_on_物品管理搜索文本变化(const std::string& 文本) {
    搜索文本 = 文本;
    刷新物品列表(文本);
}

void 物品管理页::_on_物品管理分类变化(int 索引) {
    当前分类 = 索引;
    刷新物品列表();
}

void 物品管理页::_on_物品管理列表项选中(int 行) {
    // The row counts within the last refreshed 列表, so the control has to show that same list.
    if (行 < 0 || 行 >= static_cast<int>(列表.size())) return;
    _加载物品到编辑器(列表[static_cast<std::size_t>(行)].路径);
}

void 物品管理页::_on_物品管理效果类型变化(int 索引) {
    字段.效果类型 = std::clamp(索引, 0, static_cast<int>(效果类型表.size()) - 1);
    编辑器变化();
}

void 物品管理页::_on_物品管理添加属性按钮_pressed() {
    字段.属性行.emplace_back();
    编辑器变化();
}

void 物品管理页::_on_物品管理删除属性行(int 行) {
    if (行 < 0 || 行 >= static_cast<int>(字段.属性行.size())) return;
    字段.属性行.erase(字段.属性行.begin() + 行);
    编辑器变化();
}

#endif
