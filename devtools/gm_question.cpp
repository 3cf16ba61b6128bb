// The GM panel's question and the log lines of its answer.
#include "devtools/gm_question.h"

#if QUORVEL_DEV_BUILD

#include "core/confirm_dialog.h"
#include "engine/format.h"
#include "engine/log.h"

namespace GM确认 {

void 询问(L弹窗*& 对话框, 节点& 父, const std::string& 提示文本, std::function<void(bool)> 回答) {
    if (!对话框) 对话框 = L弹窗::创建(&父);
    对话框->对话框尺寸 = 问题尺寸;
    对话框->设置内容("确认操作", 提示文本);
    对话框->弹出([回答 = std::move(回答)](const 字典& 结果) {
        const bool 是 = 记录::取布尔(结果, "确定");
        日志::信息(是 ? "[GM] ✅ 用户点击了确定按钮" : "[GM] ❌ 用户点击了取消/关闭");
        日志::信息(格式("[GM] 📋 对话框已关闭，结果=%d, 返回=%s", 是 ? 1 : 0, 是 ? "true" : "false"));
        if (回答) 回答(是);
    });
}

}  // namespace GM确认

#endif
