// L配置: the player's settings in config.json in the user data folder (volumes, display mode, the
// last chosen area, dungeon and challenge, and keys that other parts add), validated per key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/record.h"

class L配置类 {
  public:
    // No real settings file comes near this; a larger one is treated as damaged.
    static constexpr std::uintmax_t 最大文件字节 = 1024 * 1024;

    字典 _数据 = 默认配置();
    bool _脏标记 = false;
    bool _显示模式已应用 = false;
    // The file on disk could not be used (too large, broken, too deeply nested, not an object):
    // it is moved aside before the first write replaces it.
    bool _旧文件待保留 = false;

    // The front end installs this to switch the window (0 windowed 1600x900 centred, 1 exclusive
    // full screen, 2 full screen); headless runs leave it empty.
    std::function<void(int)> 显示模式应用器;

    void 启动();  // load, and apply the display mode once the starting frame is done
    字典 取值(const std::string& key, 字典 默认值 = nullptr) const;
    void 设值(const std::string& key, 字典 值);
    void 加载配置();
    void 保存配置();

    // Typed readers: a stored value of another kind gives the default, never an error.
    std::int64_t 取整数(const std::string& key, std::int64_t 默认值) const;
    double 取浮点(const std::string& key, double 默认值) const;
    std::string 取文本(const std::string& key, const std::string& 默认值) const;

    static 字典 默认配置();
    static std::filesystem::path 文件路径();
    static 字典 校验(const std::string& key, const 字典& 值);
    // The record cut to what a file within 最大文件字节 holds: every known setting (its default when
    // its own value is too large), then the others in order while they fit. 舍弃: how many were left
    // out. Writing never makes a file the next start refuses.
    static 字典 限长记录(const 字典& 数据, std::size_t& 舍弃);

  private:
    bool _保留无法使用的文件();
};

extern L配置类 L配置;
