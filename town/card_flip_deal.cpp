// Dealing, reading back and summing up the card flip's deals.
#include "town/card_flip_deal.h"

#include <algorithm>

#include "core/seeded_random.h"
#include "engine/random.h"

namespace 翻牌规则 {

// Deals a card flip round from a text seed, turns rounds into records and back, and sums up opened
// prizes. 发牌 draws from a generator of its own, so the same ID and counter give the same round.
// 读取牌局 accepts what 牌局记录 writes, but only after the lists, the counts and the grand prize are
// found to agree.
牌局 发牌(const std::string& 存档唯一ID, std::int64_t 次数) {
    const auto 文本 = 存档唯一ID + "_翻牌_" + std::to_string(次数);
    随机数生成器 生成器(static_cast<std::uint64_t>(确定性随机数生成器::创建种子(文本)));
    牌局 局;
    局.当前大奖 = 大奖物品;
    // This draw is made for every deal, and a second one picks the name only on a hit. An added or
    // moved draw would shift the later ones and change the deal a seed yields.
    if (生成器.随机浮点() < 信物大奖概率 && !已实装仙缘.empty())
        局.当前大奖 = 已实装仙缘[生成器.下一个32位() % 已实装仙缘.size()] + "信物";
    auto& 列 = 局.奖励分配;
    列.push_back(局.当前大奖);
    for (auto& 行 : 奖品配置) 列.insert(列.end(), static_cast<std::size_t>(行.数量), 行.物品);
    // One grand prize and 3 + 5 + 7 + 9 gifts fill 25 places, so 23 blanks are added to reach 48.
    列.resize(总格子数, "");
    // Swaps each place from 47 down to 1 with one at or below it: i = 47 picks from 0 to 47. Place
    // 0 is left out, having only itself to swap with.
    for (std::uint32_t i = 总格子数 - 1; i >= 1; --i) std::swap(列[i], 列[生成器.下一个32位() % (i + 1)]);
    局.大奖翻牌序号 = static_cast<int>(std::find(列.begin(), 列.end(), 局.当前大奖) - 列.begin());
    return 局;
}

namespace {
bool 失败(std::string* 问题, const char* 文本) {
    if (问题) *问题 = 文本;
    return false;
}

// A whole number within 最小 … 最大; false for any other value.
bool 读整数(const 字典& 记录, const char* 键, int 缺省, int 最小, int 最大, int& 值) {
    // A missing key gives the default without a range check; a value of the wrong kind or range
    // fails and leaves 值 as it was.
    if (!记录.contains(键)) {
        值 = 缺省;
        return true;
    }
    const auto& v = 记录[键];
    // A file gives every whole number from 0 up as unsigned: only one past the 64-bit range is out.
    if (!v.is_number_integer()) return false;
    // Tested as unsigned first: 2^64 - 1 would turn into -1 as a signed number and pass where 最小
    // is -1.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(最大)) return false;
    const auto i = v.get<std::int64_t>();
    if (i < 最小 || i > 最大) return false;
    值 = static_cast<int>(i);
    return true;
}

// Whether the prizes are those of one deal: its grand prize, every gift row, blanks for the rest.
bool 是一局的奖品(const std::vector<std::string>& 奖励分配, const std::string& 当前大奖) {
    const bool 大奖可能 =
        当前大奖 == 大奖物品 || std::any_of(已实装仙缘.begin(), 已实装仙缘.end(),
                                            [&](const std::string& 名) { return 名 + "信物" == 当前大奖; });
    if (!大奖可能) return false;
    // Starts as {1, 3, 5, 7, 9}: the grand prize, then the gift rows. Each name takes one off, so
    // below 0 means too many and a rest at the end means too few.
    std::vector<int> 剩余{1};
    for (auto& 行 : 奖品配置) 剩余.push_back(行.数量);
    for (auto& 名 : 奖励分配) {
        if (名.empty()) continue;
        std::size_t 行号 = 0;
        if (名 != 当前大奖) {
            auto it =
                std::find_if(奖品配置.begin(), 奖品配置.end(), [&](const 奖品行& r) { return r.物品 == 名; });
            if (it == 奖品配置.end()) return false;
            行号 = static_cast<std::size_t>(it - 奖品配置.begin()) + 1;
        }
        if (--剩余[行号] < 0) return false;
    }
    return std::all_of(剩余.begin(), 剩余.end(), [](int n) { return n == 0; });
}

// The flip order of a record: distinct open cards, one per flip; empty when it is not that.
std::vector<int> 读翻开顺序(const 字典& 记录, const 牌局& 局) {
    std::vector<int> 顺序;
    const auto& v = 记录.contains("翻开顺序") ? 记录["翻开顺序"] : 字典();
    // Needs the count and the open cards read into 局 beforehand. As the caller has matched those
    // two, a list of that length with distinct open cards names each open card exactly once.
    if (!v.is_array() || static_cast<int>(v.size()) != 局.当前翻牌次数) return {};
    std::array<bool, 总格子数> 见过{};
    for (auto& e : v) {
        if (!e.is_number_integer()) return {};
        const auto i = e.get<std::int64_t>();
        if (i < 0 || i >= 总格子数 || !局.已翻开[static_cast<std::size_t>(i)] ||
            见过[static_cast<std::size_t>(i)])
            return {};
        见过[static_cast<std::size_t>(i)] = true;
        顺序.push_back(static_cast<int>(i));
    }
    return 顺序;
}
}  // namespace

std::optional<牌局> 读取牌局(const 字典& 记录, std::string* 问题) {
    牌局 局;
    auto 检查 = [&]() -> bool {
        if (!记录.is_object()) return 失败(问题, "不是记录");
        const auto 分配 = 记录.value("奖励分配", 字典::array());
        const auto 翻开 = 记录.value("已翻开", 字典::array());
        if (!分配.is_array() || 分配.size() != 总格子数) return 失败(问题, "奖励分配不是48项");
        if (!翻开.is_array() || 翻开.size() != 总格子数) return 失败(问题, "已翻开不是48项");
        for (std::size_t i = 0; i < 总格子数; ++i) {
            if (!分配[i].is_string() || !翻开[i].is_boolean()) return 失败(问题, "列表项类型不对");
            局.奖励分配.push_back(分配[i].get<std::string>());
            局.已翻开[i] = 翻开[i].get<bool>();
        }
        if (!读整数(记录, "大奖翻牌序号", -1, -1, 总格子数 - 1, 局.大奖翻牌序号) ||
            !读整数(记录, "当前翻牌次数", 0, 0, 总格子数, 局.当前翻牌次数))
            return 失败(问题, "序号不是范围内的整数");
        // A missing or non-text grand prize stays empty, which the prize check below refuses.
        if (记录.contains("当前大奖") && 记录["当前大奖"].is_string())
            局.当前大奖 = 记录["当前大奖"].get<std::string>();
        if (!是一局的奖品(局.奖励分配, 局.当前大奖)) return 失败(问题, "奖品不是一局的奖品");
        // A missing index was read as -1 and is refused here, before it can be used as a
        // subscript.
        if (局.大奖翻牌序号 < 0 || 局.奖励分配[static_cast<std::size_t>(局.大奖翻牌序号)] != 局.当前大奖)
            return 失败(问题, "没有有效的大奖序号");
        const auto 开牌数 = std::count(局.已翻开.begin(), 局.已翻开.end(), true);
        if (局.当前翻牌次数 != 开牌数) return 失败(问题, "翻牌次数与已翻开的牌不符");
        const auto& 中 = 记录.contains("已翻中大奖") ? 记录["已翻中大奖"] : 字典(false);
        // With the grand prize at index 9, the tenth flip wins it: 10 > 9, whatever the stored
        // flag says.
        局.已翻中大奖 = (中.is_boolean() && 中.get<bool>()) || 局.当前翻牌次数 > 局.大奖翻牌序号;
        局.翻开顺序 = 读翻开顺序(记录, 局);
        // With no card open the empty order is right, and the loop adds nothing.
        if (局.翻开顺序.empty())
            for (int i = 0; i < 总格子数; ++i)
                if (局.已翻开[static_cast<std::size_t>(i)]) 局.翻开顺序.push_back(i);
        return true;
    };
    if (!检查()) return std::nullopt;
    return 局;
}

字典 牌局记录(const 牌局& 局) {
    字典 翻开 = 字典::array();
    for (bool b : 局.已翻开) 翻开.push_back(b);
    return 字典{{"版本", 翻牌版本号},          {"奖励分配", 局.奖励分配}, {"大奖翻牌序号", 局.大奖翻牌序号},
                {"当前大奖", 局.当前大奖},     {"已翻开", 翻开},          {"当前翻牌次数", 局.当前翻牌次数},
                {"已翻中大奖", 局.已翻中大奖}, {"翻开顺序", 局.翻开顺序}};
}

std::string 一键开箱汇总(const std::vector<std::string>& 奖励) {
    // A list of pairs keeps the order of first appearance: 月华仙露, a blank, 万年雪参, 月华仙露 gives
    // "月华仙露×2，万年雪参×1，空奖×1".
    std::vector<std::pair<std::string, int>> 计数;
    int 空奖 = 0;
    for (auto& 名 : 奖励) {
        if (名.empty()) {
            ++空奖;
            continue;
        }
        auto it = std::find_if(计数.begin(), 计数.end(), [&](auto& p) { return p.first == 名; });
        if (it == 计数.end())
            计数.emplace_back(名, 1);
        else
            ++it->second;
    }
    std::string 文本;
    auto 加 = [&](const std::string& 项) { 文本 += (文本.empty() ? "" : "，") + 项; };
    for (auto& [名, n] : 计数) 加(名 + "×" + std::to_string(n));
    if (空奖 > 0) 加("空奖×" + std::to_string(空奖));
    return 文本;
}
}  // namespace 翻牌规则
