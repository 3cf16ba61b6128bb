// LUI资源: the pictures (as paths in the game data folder) and colours of the currencies, the
// game's features and the quality scale, so that every window shows a currency the same way.
#pragma once

#include <string>
#include <string_view>

// A colour with red, green, blue and alpha from 0 to 1.
struct 颜色 {
    double r = 1, g = 1, b = 1, a = 1;
    bool operator==(const 颜色&) const = default;
    // "#RRGGBB" (alpha left out); 从十六进制 reads "#RRGGBB" or "#RRGGBBAA", white when malformed.
    std::string 十六进制() const;
    static 颜色 从十六进制(std::string_view 文本);
};

class LUI资源类 {
  public:
    // Currency pictures.
    std::string 金币图标 = "resources/ui/金币.png";
    std::string 灵石图标 = "resources/ui/灵石.png";
    std::string 灵气图标 = "resources/ui/灵气.png";
    std::string 妖魂玉图标 = "resources/ui/妖魂玉.png";
    std::string 灵韵结晶图标 = "resources/ui/灵韵结晶.png";
    // Feature pictures.
    std::string 成就图标 = "resources/ui/成就.png";
    std::string 背包图标 = "resources/ui/背包.png";
    std::string 装备图标 = "resources/ui/装备.png";
    std::string 技能图标 = "resources/ui/技能.png";
    std::string 任务图标 = "resources/ui/任务.png";
    std::string 地图图标 = "resources/ui/地图.png";
    std::string 商店图标 = "resources/ui/仙坊.png";
    std::string 法宝图标 = "resources/ui/法宝.png";
    std::string 强化图标 = "resources/ui/强化.png";
    std::string 幻化图标 = "resources/ui/幻化.png";
    std::string 图鉴图标 = "resources/ui/图鉴.png";
    std::string 战斗统计图标 = "resources/ui/战斗统计.png";
    std::string 丹炉图标 = "resources/ui/丹炉.png";

    颜色 金币颜色{1.0, 0.843, 0.0};
    颜色 灵石颜色{0.0, 0.749, 1.0};
    颜色 灵气颜色{0.569, 0.875, 0.467};
    颜色 成就颜色{1.0, 0.388, 0.278};
    颜色 品质普通颜色{1.0, 1.0, 1.0};
    颜色 品质优秀颜色{0.118, 1.0, 0.298};
    颜色 品质稀有颜色{0.0, 0.439, 1.0};
    颜色 品质史诗颜色{0.639, 0.208, 0.937};
    颜色 品质传说颜色{1.0, 0.478, 0.0};
    颜色 品质神话颜色{1.0, 0.196, 0.0};

    void 启动() {}

    // Picture paths relative to the game data folder; the front end loads them (with its fallback
    // icon while a file is missing).
    const std::string& 获取货币图标(const std::string& 货币类型) const;
    std::string 获取货币图标文本(const std::string& 货币类型) const;
    颜色 获取货币颜色(const std::string& 货币类型) const;
    std::string 获取功能图标(const std::string& 功能名称) const;  // "" for an unknown feature
    颜色 获取品质颜色(const std::string& 品质等级) const;
    std::string 格式化货币文本(long long 数量, const std::string& 货币类型, bool 使用Emoji = false) const;
    std::string 格式化价格文本(long long 价格, const std::string& 货币类型) const;
};

extern LUI资源类 LUI资源;
