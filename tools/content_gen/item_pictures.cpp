// The icon of each item template: equipment by part in its set's colours, gems cut in their kind's
// colour, pills, chests, talismans, crystals and the rest by name or effect.
#include "item_pictures.h"

#include <map>
#include <string>

#include "paint_kit.h"
#include "shapes.h"
#include "templates.h"

namespace 物品图 {
namespace {
constexpr int 边长 = 80;

// 底 fills the plate. 金属 colours the staff's fittings, the plate's border and the tint of the other
// parts; 棍身 is used for the staff alone.
struct 套装色 {
    const char* 前缀;
    QColor 底, 棍身, 金属;
};
// One ground colour per set, in the order of the wild areas.
const 套装色 套装表[] = {
    {"玄兔", QColor(150, 170, 200), QColor(235, 235, 245), QColor(205, 215, 235)},
    {"建木", QColor(70, 130, 60), QColor(130, 90, 50), QColor(180, 220, 120)},
    {"青铜", QColor(120, 110, 70), QColor(150, 120, 60), QColor(90, 170, 140)},
    {"啸月", QColor(60, 70, 120), QColor(90, 90, 110), QColor(200, 210, 255)},
    {"怒涛", QColor(30, 110, 160), QColor(60, 140, 190), QColor(160, 230, 255)},
    {"葵水", QColor(20, 90, 110), QColor(40, 120, 130), QColor(120, 255, 220)},
    {"苍獠", QColor(90, 70, 60), QColor(110, 80, 60), QColor(230, 170, 90)},
    {"铁蹄", QColor(110, 60, 40), QColor(90, 70, 70), QColor(240, 120, 60)},
    {"碎风", QColor(80, 120, 120), QColor(170, 190, 190), QColor(240, 250, 250)},
    {"金瞳", QColor(150, 100, 20), QColor(120, 60, 20), QColor(255, 215, 60)},
};

// Finds the set whose prefix starts the name and reports its row through 序号, which 画装备 turns into
// the staff's grade.
const 套装色& 套装色彩(const std::string& 名, int* 序号) {
    // The 10 is the number of rows in 套装表 and has to change with it. Calling rfind with position 0
    // tests only the start of the name, so a set's word further inside does not count.
    for (int i = 0; i < 10; ++i)
        if (名.rfind(套装表[i].前缀, 0) == 0) {
            *序号 = i;
            return 套装表[i];
        }
    *序号 = 9;
    // A name with no known prefix takes the colours and the index of the last row.
    return 套装表[9];
}

// Emoji of the worn parts other than the weapon.
const std::map<int, const char*> 部位字形 = {{2, "🪖"}, {3, "🥾"}, {4, "🥋"},
                                             {5, "📿"}, {6, "💍"},    {7, "🧣"}};

// Draws one piece of equipment with its own plate. Two pieces are recognised by full name first
// and return early, since they belong to no set; the rest take their set's colours, as a staff for
// part 1 and as a tinted emoji otherwise.
void 画装备(QPainter& p, const std::string& 名, int 部位) {
    const QRectF 框(0, 0, 边长, 边长);
    if (名 == "灵明石魄") {
        画具::画底板(p, 框, QColor(70, 60, 110), 画具::品质颜色(6));
        画具::画光晕(p, 框, QColor(190, 230, 255), 0.9);
        画具::画字形(p, 框.adjusted(8, 8, -8, -8), "🪨", 0.8);
        形状::结晶(p, 框.adjusted(30, 30, -4, -4), QColor(160, 220, 255));
        return;
    }
    if (名 == "大圣遗风") {
        画具::画底板(p, 框, QColor(150, 40, 30), QColor(255, 200, 60));
        画具::画光晕(p, 框, QColor(255, 200, 60), 0.6);
        画具::画字形(p, 框.adjusted(6, 6, -6, -6), "🧣", 0.85);
        return;
    }
    int 序号 = 0;
    const auto& 色 = 套装色彩(名, &序号);
    画具::画底板(p, 框, 色.底, 画具::混合(色.金属, Qt::black, 0.2));
    if (部位 == 1) {
        // Every three sets raise the staff's grade: rows 0 to 2 give 1, rows 3 to 5 give 2, rows 6
        // to 8 give 3, and row 9 gives 4.
        形状::棍(p, 框.adjusted(4, 4, -4, -4), 色.棍身, 色.金属, 序号 / 3 + 1);
        return;
    }
    // The part's emoji on a layer of its own, given the set's colour cast.
    QImage 层 = 画具::新画布(边长, 边长);
    {
        // The tint colours whatever is already painted, so on the main canvas it would also cover
        // the plate. The block closes this painter before 染色 opens its own on the same layer.
        QPainter q(&层);
        // at() throws for a part that is not in 部位字形, so a new part number needs an entry there.
        画具::画字形(q, 框.adjusted(8, 8, -8, -8), 部位字形.at(部位), 0.84);
    }
    画具::染色(层, 色.金属, 0.35);
    p.drawImage(0, 0, 层);
}

// The kind is read from the start of the name; any name without one of these four prefixes ends at
// the last colour.
QColor 宝石色(const std::string& 名) {
    if (名.rfind("攻击", 0) == 0) return QColor(220, 40, 50);
    if (名.rfind("防御", 0) == 0) return QColor(60, 110, 230);
    if (名.rfind("攻速", 0) == 0) return QColor(50, 200, 90);
    if (名.rfind("暴击", 0) == 0) return QColor(250, 180, 30);
    return QColor(170, 60, 220);  // 爆伤
}

// Keyed by the effect's type, not by the pill's name, so pills with the same effect share a
// colour; an effect that is not listed gives near white.
QColor 丹药色(const std::string& 效果) {
    static const std::map<std::string, QColor> 表 = {
        {"比例回血", QColor(230, 50, 60)},  {"固定回血", QColor(200, 70, 70)},
        {"比例回蓝", QColor(60, 120, 240)}, {"百分比", QColor(255, 190, 40)},
        {"掉率加成", QColor(80, 200, 90)},  {"九转灵兽丹", QColor(190, 80, 230)},
    };
    auto it = 表.find(效果);
    return it == 表.end() ? QColor(240, 240, 240) : it->second;
}

// Material glyphs by name; crystals, jade and talismans are drawn.
const std::map<std::string, const char*> 材料字形 = {
    {"兔骨", "🦴"},     {"木之髓", "🪵"}, {"青铜碎块", "🔔"}, {"狼牙", "🦷"},      {"虾钳", "🦐"},
    {"蟹螯", "🦀"},     {"铁鬃兽皮", "🐗"},  {"蛮牛角", "📯"},   {"碎风爪", "🐾"},       {"虎皮", "🐯"},
    {"强化石", "🪨"},   {"幻天宝录", "📜"},  {"抽奖券", "🎫"},   {"宝箱券", "🎟️"}, {"瑶池蟠桃", "🍑"},
    {"凤羽云锦", "🪶"}, {"月华仙露", "🍶"},  {"万年雪参", "🌿"}, {"满天星尘", "✨"},
};

// Chooses the picture of one record by the first branch that fits. Tests by type, effect and name
// are mixed, so their order matters: the effect tests stand before the one for types 2 to 4, and
// an item of those types with the effect 换装 gets the monkey rather than a pill.
void 画一件(const nlohmann::ordered_json& 记录) {
    const std::string 名 = 模板::文本(记录, "名字"), 路径 = 模板::文本(记录, "图标");
    if (名.empty() || 路径.empty()) return;
    const int 类型 = 模板::整数(记录, "类型"), 品质 = 模板::整数(记录, "品质", 1);
    // The key is checked first because operator[] on a const JSON object must not be used with a
    // missing key.
    const std::string 效果 = 记录.contains("效果配置") ? 模板::文本(记录["效果配置"], "类型") : std::string();
    QImage 图 = 画具::新画布(边长, 边长);
    QPainter p(&图);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 框(0, 0, 边长, 边长);
    const QColor 品色 = 画具::品质颜色(品质);
    const QColor 暗底 = 画具::混合(品色, QColor(30, 26, 40), 0.72);
    // The dark plate in the quality's colour. Each branch calls it before its motif, as it would
    // cover anything already drawn; equipment skips it because 画装备 lays its own plate.
    auto 底 = [&] { 画具::画底板(p, 框, 暗底, 画具::混合(品色, Qt::black, 0.2)); };
    auto 字形 = [&](const char* 字, double 缩 = 8) {
        画具::画字形(p, 框.adjusted(缩, 缩, -缩, -缩), 字, 0.84);
    };

    if (类型 == 1) {
        画装备(p, 名, 模板::整数(记录, "部位"));
    } else if (类型 == 8) {
        // The grade is the name's last byte read as a digit, so a name ending in 3 gives 3. This
        // relies on gem names ending in a single ASCII digit, 1 to 9; the check above guarantees
        // that the name is not empty.
        const int 阶 = 名.back() - '0';
        底();
        形状::宝石(p, 框, 宝石色(名), 阶);
        // The grade in the top corner: the cell writes the stack count in the bottom one.
        画具::画汉字(p, QRectF(4, 4, 24, 24), QString::number(阶), QColor(255, 240, 200), 0.8);
    } else if (类型 == 5) {
        底();
        // The first character marks the cover. It is taken from a QString because a Chinese
        // character is several bytes in UTF-8 and the first byte alone would not be one.
        形状::书(p, 框, 画具::混合(品色, QColor(60, 40, 90), 0.35), QString::fromStdString(名).left(1));
    } else if (类型 == 10) {
        // A pet skill book: the book in the quality's colour, a paw print in its corner.
        底();
        形状::书(p, 框, 画具::混合(品色, QColor(40, 60, 50), 0.4), QString::fromStdString(名).left(1));
        画具::画字形(p, QRectF(48, 48, 30, 30), "🐾", 0.9);
    } else if (效果 == "宝箱" || 类型 == 9) {
        底();
        static const std::map<std::string, QColor> 箱色 = {{"金币宝箱", QColor(200, 150, 40)},
                                                           {"灵石宝箱", QColor(40, 140, 210)},
                                                           {"灵韵宝箱", QColor(150, 80, 210)},
                                                           {"魂玉宝箱", QColor(180, 50, 90)}};
        // Four chests have a colour by name; any other takes the purple. Type 9 shares this branch
        // and is told apart by the orb in the corner.
        auto it = 箱色.find(名);
        const QColor 色 = it != 箱色.end() ? it->second : QColor(110, 60, 150);
        形状::宝箱(p, 框, 色, QColor(240, 200, 90));
        if (类型 == 9) 画具::画字形(p, QRectF(46, 44, 32, 32), "🔮", 0.9);
    } else if (效果 == "宝石箱子") {
        底();
        形状::宝箱(p, 框, QColor(120, 80, 50), QColor(200, 200, 210));
        形状::宝石(p, QRectF(40, 38, 38, 38), QColor(220, 40, 50), 1);
    } else if (效果 == "随机金币") {
        底();
        字形("💰");
    } else if (效果 == "随机灵石") {
        底();
        字形("💰");
        形状::结晶(p, QRectF(38, 36, 40, 40), QColor(70, 190, 255));
    } else if (效果 == "灵犀玉露") {
        底();
        画具::画光晕(p, 框, QColor(120, 255, 200), 0.6);
        字形("💧", 12);
    } else if (效果 == "换装") {
        底();
        画具::画光晕(p, 框, 品色, 0.7);
        字形("🐵");
    } else if (类型 >= 2 && 类型 <= 4) {
        底();
        形状::丹药(p, 框, 丹药色(效果));
    } else if (名 == "灵韵结晶") {
        底();
        形状::结晶(p, 框, QColor(120, 210, 255));
    } else if (名 == "翠灵晶") {
        底();
        形状::结晶(p, 框, QColor(70, 220, 120));
    } else if (名 == "冥魂结晶") {
        底();
        形状::结晶(p, 框, QColor(150, 80, 220));
    } else if (名 == "妖魂玉") {
        底();
        形状::玉(p, 框, QColor(170, 90, 210));
    } else if (名 == "幸运符" || 名 == "保护符") {
        底();
        形状::符(p, 框, 名 == "幸运符" ? "运" : "护");
    } else if (类型 == 11) {
        底();
        // The hue comes from a hash of the name, so each item keeps its colour from run to run
        // without a table; saturation and brightness are fixed to keep the set even.
        形状::玉(p, 框, QColor::fromHsv(static_cast<int>(画具::名字种子(名) % 360), 120, 220));
        画具::画汉字(p, QRectF(20, 20, 40, 40), QString::fromStdString(名).left(1), QColor(255, 245, 220),
                     0.8);
    } else if (名 == "化灵丹") {
        底();
        形状::丹药(p, 框, QColor(220, 200, 255));
    } else {
        底();
        // Whatever no branch has claimed ends here, and a name without a glyph becomes a parcel,
        // so a new material still gets an icon.
        auto it = 材料字形.find(名);
        字形(it != 材料字形.end() ? it->second : "📦");
    }
    p.end();
    画具::保存(图, 路径);
}
}  // namespace

void 全部绘制() {
    for (const auto& 记录 :
         模板::读取({"resources/zb", "resources/wp/xhp", "resources/wp/cl", "resources/wp/bs",
                     "resources/wp/hz", "resources/wp/jns", "resources/wp/fb", "resources/wp/cwjn",
                     "resources/wp/xw", "resources/wp/lw"}))
        画一件(记录);
}

}  // namespace 物品图
