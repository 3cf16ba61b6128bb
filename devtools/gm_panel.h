// LGM面板: the GM panel of a development build, its seven tabs and page switching; GM工具, the
// service that hands the button bar the way to build it.
#pragma once

#if QUORVEL_DEV_BUILD

#include <array>
#include <filesystem>

#include "core/dev_config.h"

class 物品管理页;
class 套装获取页;
class 属性设置页;
class 系统设置页;
class 灵宠管理页;
class 任务管理页;
class 商店管理页;

class LGM面板 : public GM面板基类 {
  public:
    struct 标签 {
        const char* 标题;
        const char* 页面名;
    };
    static const std::array<标签, 7> 标签表;
    static constexpr 二维 面板尺寸{800, 800};

    explicit LGM面板(const std::filesystem::path& 数据根);

    void 显示面板() override;
    void 隐藏面板() override;
    void _on主标签页切换(int 索引);

    int 当前标签 = 0;
    控件* 页面容器() const;
    物品管理页* 物品页() const { return _物品页; }
    套装获取页* 套装页() const { return _套装页; }
    属性设置页* 属性页() const { return _属性页; }
    系统设置页* 系统页() const { return _系统页; }
    灵宠管理页* 灵宠页() const { return _灵宠页; }
    任务管理页* 任务页() const { return _任务页; }
    商店管理页* 商店页() const { return _商店页; }

  private:
    void _居中();

    物品管理页* _物品页 = nullptr;
    套装获取页* _套装页 = nullptr;
    属性设置页* _属性页 = nullptr;
    系统设置页* _系统页 = nullptr;
    灵宠管理页* _灵宠页 = nullptr;
    任务管理页* _任务页 = nullptr;
    商店管理页* _商店页 = nullptr;
    连接 _禁用连接;  // the emergency stop hides the panel
};

class GM工具类 {
  public:
    void 启动();  // registers the panel's factory with L开发配置
};

extern GM工具类 GM工具;

#endif
