// The user folder's lock: flock on a descriptor that is never inherited by child processes.
#include "engine/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/format.h"
#include "engine/paths.h"

用户目录锁::用户目录锁(const std::filesystem::path& 目录) : _目录(目录) {
    const auto 文件 = 目录 / 锁文件名;
    const std::string 名 = 路径::转UTF8(文件);
    // Never through a planted link: the lock file lives in the user folder and nowhere else.
    int fd = ::open(文件.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    const int 打开错误 = errno;
    // A folder that cannot be written (a read-only disk, no write permission) still has the lock
    // file of an earlier start: flock works on it opened for reading, and the game can run on what
    // it reads; the save notices tell the player that saving fails.
    if (fd < 0 && (打开错误 == EROFS || 打开错误 == EACCES))
        fd = ::open(文件.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        _说明 = 格式("无法打开用户目录锁 %s: %s", 名, std::strerror(打开错误));
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        _被占用 = e == EWOULDBLOCK;
        _说明 = _被占用 ? 格式("另一个游戏正在使用此用户目录: %s", 路径::转UTF8(目录))
                        : 格式("无法锁定用户目录 %s: %s", 名, std::strerror(e));
        return;
    }
    _描述符 = fd;
}

用户目录锁::~用户目录锁() {
    if (_描述符 >= 0) ::close(_描述符);  // closing releases the lock
}

std::size_t 用户目录锁::清除残留临时文件() const {
    return 已持有() ? 路径::清除残留临时文件(_目录) : 0;
}

bool 用户目录锁::有游戏运行(const std::filesystem::path& 目录) {
    const auto 文件 = 目录 / 锁文件名;
    int fd = ::open(文件.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;  // no game has ever locked the folder
    const bool 占用 = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return 占用;
}
