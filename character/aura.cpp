// The meditation service.
#include "character/aura.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/statuses.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/timer.h"

// Pays out 灵气 on a repeating timer and keeps a permanent status whose text shows the current
// income. Each timeout runs 执行感悟, which credits L属性 and rewrites the text. The partner's reduction
// shortens the interval, and the milestone level sets the chance of a double gain. 启动 must create
// the timer before 应用感悟间隔 can change its interval.
L灵气类 L灵气;
QUORVEL_登记服务(L灵气, 240);

L灵气类::L灵气类() = default;
L灵气类::~L灵气类() = default;

void L灵气类::启动() {
    _感悟计时器 = std::make_unique<计时器>(获取感悟间隔(), false, "感悟计时器");
    _连接 += _感悟计时器->timeout.连接到([this] { 执行感悟(); });
    _连接 += L角色挂钩.功德变化.连接到([this](std::int64_t) { 更新感悟状态描述(); });
    _感悟计时器->开始();
    L存档.注册新游戏步骤(10, [this] { 初始化感悟天地状态(); });
    L存档.注册读档后步骤([this] { 从存档恢复(); });
}

double L灵气类::获取感悟间隔() const {
    // A reduction of 15 gives 45 seconds; one of 55 would give 5 and is held at 10.
    return std::max(10.0, 60.0 - L角色挂钩.取感悟天地CD减少());
}

std::string L灵气类::_图标() const {
    return 路径::文件存在(路径::数据文件(图标路径)) ? 图标路径 : "";
}

void L灵气类::执行感悟() {
    const int 等级 = L角色挂钩.取功德里程碑等级();
    int 获得 = 基础感悟速率;
    // Milestone level 3 gives a chance of 3 × 0.1 = 0.3.
    if (全局随机.随机浮点() < 等级 * 灵光一闪几率基数) {
        获得 = 2 * 基础感悟速率;
        灵光一闪.发出(获得);
    }
    L属性.增加灵气(获得);
    更新感悟状态描述();
}

void L灵气类::更新感悟状态描述() {
    const double 减少 = L角色挂钩.取感悟天地CD减少();
    const int 等级 = L角色挂钩.取功德里程碑等级();
    auto 文本 = 格式("感悟天地灵气，每%d秒获得%d点灵气\n", static_cast<int>(获取感悟间隔()), 基础感悟速率);
    if (减少 > 0) 文本 += 格式("风铃渡使亲密度减少CD %d秒\n", static_cast<int>(减少));
    if (等级 > 0)
        文本 += 格式("图鉴等级%d，%.0f%%几率灵光一闪（双倍灵气）", 等级, std::min(等级 * 10.0, 100.0));
    else
        文本 += "收集图鉴可提升灵光一闪几率";
    L状态.设置状态描述(状态名, 文本);
}

void L灵气类::初始化感悟天地状态() {
    L状态.添加永久状态(状态名, "灵气", 基础感悟速率, false,
                       格式("感悟天地灵气，每分钟获得%d点灵气\n收集图鉴可提升灵光一闪几率", 基础感悟速率),
                       _图标());
}

void L灵气类::从存档恢复() {
    // The meditation status only shows the income: one from a save that claims another effect is
    // made again as the game makes it.
    if (auto* s = L状态.获取状态(状态名);
        s && !(记录::取文本(*s, "类型") == "固定" && 记录::取文本(*s, "属性") == "灵气" &&
               记录::取浮点(*s, "数值") == 基础感悟速率 && 记录::取布尔(*s, "永久"))) {
        日志::警告("[L灵气] ⚠️ 存档中的感悟天地状态异常，已重置");
        // Removed first, so the test below finds no status and builds a new one.
        L状态.移除状态(状态名);
    }
    if (!L状态.是否有状态(状态名))
        初始化感悟天地状态();
    else
        更新感悟状态描述();
    应用感悟间隔();
}

void L灵气类::应用感悟间隔() {
    // Before 启动 there is no timer, and just the text is updated.
    if (_感悟计时器) _感悟计时器->开始(获取感悟间隔());
    更新感悟状态描述();
}

bool L灵气类::消耗灵气(std::int64_t 数量) {
    return L属性.减少灵气(数量);
}
bool L灵气类::灵气是否足够(std::int64_t 数量) const {
    return L属性.灵气() >= 数量;
}
