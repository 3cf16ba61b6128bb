// Steam客户端: what the Steam bridge needs of the Steam client. No Steam SDK is linked: the shipped
// backend reports that the client is not running, and a local backend keeps achievements and
// statistics in a JSON file in the user data folder (tests and development builds).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/record.h"

class Steam客户端 {
  public:
    virtual ~Steam客户端() = default;

    virtual int 初始化(std::int64_t 应用ID) = 0;  // 0 = success, else a failure status
    virtual bool 设置成就(const std::string& 名称) = 0;
    virtual bool 清除成就(const std::string& 名称) = 0;
    virtual std::optional<bool> 获取成就(const std::string& 名称) = 0;  // nullopt: unknown or unreadable
    virtual int 成就数量() = 0;
    virtual std::string 成就名称(int 索引) = 0;
    virtual bool 设置整数统计(const std::string& 名称, int 值) = 0;
    virtual bool 保存统计() = 0;
    virtual bool 重置全部(bool 含成就) = 0;
    virtual bool 显示成就进度(const std::string& 名称, int 当前, int 总) = 0;
    virtual std::int64_t 服务器时间() = 0;  // Unix seconds, UTC
    virtual std::string 玩家名称() = 0;
    virtual std::uint64_t 玩家ID() = 0;
    virtual void 运行回调() = 0;
};

// The shipped backend: initialisation fails ("not running"), everything else is neutral.
class 未运行Steam客户端 : public Steam客户端 {
  public:
    static constexpr int 未运行状态 = 1;
    int 初始化(std::int64_t) override { return 未运行状态; }
    bool 设置成就(const std::string&) override { return false; }
    bool 清除成就(const std::string&) override { return false; }
    std::optional<bool> 获取成就(const std::string&) override { return std::nullopt; }
    int 成就数量() override { return 0; }
    std::string 成就名称(int) override { return ""; }
    bool 设置整数统计(const std::string&, int) override { return false; }
    bool 保存统计() override { return false; }
    bool 重置全部(bool) override { return false; }
    bool 显示成就进度(const std::string&, int, int) override { return false; }
    std::int64_t 服务器时间() override { return 0; }
    std::string 玩家名称() override { return ""; }
    std::uint64_t 玩家ID() override { return 0; }
    void 运行回调() override {}
};

// Achievements ACHIEVEMENT_1..21 and integer statistics in "steam_local.json" of the user data
// folder, written whenever statistics are stored; the server time is the system's Unix time.
class 本地Steam客户端 : public Steam客户端 {
  public:
    static constexpr int 成就总数 = 21;
    static std::filesystem::path 文件路径();

    int 初始化(std::int64_t 应用ID) override;
    bool 设置成就(const std::string& 名称) override;
    bool 清除成就(const std::string& 名称) override;
    std::optional<bool> 获取成就(const std::string& 名称) override;
    int 成就数量() override { return 成就总数; }
    std::string 成就名称(int 索引) override;
    bool 设置整数统计(const std::string& 名称, int 值) override;
    bool 保存统计() override;
    bool 重置全部(bool 含成就) override;
    bool 显示成就进度(const std::string& 名称, int 当前, int 总) override;
    std::int64_t 服务器时间() override;
    std::string 玩家名称() override { return "本地玩家"; }
    std::uint64_t 玩家ID() override { return 76561197960265729ULL; }
    void 运行回调() override { ++回调次数; }

    // What the file holds: {"成就": {name: bool}, "统计": {name: int}}, as stored last.
    字典 已存储() const;
    int 回调次数 = 0;

  private:
    bool _有成就(const std::string& 名称) const;
    bool _已初始化 = false;
    字典 _成就 = 空字典();
    字典 _统计 = 空字典();
};

// The backend of this build: the local one in a development build, else the not-running one.
std::unique_ptr<Steam客户端> 创建Steam客户端();
