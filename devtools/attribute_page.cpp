// The attribute page's setters: every write goes through L属性's masked operations and announces
// the change as the attribute service's own operations do.
#include "devtools/attribute_page.h"

#if QUORVEL_DEV_BUILD

#include <algorithm>

#include "character/attributes.h"
#include "engine/format.h"
#include "engine/log.h"

// Applies the numbers entered on a developer page to L属性. Each handler limits its field first,
// then writes or adds, and logs the limited value rather than the typed one. Amounts are held
// between 0 and 数值上限, so a negative entry counts as 0 and adding can't subtract.
std::int64_t 属性设置页::夹取数值(std::int64_t v) {
    return std::clamp<std::int64_t>(v, 0, 数值上限);
}

// Levels start at 1. The limit is applied in 64 bits before the cast, so a huge entry ends at the
// top level instead of wrapping.
int 属性设置页::夹取等级(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 1, L属性类::满级等级));
}

void 属性设置页::_设置货币(const char* 名, std::int64_t v) {
    const auto 值 = 夹取数值(v);
    L属性.写入货币(名, 值);
    const std::string 名字(名);
    // Signals follow the write and carry the value read back, so listeners get the stored amount.
    // A name other than these three is written without a signal here.
    if (名字 == "灵石") L属性.灵石变更信号(L属性.灵石());
    if (名字 == "精魄") L属性.精魄变更信号(L属性.精魄());
    if (名字 == "精魂") L属性.精魂变更信号(L属性.精魂());
    日志::信息(格式("[GM] %s已设置为: %d", 名字, 值));
}

void 属性设置页::_on_设置金币按钮_pressed() {
    L属性.设置金币(夹取数值(金币));
    日志::信息(格式("[GM] 金币已设置为: %d", 夹取数值(金币)));
}
void 属性设置页::_on_增加金币按钮_pressed() {
    L属性.增加金币(夹取数值(金币));
    日志::信息(格式("[GM] 金币已增加: %d", 夹取数值(金币)));
}
void 属性设置页::_on_设置灵石按钮_pressed() {
    _设置货币("灵石", 灵石);
}
void 属性设置页::_on_增加灵石按钮_pressed() {
    L属性.增加灵石(夹取数值(灵石));
    日志::信息(格式("[GM] 灵石已增加: %d", 夹取数值(灵石)));
}
void 属性设置页::_on_设置精魄按钮_pressed() {
    _设置货币("精魄", 精魄);
}
void 属性设置页::_on_增加精魄按钮_pressed() {
    L属性.增加精魄(夹取数值(精魄));
    日志::信息(格式("[GM] 精魄已增加: %d", 夹取数值(精魄)));
}
void 属性设置页::_on_设置精魂按钮_pressed() {
    _设置货币("精魂", 精魂);
}
void 属性设置页::_on_增加精魂按钮_pressed() {
    L属性.增加精魂(夹取数值(精魂));
    日志::信息(格式("[GM] 精魂已增加: %d", 夹取数值(精魂)));
}
void 属性设置页::_on_设置修为按钮_pressed() {
    // Adds to the current value: two presses with 100 entered add 200.
    L属性.增加修为值(夹取数值(修为值));
    日志::信息(格式("[GM] 修为已增加: %d", 夹取数值(修为值)));
}
void 属性设置页::_on_设置等级按钮_pressed() {
    const int 等级 = 夹取等级(玩家等级);
    L属性.等级 = 等级;
    // The level is assigned directly, so the signal is sent by hand, after the assignment, for
    // listeners that read the level back.
    L属性.等级变更信号(等级);
    日志::信息(格式("[GM] 玩家等级已设置为: %d", 等级));
}
void 属性设置页::_on_设置灵气按钮_pressed() {
    L属性.设置灵气(夹取数值(灵气));
    日志::信息(格式("[GM] 灵气已设置为: %d", 夹取数值(灵气)));
}
void 属性设置页::_on_增加灵气按钮_pressed() {
    L属性.增加灵气(夹取数值(灵气));
    日志::信息(格式("[GM] 灵气已增加: %d", 夹取数值(灵气)));
}

#endif
