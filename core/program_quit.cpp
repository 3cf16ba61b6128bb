// The program's quit path: save first, and ask before a quit would lose the session's progress.
#include <memory>

#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/save_notices.h"
#include "engine/format.h"
#include "engine/log.h"

namespace {
std::weak_ptr<bool> 询问中;

void 结束() {
    if (程序::退出处理)
        程序::退出处理();
    else
        日志::信息("[程序] 退出");
}
}  // namespace

void 程序::退出() {
    if (!询问中.expired()) return;  // the player is already being asked
    std::string 原因;
    {
        auto 记下 = L存档.存档失败.连接到([&](const std::string& 信息) { 原因 = 信息; });
        if (L存档.退出前保存()) {
            结束();
            return;
        }
    }
    auto* 弹窗 = L弹窗::创建();
    询问中 = 弹窗->存活标记();
    弹窗->设置内容("存档失败",
                   格式("[color=#FF5252]退出前保存失败：%s[/color]\n\n仍要退出吗？本次游戏的进度将会丢失。\n"
                        "确定：仍然退出　取消：继续游戏",
                        转义标记(存档失败原因(原因))));
    弹窗->弹出([弹窗](const 字典& 结果) {
        if (记录::取布尔(结果, "确定")) {
            结束();
            return;
        }
        弹窗->队列释放();
    });
}
