// Folder resolution and safe file writing.
#include "engine/paths.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/clock.h"

namespace fs = std::filesystem;

namespace 路径 {

namespace {
// Resolves the user and game folders from environment variables with fallbacks, and reads,
// replaces, sweeps and sets aside files in them. A write goes to a randomly named temporary beside
// the target, is flushed and closed, and is then renamed into place, in that order. The name test
// and the sweep share the constants that build those temporary names, so a change to the pattern
// must keep creation and recognition in step. Failures come back as return values or error codes.
std::string 环境(const char* 名) {
    const char* v = std::getenv(名);
    return v ? std::string(v) : std::string();
}

fs::path 可执行文件目录() {
    std::error_code ec;
    auto p = fs::read_symlink("/proc/self/exe", ec);
    // An empty path on failure makes the upward search in 游戏数据目录 end at once and use its fallback.
    return ec ? fs::path() : p.parent_path();
}
}  // namespace

fs::path 从UTF8(const std::string& s) {
    return fs::path(std::u8string(s.begin(), s.end()));
}

std::string 转UTF8(const fs::path& p) {
    auto u = p.u8string();
    return std::string(u.begin(), u.end());
}

fs::path 用户数据目录() {
    fs::path dir;
    // A variable that is set but empty counts as unset.
    if (auto v = 环境("QUORVEL_USER_DIR"); !v.empty())
        dir = 从UTF8(v);
    else if (auto x = 环境("XDG_DATA_HOME"); !x.empty())
        dir = 从UTF8(x) / "quorvel";
    else
        dir = 从UTF8(环境("HOME")) / ".local" / "share" / "quorvel";
    std::error_code ec;
    // A creation error is dropped and the path returned anyway; the failure then shows when a file
    // there is used.
    fs::create_directories(dir, ec);
    return dir;
}

fs::path 游戏数据目录() {
    if (auto v = 环境("QUORVEL_DATA_DIR"); !v.empty()) return 从UTF8(v);
    std::error_code ec;
    // Climbs from the executable's folder: for /opt/game/bin it tries /opt/game/bin, /opt/game and
    // /opt, but not the root. Both subfolders must be present.
    for (fs::path d = 可执行文件目录(); !d.empty() && d != d.root_path(); d = d.parent_path()) {
        if (fs::is_directory(d / "resources", ec) && fs::is_directory(d / "config", ec)) return d;
        if (d.parent_path() == d) break;
    }
    return 从UTF8(QUORVEL_SOURCE_DIR);
}

fs::path 用户文件(const std::string& 相对路径) {
    return 用户数据目录() / 从UTF8(相对路径);
}
fs::path 数据文件(const std::string& 相对路径) {
    return 游戏数据目录() / 从UTF8(相对路径);
}

std::optional<std::string> 读取文件(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it returns an empty string and not
    // nullopt.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool 文件存在(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool 是PNG图片(const fs::path& p) {
    static constexpr std::string_view 签名("\x89PNG\r\n\x1a\n", 8);
    const auto 内容 = 读取文件(p);
    return 内容 && std::string_view(*内容).starts_with(签名);
}

namespace {
constexpr std::size_t 临时随机字节 = 8;  // written as twice as many hex digits
constexpr std::string_view 临时后缀 = ".tmp";

// Creates "<target>.<16 random hex digits>.tmp" beside the target: never an existing file, never
// through a link. The descriptor, or -1 with errno set.
int 创建临时文件(const fs::path& 目标, fs::path& 临时) {
    if (sodium_init() < 0) {
        // The caller reports errno, so a value is supplied for this failure.
        errno = EIO;
        return -1;
    }
    for (int 次 = 0; 次 < 16; ++次) {
        unsigned char 随机[临时随机字节];
        randombytes_buf(随机, sizeof 随机);
        char 十六进制[2 * sizeof 随机 + 1];
        sodium_bin2hex(十六进制, sizeof 十六进制, 随机, sizeof 随机);
        // Restarts from the target each round, since += would otherwise append to the name that
        // was just taken.
        临时 = 目标;
        临时 += std::string(".") + 十六进制 + std::string(临时后缀);
        int fd = ::open(临时.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name collision is worth another try; other errors go straight back with errno
        // intact. After 16 collisions errno is still EEXIST.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}
}  // namespace

bool 是临时文件名(std::string_view 名) {
    // 16 digits, so with the suffix removed a name needs at least 18 characters:
    // "a.0123456789abcdef" passes, ".0123456789abcdef" has no target name and fails.
    constexpr std::size_t 位数 = 2 * 临时随机字节;
    if (!名.ends_with(临时后缀)) return false;
    名.remove_suffix(临时后缀.size());
    // A target name, a dot, then the hex digits sodium_bin2hex writes (lowercase).
    if (名.size() < 位数 + 2 || 名[名.size() - 位数 - 1] != '.') return false;
    return std::all_of(名.end() - 位数, 名.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::size_t 清除残留临时文件(const fs::path& 目录) {
    std::size_t 清除 = 0;
    std::error_code ec;
    for (fs::directory_iterator it(目录, ec), 末; !ec && it != 末; it.increment(ec)) {
        if (!是临时文件名(转UTF8(it->path().filename()))) continue;
        // The entry's own kind: a link is never followed, and never taken for the game's file.
        std::error_code 类型错误;
        if (!fs::is_regular_file(it->symlink_status(类型错误)) || 类型错误) continue;
        std::error_code 删除错误;
        if (fs::remove(it->path(), 删除错误)) ++清除;
    }
    return 清除;
}

int 原子写入(const fs::path& p, const std::string& 内容) {
    fs::path 临时;
    int fd = 创建临时文件(p, 临时);
    if (fd < 0) return errno ? errno : EIO;
    const char* data = 内容.data();
    std::size_t left = 内容.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close and unlink may overwrite errno.
            int e = errno;
            ::close(fd);
            ::unlink(临时.c_str());
            return e;
        }
        // write may take fewer bytes than asked; the loop continues from where it stopped.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Close even when the flush fails, so a full disk does not leak a descriptor per save.
    int 同步错误 = ::fsync(fd) == 0 ? 0 : (errno ? errno : EIO);
    int 关闭错误 = ::close(fd) == 0 ? 0 : (errno ? errno : EIO);
    if (同步错误 || 关闭错误) {
        ::unlink(临时.c_str());
        return 同步错误 ? 同步错误 : 关闭错误;
    }
    // The rename swaps the name in one step, so a reader finds either the old contents or the new.
    // It needs both names on one file system, hence the temporary beside the target.
    if (::rename(临时.c_str(), p.c_str()) != 0) {
        int e = errno;
        ::unlink(临时.c_str());
        return e;
    }
    // Make the rename itself durable.
    auto 目录 = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    int dfd = ::open(目录.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not reported, as the new file is already in place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

std::optional<fs::path> 移到一旁(const fs::path& p, std::error_code& 错误) {
    auto 时间 = 时钟::本地时间文本();
    std::replace(时间.begin(), 时间.end(), ':', '-');  // ':' is not allowed in every file system
    const auto 基名 = 转UTF8(p) + ".damaged-" + 时间;
    auto 目标 = 基名;
    std::error_code 忽略;
    // Looks at the entry itself, so a dangling link also counts as taken. The search matters
    // because rename would replace an existing file of that name.
    for (int i = 1; fs::exists(fs::symlink_status(从UTF8(目标), 忽略)); ++i)
        目标 = 基名 + "-" + std::to_string(i);
    fs::rename(p, 从UTF8(目标), 错误);
    if (错误) return std::nullopt;
    return 从UTF8(目标);
}

}  // namespace 路径
