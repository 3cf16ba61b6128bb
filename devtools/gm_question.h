// The GM panel's yes-or-no question on the shared confirm dialog: OK answers yes, cancel or closing
// answers no, and the caller's continuation gets the answer. Development build only.
#pragma once

#if QUORVEL_DEV_BUILD

#include <functional>
#include <string>

#include "engine/node.h"

class L弹窗;

namespace GM确认 {
// Wider than the shared dialog, for the long questions that name a file's entry.
inline constexpr 二维 问题尺寸{400, 180};

// Asks under 父, reusing 对话框 once the caller has one, and logs the answer.
void 询问(L弹窗*& 对话框, 节点& 父, const std::string& 提示文本, std::function<void(bool)> 回答);
}  // namespace GM确认

#endif
