// Reading, validating and writing config.json.
#include "core/settings.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

L配置类 L配置;
QUORVEL_登记服务(L配置, 100);

namespace {
const char* const 难度名[] = {"简单", "普通", "困难", "噩梦", "地狱"};

字典 夹取浮点(const 字典& v, double lo, double hi) {
    return std::clamp(v.get<double>(), lo, hi);
}
字典 夹取整数(const 字典& v, std::int64_t lo, std::int64_t hi) {
    return std::clamp(记录::转整数(v), lo, hi);
}
字典 至少(const 字典& v, std::int64_t lo) {
    return std::max(记录::转整数(v), lo);
}
字典 难度(const 字典& v) {
    if (!v.is_string()) return v;
    for (auto* n : 难度名)
        if (v.get<std::string>() == n) return v;
    return "简单";
}

// Texts handed in by other parts may hold bytes that are not UTF-8: replaced, never thrown on.
std::string 写出文本(const 字典& 记录) {
    return 记录.dump(1, '\t', false, 字典::error_handler_t::replace);
}
}  // namespace

// What still fits the read limit: the known settings always (one too large to fit takes its
// default), then the others in their order while they fit. 舍弃 counts what was left out.
字典 L配置类::限长记录(const 字典& 数据, std::size_t& 舍弃) {
    const 字典 默认 = 默认配置();
    字典 结果 = 空字典();
    // The file is "{\n", the entries joined by ",\n", and "\n}"; an entry is measured as the
    // one-key object's text less its own braces.
    std::size_t 字节 = 2;
    auto 放得下 = [&](const std::string& k, const 字典& v) {
        const std::size_t 项 = 写出文本(字典{{k, v}}).size() - 4;
        if (字节 + 项 + 2 > 最大文件字节) return false;
        字节 += 项 + 2;
        return true;
    };
    for (auto& [k, v] : 默认.items()) {
        const 字典* 当前 = 记录::找(数据, k);
        const bool 保留 = 当前 && 放得下(k, *当前);
        if (当前 && !保留) ++舍弃;
        if (!保留) 放得下(k, v);
        记录::追加新键(结果, k, 保留 ? *当前 : v);
    }
    for (auto& [k, v] : 数据.items()) {
        if (默认.contains(k)) continue;
        if (放得下(k, v))
            记录::追加新键(结果, k, v);
        else
            ++舍弃;
    }
    return 结果;
}

字典 L配置类::默认配置() {
    return 字典{{"bgm音量", 0.7},           {"sfx音量", 0.8},         {"显示模式", 1},
                {"战斗丹药比例", {50, 50}}, {"当前关卡ID", 1},        {"当前难度", "简单"},
                {"当前副本ID", 1001},       {"当前副本难度", "简单"}, {"当前挑战ID", 2001}};
}

std::filesystem::path L配置类::文件路径() {
    return 路径::用户文件("config.json");
}

字典 L配置类::校验(const std::string& key, const 字典& 值) {
    // A value of another kind than the key expects passes unchanged; readers fall back to defaults.
    if (key == "战斗丹药比例") {
        if (!值.is_array()) return 数组{50, 50};
        数组 out = 值;
        for (auto& e : out)
            if (e.is_number()) e = 夹取整数(e, 10, 90);
        return out;
    }
    if (key == "当前难度" || key == "当前副本难度") return 难度(值);
    if (!值.is_number()) return 值;
    if (key == "bgm音量" || key == "sfx音量") return 夹取浮点(值, 0.0, 1.0);
    if (key == "显示模式") return 夹取整数(值, 0, 2);
    if (key == "当前关卡ID") return 至少(值, 1);
    if (key == "当前副本ID") return 至少(值, 1001);
    if (key == "当前挑战ID") return 至少(值, 2001);
    return 值;
}

void L配置类::启动() {
    加载配置();
    场景树.延迟调用([this] {
        if (_显示模式已应用) return;
        _显示模式已应用 = true;
        if (显示模式应用器) 显示模式应用器(static_cast<int>(取整数("显示模式", 1)));
    });
}

void L配置类::加载配置() {
    _数据 = 默认配置();
    _旧文件待保留 = false;
    auto 路径 = 文件路径();
    if (!路径::文件存在(路径)) return;
    std::error_code ec;
    if (auto 大小 = std::filesystem::file_size(路径, ec); !ec && 大小 > 最大文件字节) {
        日志::警告(格式("配置文件过大（%d 字节），按损坏处理，使用默认配置", 大小));
        _旧文件待保留 = true;
        return;
    }
    auto 文本 = 路径::读取文件(路径);
    if (!文本) {
        日志::警告(格式("无法读取配置文件: %s", 路径::转UTF8(路径)));
        return;
    }
    auto j = 记录::解析JSON(*文本);
    if (j.is_discarded()) {
        日志::警告("配置文件解析失败，使用默认配置");
        _旧文件待保留 = true;
        return;
    }
    if (!j.is_object()) {
        日志::警告("配置文件不是JSON对象，使用默认配置");
        _旧文件待保留 = true;
        return;
    }
    // The defaults with the file's keys laid over them, in linear time: a file may hold many keys.
    const 字典 默认 = 默认配置();
    字典 数据 = 空字典();
    for (auto& [k, v] : 默认.items()) {
        const 字典* 文件值 = 记录::找(j, k);
        数据[k] = 校验(k, 文件值 ? *文件值 : v);
    }
    for (auto& [k, v] : *j.get_ptr<字典::object_t*>())
        if (!默认.contains(k)) 记录::追加新键(数据, k, std::move(v));
    _数据 = std::move(数据);
}

bool L配置类::_保留无法使用的文件() {
    auto 路径 = 文件路径();
    if (!路径::文件存在(路径)) return true;
    std::error_code ec;
    auto 目标 = 路径::移到一旁(路径, ec);
    if (!目标) {
        日志::警告(格式("无法保留无法使用的配置文件: %s", ec.message()));
        return false;
    }
    日志::警告(格式("无法使用的配置文件已保留为: %s", 路径::转UTF8(*目标)));
    return true;
}

void L配置类::保存配置() {
    if (!_脏标记) return;
    auto 路径 = 文件路径();
    if (_旧文件待保留) {
        if (!_保留无法使用的文件()) return;
        _旧文件待保留 = false;
    }
    auto 文本 = 写出文本(_数据);
    if (文本.size() > 最大文件字节) {
        std::size_t 舍弃 = 0;
        _数据 = 限长记录(_数据, 舍弃);
        文本 = 写出文本(_数据);
        日志::警告(格式("配置文件将超过 %d 字节，已舍弃 %d 项设置", 最大文件字节, 舍弃));
    }
    if (路径::原子写入(路径, 文本) != 0) {
        日志::警告(格式("无法写入配置文件: %s", 路径::转UTF8(路径)));
        return;
    }
    _脏标记 = false;
}

字典 L配置类::取值(const std::string& key, 字典 默认值) const {
    auto* v = 记录::找(_数据, key);
    if (!v) return 默认值;
    if (默认值.is_number_integer() && v->is_number_float()) return 记录::转整数(*v);
    return *v;
}

void L配置类::设值(const std::string& key, 字典 值) {
    _数据[key] = 校验(key, 记录::整化(值));
    _脏标记 = true;
    保存配置();
}

std::int64_t L配置类::取整数(const std::string& key, std::int64_t 默认值) const {
    auto v = 取值(key);
    return v.is_number() ? 记录::转整数(v) : 默认值;
}

double L配置类::取浮点(const std::string& key, double 默认值) const {
    auto v = 取值(key);
    return v.is_number() ? v.get<double>() : 默认值;
}

std::string L配置类::取文本(const std::string& key, const std::string& 默认值) const {
    auto v = 取值(key);
    return v.is_string() ? v.get<std::string>() : 默认值;
}
