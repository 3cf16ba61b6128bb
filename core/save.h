// L存档: the one encrypted save file, the save's own values, the records every service plugs in,
// new game and load, the autosave and backup timers, backups and the save diagnosis.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"
#include "engine/timer.h"

class L存档类 {
  public:
    static constexpr int MAX_BACKUPS = 10;
    static constexpr double 自动存档间隔 = 300.0;
    static constexpr double 备份间隔 = 3601.0;

    // The save's own values.
    std::string 存档唯一ID;
    std::int64_t 抽奖次数 = 0;
    std::int64_t 翻牌次数 = 0;
    std::string _玩家形象路径;
    // Right after a load: the whole 游戏进度 record; after a hand-over: the handed-over challenge map.
    字典 _挑战进度数据 = 空字典();
    字典 _翻牌进度缓存 = 空字典();
    // The shop window's two records as last loaded or collected: a save taken while the window is
    // absent writes these instead of losing the purchases.
    字典 _仙坊记录缓存 = 空字典();
    bool 已加载数据 = false;
    bool _正在保存 = false;

    // Absolute, ending in "/"; computed and created at start.
    std::string BACKUP_DIR;

    信号<> 存档成功;
    信号<std::string> 存档失败;
    信号<> 读档成功;

    void 启动();

    // Plug-ins. `键` is one of the records owned by another service (角色属性, 背包数据, ...); the save
    // service alone fixes the write and restore orders. Owners call these from their 启动().
    void 注册存档记录(const std::string& 键, std::function<字典()> 收集,
                      std::function<void(const 字典&)> 恢复);
    // 序号: the step's place in the new-game order (3 appearance … 10 aura); run in number order.
    void 注册新游戏步骤(int 序号, std::function<void()> 步骤);
    void 注册读档后步骤(std::function<void()> 步骤);
    void 注册自动存档后步骤(std::function<void()> 步骤);

    // Save and load. 保存游戏 answers whether the file was written.
    bool 保存游戏();
    void 加载游戏();
    void 新建游戏();
    字典 收集游戏数据();
    void 恢复游戏数据(const 字典& save_data);
    字典 读取完整存档数据();
    字典 _尝试加载存档(const std::string& 路径);
    字典 获取存档信息();
    bool 存档是否存在() const;
    // True when the file is gone afterwards; 错误 receives why it could not be removed.
    bool 删除存档(std::error_code* 错误 = nullptr);
    void 更新挑战进度(const 字典& 进度);
    // The challenge map the next save writes (the handed-over one, else the loaded one).
    字典 当前挑战进度() const;
    std::string 获取玩家形象() const { return _玩家形象路径; }
    void 设置玩家形象(const std::string& 形象路径) { _玩家形象路径 = 形象路径; }

    // An orderly quit (quit buttons, closing the window): saves a running game first unless saving
    // is blocked. False when that save failed: the quit path then asks the player.
    bool 退出前保存();
    // Set after a backup was restored over the save file: nothing saves until the next start.
    bool 保存已阻止() const { return _保存已阻止; }

    // Autosave, backups and diagnosis.
    void 开始自动存档();
    void 停止自动存档();
    bool 自动存档运行中() const { return !_自动存档计时器.已停止(); }
    std::vector<std::string> _获取备份列表();
    // A name the backup tick itself gives ("save_<date>T<time>.json" or ".sav"): only such files are
    // ever pruned or deleted as backups.
    static bool 是备份文件名(const std::string& 文件名);
    bool 从备份恢复(const std::string& 备份文件名);
    字典 诊断存档();
    bool 导出存档(const std::string& 目标路径);
    void _自动存档();
    void _备份存档();
    bool _复制文件到(const std::string& 源路径, const std::string& 目标路径);

    static std::filesystem::path 存档路径();  // save_data.json in the user data folder
    // The fixed keys of section "data", in the order they are written.
    static const std::vector<std::string>& 存档键();
    // The build's save password (also opens the backups). Never log it.
    static const std::string& _存档密码();

  private:
    struct 记录插件 {
        std::function<字典()> 收集;
        std::function<void(const 字典&)> 恢复;
    };
    std::map<std::string, 记录插件> _插件;
    std::multimap<int, std::function<void()>> _新游戏步骤;
    std::vector<std::function<void()>> _读档后步骤;
    std::vector<std::function<void()>> _自动存档后步骤;

    计时器 _自动存档计时器{自动存档间隔, false, "自动存档计时器"};
    计时器 _备份计时器{备份间隔, false, "备份计时器"};
    连接组 _连接;

    bool _挑战进度已交接 = false;
    bool _有游戏 = false;        // a new game or a load has run: there is a game to save
    bool _旧存档待保留 = false;  // the save file on disk could not be read and could not be kept aside
    bool _保存已阻止 = false;
    bool _存档已删除 = false;  // deleted on purpose and not saved since: quitting must not bring it back

    static std::string _新存档ID();
    static std::string _文件名时间();  // local date-time with "-" for ":", safe in file names
    字典 _收集进度数据();
    void _恢复插件记录(const std::string& 键, const 记录插件& 插件, const 字典& 值);
    void _恢复玩家形象(const 字典& 值);
    字典 _收集翻牌进度();
    bool _保留无法读取的存档(std::string* 保留为 = nullptr);  // 保留为: where it was moved
    bool _打开存档(const std::filesystem::path& 路径, 字典& 数据);
};

extern L存档类 L存档;
