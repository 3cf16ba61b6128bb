// One running game per user folder: a lock file in the folder, held locked for the life of the
// process that owns it. Tools ask through it whether a game runs on a folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

class 用户目录锁 {
  public:
    static constexpr const char* 锁文件名 = "quorvel.lock";

    // Takes the folder's lock without waiting. 已持有() tells whether it was taken; when not,
    // 说明() says why (another game holds it, or the lock file could not be opened).
    explicit 用户目录锁(const std::filesystem::path& 目录);
    ~用户目录锁();
    用户目录锁(const 用户目录锁&) = delete;
    用户目录锁& operator=(const 用户目录锁&) = delete;

    bool 已持有() const { return _描述符 >= 0; }
    bool 被占用() const { return _被占用; }
    const std::string& 说明() const { return _说明; }

    // Whether some process holds the folder's lock now (this one included). Creates nothing.
    static bool 有游戏运行(const std::filesystem::path& 目录);

    // While the lock is held no other game writes there, so every temporary of an atomic write in
    // the folder was left by a write that was killed: removes them (路径::清除残留临时文件). Removes
    // nothing when the lock is not held. The number removed.
    std::size_t 清除残留临时文件() const;

  private:
    std::filesystem::path _目录;
    int _描述符 = -1;
    bool _被占用 = false;
    std::string _说明;
};
