// Lookups of currency, feature and quality pictures and colours.
#include "core/ui_resources.h"

#include <cstdio>

#include "engine/services.h"

// Defines the one shared lookup object, registers it as a service and converts colours to and from
// hex text. Names are compared exactly, and an unknown one never fails: a currency falls back to
// the gold picture and colour, a quality to the common colour, a feature to an empty path.
LUI资源类 LUI资源;
QUORVEL_登记服务(LUI资源, 110);

namespace {
int 十六进制位(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool 是五种货币(const std::string& 货币) {
    return 货币 == "金币" || 货币 == "灵石" || 货币 == "灵气" || 货币 == "妖魂玉" || 货币 == "灵韵结晶";
}
}  // namespace

std::string 颜色::十六进制() const {
    // Adding 0.5 before the cast rounds to the nearest step: 0.843 becomes 214.965, then 215,
    // printed as D7. The clamp keeps each part at two digits, so "#", six digits and the closing
    // zero exactly fill the buffer of 8.
    auto 分量 = [](double v) {
        int i = static_cast<int>(v * 255.0 + 0.5);
        return i < 0 ? 0 : (i > 255 ? 255 : i);
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", 分量(r), 分量(g), 分量(b));
    return buf;
}

颜色 颜色::从十六进制(std::string_view t) {
    if (!t.empty() && t[0] == '#') t.remove_prefix(1);
    if (t.size() != 6 && t.size() != 8) return {};
    // Alpha starts at 1, so six digits give an opaque colour and only eight digits replace it.
    // "CE" reads as 12 * 16 + 14 = 206, about 0.808.
    double v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < t.size() / 2; ++i) {
        int hi = 十六进制位(t[2 * i]), lo = 十六进制位(t[2 * i + 1]);
        if (hi < 0 || lo < 0) return {};
        v[i] = (hi * 16 + lo) / 255.0;
    }
    return {v[0], v[1], v[2], v[3]};
}

const std::string& LUI资源类::获取货币图标(const std::string& 货币) const {
    if (货币 == "灵石") return 灵石图标;
    if (货币 == "灵气") return 灵气图标;
    if (货币 == "妖魂玉") return 妖魂玉图标;
    if (货币 == "灵韵结晶") return 灵韵结晶图标;
    return 金币图标;
}

std::string LUI资源类::获取货币图标文本(const std::string& 货币) const {
    return 是五种货币(货币) ? 货币 : "";
}

颜色 LUI资源类::获取货币颜色(const std::string& 货币) const {
    if (货币 == "灵石") return 灵石颜色;
    if (货币 == "灵气") return 灵气颜色;
    if (货币 == "妖魂玉") return 颜色::从十六进制("#CE93D8");
    return 金币颜色;
}

std::string LUI资源类::获取功能图标(const std::string& 功能) const {
    // Holds pointers to this object's path members, so a path changed at run time is picked up and
    // only the matching one is copied.
    const std::pair<const char*, const std::string*> 表[] = {
        {"背包", &背包图标}, {"装备", &装备图标}, {"技能", &技能图标},         {"任务", &任务图标},
        {"地图", &地图图标}, {"商店", &商店图标}, {"法宝", &法宝图标},         {"强化", &强化图标},
        {"幻化", &幻化图标}, {"图鉴", &图鉴图标}, {"战斗统计", &战斗统计图标}, {"炼丹", &丹炉图标},
    };
    for (auto& [名, 图] : 表)
        if (功能 == 名) return *图;
    return "";
}

颜色 LUI资源类::获取品质颜色(const std::string& 品质) const {
    if (品质 == "优秀") return 品质优秀颜色;
    if (品质 == "稀有") return 品质稀有颜色;
    if (品质 == "史诗") return 品质史诗颜色;
    if (品质 == "传说") return 品质传说颜色;
    if (品质 == "神话") return 品质神话颜色;
    return 品质普通颜色;
}

// With the flag set, the currency's name stands directly before the number, as in "金币50"; an
// unknown currency adds nothing, leaving "50".
std::string LUI资源类::格式化货币文本(long long 数量, const std::string& 货币, bool 使用Emoji) const {
    auto 数字 = std::to_string(数量);
    return 使用Emoji ? 获取货币图标文本(货币) + 数字 : 数字;
}

std::string LUI资源类::格式化价格文本(long long 价格, const std::string&) const {
    return std::to_string(价格);
}
