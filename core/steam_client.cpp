// The local Steam backend (a JSON file in the user data folder) and the choice of backend per build.
#include "core/steam_client.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"

std::filesystem::path 本地Steam客户端::文件路径() {
    return 路径::用户文件("steam_local.json");
}

// Starts from empty records, so a repeated call drops changes that were not stored. It returns 0
// even when the file is missing or unreadable.
int 本地Steam客户端::初始化(std::int64_t) {
    _成就 = 空字典();
    _统计 = 空字典();
    if (auto 文本 = 路径::读取文件(文件路径())) {
        auto d = 记录::解析JSON(*文本);
        // Valid JSON of another kind, such as an array, is also set aside.
        if (d.is_object()) {
            _成就 = 记录::取字典(d, "成就");
            _统计 = 记录::取字典(d, "统计");
        } else {
            // Set aside before the next store would write over it.
            auto 目标 = 路径::转UTF8(文件路径()) + ".damaged";
            // Finds a free name: .damaged, then .damaged-1, .damaged-2 and so on, so an earlier
            // copy is not replaced.
            for (int i = 1; 路径::文件存在(路径::从UTF8(目标)); ++i)
                目标 = 格式("%s.damaged-%d", 路径::转UTF8(文件路径()), i);
            std::error_code ec;
            std::filesystem::rename(文件路径(), 路径::从UTF8(目标), ec);
            if (ec)
                日志::错误(格式("[LSteam] 本地成就文件无法读取，也无法保留: %s", ec.message()));
            else
                日志::警告(格式("[LSteam] 本地成就文件无法读取，按空记录使用，原文件保留为: %s", 目标));
        }
    }
    _已初始化 = true;
    return 0;
}

// Compares whole names, so "ACHIEVEMENT_21" matches while "ACHIEVEMENT_01" and "ACHIEVEMENT_22" do
// not.
bool 本地Steam客户端::_有成就(const std::string& 名称) const {
    for (int i = 1; i <= 成就总数; ++i)
        if (名称 == "ACHIEVEMENT_" + std::to_string(i)) return true;
    return false;
}

// Indexes start at 0 and names at 1: index 20 gives "ACHIEVEMENT_21", and 21 gives an empty
// string.
std::string 本地Steam客户端::成就名称(int 索引) {
    return 索引 >= 0 && 索引 < 成就总数 ? "ACHIEVEMENT_" + std::to_string(索引 + 1) : "";
}

bool 本地Steam客户端::设置成就(const std::string& 名称) {
    if (!_已初始化 || !_有成就(名称)) return false;
    _成就[名称] = true;
    return true;
}

bool 本地Steam客户端::清除成就(const std::string& 名称) {
    if (!_已初始化 || !_有成就(名称)) return false;
    _成就[名称] = false;
    return true;
}

// nullopt marks an unknown name; a known one that was never set reads as false.
std::optional<bool> 本地Steam客户端::获取成就(const std::string& 名称) {
    if (!_已初始化 || !_有成就(名称)) return std::nullopt;
    return 记录::取布尔(_成就, 名称, false);
}

// Accepts any name that is not empty. The value stays in memory until 保存统计 runs.
bool 本地Steam客户端::设置整数统计(const std::string& 名称, int 值) {
    if (!_已初始化 || 名称.empty()) return false;
    _统计[名称] = 值;
    return true;
}

// Writes both records together, replacing the whole file.
bool 本地Steam客户端::保存统计() {
    if (!_已初始化) return false;
    字典 d = 空字典();
    d["成就"] = _成就;
    d["统计"] = _统计;
    return 路径::原子写入(文件路径(), d.dump(2)) == 0;
}

// Changes memory only; the file keeps the old values until the caller stores.
bool 本地Steam客户端::重置全部(bool 含成就) {
    if (!_已初始化) return false;
    _统计 = 空字典();
    if (含成就) _成就 = 空字典();
    return true;
}

bool 本地Steam客户端::显示成就进度(const std::string& 名称, int, int 总) {
    return _已初始化 && _有成就(名称) && 总 > 0;
}

std::int64_t 本地Steam客户端::服务器时间() {
    return _已初始化 ? static_cast<std::int64_t>(std::floor(时钟::unix时间())) : 0;
}

// Reads the disk, not the records in memory, so it shows what was really stored.
字典 本地Steam客户端::已存储() const {
    auto 文本 = 路径::读取文件(文件路径());
    return 文本 ? 记录::解析JSON(*文本) : 字典();
}

std::unique_ptr<Steam客户端> 创建Steam客户端() {
#ifdef QUORVEL_DEV_BUILD
    return std::make_unique<本地Steam客户端>();
#else
    return std::make_unique<未运行Steam客户端>();
#endif
}
