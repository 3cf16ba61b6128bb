// The message log: recording with the category filters, the 100-entry limit and the change signal.
#include "core/message_log.h"

#include "engine/services.h"

// Records a message when its category's switch is on, then hands listeners the whole list to
// redraw from. Switching a category off stops new records only; those already listed stay.
L消息类 L消息;
QUORVEL_登记服务(L消息, 120);

字典 L消息类::默认过滤() {
    字典 d = 空字典();
    for (auto* 分类 : 消息分类列表) d[分类] = true;
    return d;
}

void L消息类::添加(const std::string& 文本, const std::string& 颜色, const std::string& 分类) {
    if (!获取分类显示(分类)) return;
    消息列表.push_back({{"文本", 文本}, {"颜色", 颜色.empty() ? "#FFFFFF" : 颜色}, {"分类", 分类}});
    while (消息列表.size() > static_cast<std::size_t>(最大消息数)) 消息列表.erase(消息列表.begin());
    新消息添加(消息列表);
}

void L消息类::设置分类显示(const std::string& 分类, bool 显示) {
    过滤设置[分类] = 显示;
}

bool L消息类::获取分类显示(const std::string& 分类) const {
    return 记录::取布尔(过滤设置, 分类, true);
}

void L消息类::清空() {
    消息列表 = 空数组();
    新消息添加(消息列表);
}

void L消息类::加载过滤设置(const 字典& 设置) {
    // Unknown categories and values that are not boolean are ignored, leaving the current switch
    // as it was.
    for (auto* 分类 : 消息分类列表)
        if (auto* v = 记录::找(设置, 分类); v && v->is_boolean()) 过滤设置[分类] = v->get<bool>();
}

std::string 转义标记(std::string_view 文本) {
    std::string out;
    out.reserve(文本.size());
    for (char c : 文本) {
        // Escaping the opening bracket is enough: "[b]" becomes "[lb]b]".
        if (c == '[')
            out += "[lb]";
        else
            out += c;
    }
    return out;
}
