// The GM panel's frame: pages in tab order, one visible at a time, centred in the visible area.
#include "devtools/gm_panel.h"

#if QUORVEL_DEV_BUILD

#include "devtools/attribute_page.h"
#include "devtools/item_template_page.h"
#include "devtools/pet_tools_page.h"
#include "devtools/quest_page.h"
#include "devtools/shop_page.h"
#include "devtools/suit_grant_page.h"
#include "devtools/system_page.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/services.h"
#include "engine/viewport.h"

// Supplies the factory that builds the GM panel and, once built, runs its frame of seven pages.
// The service stores the factory in L开发配置, and calling it constructs the panel hidden, with the
// first tab chosen and the item and shop lists already filled. Tabs and pages are tied by node
// name, not by pointer, so a page's name and its entry in 标签表 must change together.
GM工具类 GM工具;
QUORVEL_登记服务(GM工具, 850);

void GM工具类::启动() {
    // The data folder is looked up when the factory is called, not when it is registered.
    L开发配置.GM面板工厂 = [] { return std::make_unique<LGM面板>(路径::游戏数据目录()); };
}

const std::array<LGM面板::标签, 7> LGM面板::标签表 = {{
    {"📦 物品管理", "物品管理"},
    {"👔 套装获取", "套装获取"},
    {"⚙️ 属性设置", "属性设置"},
    {"🔧 系统设置", "系统设置"},
    {"🛒 商店管理", "商店管理"},
    {"📜 任务管理", "任务管理"},
    {"🐾 灵宠管理", "灵宠管理"},
}};

LGM面板::LGM面板(const std::filesystem::path& 数据根) {
    设置名称("LGM面板");
    auto* 容器 = 创建子节点<控件>();
    容器->设置名称("页面容器");
    容器->设置尺寸({780, 750});
    _物品页 = 容器->创建子节点<物品管理页>(数据根);
    _套装页 = 容器->创建子节点<套装获取页>();
    _属性页 = 容器->创建子节点<属性设置页>();
    _系统页 = 容器->创建子节点<系统设置页>();
    _商店页 = 容器->创建子节点<商店管理页>(数据根);
    _任务页 = 容器->创建子节点<任务管理页>();
    _灵宠页 = 容器->创建子节点<灵宠管理页>();
    for (auto& 子 : 容器->子节点())
        if (auto* 页 = dynamic_cast<控件*>(子.get())) {
            页->设置位置({10, 45});  // below the tab bar
            页->设置尺寸(容器->尺寸());
        }
    _物品页->刷新物品列表();
    _商店页->_刷新商店商品列表();
    // Must follow the creation of the container and pages, since the switch finds both by name.
    _on主标签页切换(0);
    设置尺寸(面板尺寸);
    _居中();
    隐藏();
    _禁用连接 = L开发配置.调试已禁用.连接到([this] { 隐藏面板(); });
}

控件* LGM面板::页面容器() const {
    return dynamic_cast<控件*>(获取子节点("页面容器"));
}

// Uses the viewport size of the moment: 1600 x 900 puts the 800 x 800 panel at (400, 50).
void LGM面板::_居中() {
    设置位置({(视口.尺寸.x - 面板尺寸.x) / 2, (视口.尺寸.y - 面板尺寸.y) / 2});
}

// Once the emergency stop has run, the panel stays out of sight.
void LGM面板::显示面板() {
    if (!L开发配置.GM面板启用) return;
    _居中();
    显示();
}

void LGM面板::隐藏面板() {
    隐藏();
}

void LGM面板::_on主标签页切换(int 索引) {
    auto* 容器 = 页面容器();
    if (!容器) {
        日志::警告("[GM] 页面容器无效");
        return;
    }
    if (索引 < 0 || 索引 >= static_cast<int>(标签表.size())) return;
    当前标签 = 索引;
    const std::string 名 = 标签表[static_cast<std::size_t>(索引)].页面名;
    for (auto& 子 : 容器->子节点()) 子->设置可见(子->名称() == 名);
}

#endif
