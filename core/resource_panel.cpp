// Filling and refreshing the three currency labels.
#include "core/resource_panel.h"

#include "engine/format.h"

namespace {
// Shows three totals as text, each read on entering the tree and then updated by its source's
// change signal.
const char* const 格式文本[3] = {"金币:%d", "灵石:%d", "灵气:%d"};
}

资源面板::资源面板(货币来源 金币, 货币来源 灵石, 货币来源 灵气)
    : 控件("资源面板"), _来源{std::move(金币), std::move(灵石), std::move(灵气)} {
    auto* 容器 = 创建子节点<控件>("资源容器");
    for (auto* 名 : {"金币标签", "灵石标签", "灵气标签"}) 容器->创建子节点<控件>(名);
    for (int i = 0; i < 3; ++i) _文本[i] = 格式化(i, 0);
}

std::string 资源面板::格式化(int 序号, std::int64_t 总数) {
    return 格式(格式文本[序号], 总数);
}

void 资源面板::_进入树() {
    // Dropped before connecting, so entering twice cannot leave two listeners on one total.
    _连接.断开全部();
    for (int i = 0; i < 3; ++i) {
        // A source without 读取 keeps its initial text.
        if (_来源[i].读取) _设置(i, _来源[i].读取());
        if (_来源[i].订阅) _连接 += _来源[i].订阅([this, i](std::int64_t 总数) { _设置(i, 总数); });
    }
}

void 资源面板::_设置(int 序号, std::int64_t 总数) {
    _文本[序号] = 格式化(序号, 总数);
    文本变化();
}
