// The pre-export check's steps and report; see export_check.h. Nothing here writes to disk.
#include "tools/export_check.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace fs = std::filesystem;

// The first entry also chooses the folder of the keyword scan, which is its parent (app), so the
// list must not be empty.
const std::vector<std::string> 导出前检查::需要检查的文件 = {"app/quorvel"};
const std::vector<std::string> 导出前检查::GM标记 = {"[GM]"};
// "GM面板" is contained in "_初始化GM面板", so a program holding the longer word is reported with both.
const std::vector<std::string> 导出前检查::危险关键词 = {
    "GM面板", "_初始化GM面板", "作弊码", "debug_cheat", "god_mode", "无限金币", "infinite_gold"};
// Round brackets are needed: braces would build a string of two characters instead of sixty equals
// signs.
const std::string 导出前检查::分隔线(60, '=');

namespace {
// ASCII letters only: the bytes of other UTF-8 characters are left as they are.
std::string 小写(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string 引号列表(const std::vector<std::string>& 项) {
    std::string s = "[";
    for (std::size_t i = 0; i < 项.size(); ++i) s += (i ? ", \"" : "\"") + 项[i] + "\"";
    return s + "]";
}

// The value CMake would read as true for a cached option.
bool 是真值(std::string v) {
    v = 小写(v);
    return v == "on" || v == "1" || v == "true" || v == "yes" || v == "y";
}

// A program: an ELF file or anything marked executable.
bool 是程序(const fs::path& p, const std::string& 内容) {
    // The literal is split because E is a hex digit and would otherwise be read as part of the \x
    // escape. Searching backwards from position 0 tests only the start of the content.
    if (内容.rfind("\x7f"
                   "ELF",
                   0) == 0)
        return true;
    std::error_code ec;
    const auto 权限 = fs::status(p, ec).permissions();
    return !ec && (权限 & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) !=
                      fs::perms::none;
}
}  // namespace

// The stream is kept as a reference and must outlive the check.
导出前检查::导出前检查(检查对象 对象, std::ostream& 输出) : _对象(std::move(对象)), _输出(输出) {}

void 导出前检查::_行(const std::string& 文本) {
    _输出 << 文本 << '\n';
}

std::string 导出前检查::_显示路径(const fs::path& p) const {
    return 路径::转UTF8(p);
}

// The order matters: the environment step sets _开发构建, which the file step reads, and the report
// prints the totals of all three. The counters are not reset here, so a second run on the same
// object adds to the first.
int 导出前检查::运行() {
    _行("\n" + 分隔线);
    _行("🔍 [导出前安全检查] 开始执行...");
    _行(分隔线 + "\n");
    _检查环境();
    _检查危险文件();
    _检查危险关键词();
    _生成报告();
    _输出.flush();
    return 问题总数;
}

void 导出前检查::_检查环境() {
    _行("📊 [环境检测]");
    const fs::path 配置 = _对象.构建目录 / 配置文件;
    const auto 文本 = 路径::读取文件(配置);
    // With no readable configuration _开发构建 stays false, so a GM marker found later counts as a
    // further problem.
    if (!文本) {
        _行("  ❌ 无法读取构建配置: " + _显示路径(配置));
        ++问题总数;
        _行("");
        return;
    }
    // "QUORVEL_DEV_BUILD:BOOL=ON"; an option left out of the cache is off, as in the build.
    const std::string 键 = "QUORVEL_DEV_BUILD:";
    std::size_t 起 = 0;
    while (起 < 文本->size()) {
        std::size_t 止 = 文本->find('\n', 起);
        // A last line without a line feed ends at the end of the text; 起 then lands one past it
        // and the loop stops.
        if (止 == std::string::npos) 止 = 文本->size();
        std::string 行 = 文本->substr(起, 止 - 起);
        // With CRLF line ends the value would be "1\r", which 是真值 does not take as true.
        if (!行.empty() && 行.back() == '\r') 行.pop_back();
        // The colon closes the name, so an option whose name merely begins the same way is not
        // matched. If the key occurs more than once, the last line decides.
        if (行.rfind(键, 0) == 0) {
            const auto 等号 = 行.find('=');
            _开发构建 = 等号 != std::string::npos && 是真值(行.substr(等号 + 1));
        }
        起 = 止 + 1;
    }
    if (_开发构建) {
        _行("  ❌ 当前为开发构建 (QUORVEL_DEV_BUILD=ON)");
        _行("     → 请使用发布构建导出: cmake --preset release");
        ++问题总数;
    } else {
        _行("  ✅ 当前为发布构建");
    }
    _行("");
}

void 导出前检查::_检查危险文件() {
    _行("📁 [文件检查]");
    for (const auto& 相对 : 需要检查的文件) {
        const fs::path 文件 = _对象.构建目录 / 相对;
        const std::string 名 = _显示路径(文件);
        if (!路径::文件存在(文件)) {
            _行("  ❌ 不存在: " + 名);
            _行("     → 请先构建要导出的程序");
            ++问题总数;
            continue;
        }
        const auto 内容 = 路径::读取文件(文件);
        if (!内容) {
            _行("  ❌ 无法读取: " + 名);
            ++问题总数;
            continue;
        }
        std::vector<std::string> 发现;
        // Markers are sought in the raw bytes with their case kept, unlike the keywords below.
        for (const auto& 标记 : GM标记)
            if (内容->find(标记) != std::string::npos) 发现.push_back(标记);
        // A development build is already counted; its GM panel is expected.
        if (!发现.empty() && !_开发构建) {
            _行("  ❌ " + 名);
            _行("     → 生产环境中不应存在启用的GM面板！");
            _行("     → 发现GM标记: " + 引号列表(发现));
            ++问题总数;
        } else {
            _行("  ✅ " + 名 + " (安全)");
        }
    }
    _行("");
}

void 导出前检查::_检查危险关键词() {
    _行("🔎 [关键词扫描]");
    const fs::path 目录 = (_对象.构建目录 / 需要检查的文件.front()).parent_path();
    std::error_code ec;
    fs::directory_iterator it(目录, ec);
    if (ec) {
        _行("  ❌ 无法打开目录: " + _显示路径(目录));
        ++问题总数;
        return;
    }
    std::vector<fs::path> 文件;
    for (const auto& e : it)
        if (e.is_regular_file(ec)) 文件.push_back(e.path());
    std::sort(文件.begin(), 文件.end());  // one order on every machine

    bool 有发现 = false;
    for (const auto& p : 文件) {
        // equivalent compares the files themselves, not the spelling of the paths, so the check is
        // recognised through a link or a relative path too.
        if (!_对象.自身程序.empty() && fs::equivalent(p, _对象.自身程序, ec)) continue;
        const auto 内容 = 路径::读取文件(p);
        if (!内容 || !是程序(p, *内容)) continue;
        const std::string 文本 = 小写(*内容);
        std::vector<std::string> 发现;
        // Both sides are lowered, so Debug_Cheat matches debug_cheat; the report shows the word as
        // the table spells it.
        for (const auto& 词 : 危险关键词)
            if (文本.find(小写(词)) != std::string::npos) 发现.push_back(词);
        if (发现.empty()) continue;
        有发现 = true;
        _行("  ⚠️ " + _显示路径(p));
        _行("     → 发现关键词: " + 引号列表(发现));
        // One warning for each program, however many keywords it holds. Warnings never enter the
        // answer of 运行.
        ++警告总数;
    }
    if (!有发现) _行("  ✅ 未发现危险关键词");
    _行("");
}

void 导出前检查::_生成报告() {
    _行(分隔线);
    _行("📋 [检查报告]");
    _行(分隔线);
    _行("");
    _行(格式("  问题数: %d", 问题总数));
    _行(格式("  警告数: %d", 警告总数));
    _行("");
    // Problems outrank warnings: 1 problem with 2 warnings takes the second branch, and the last
    // one is reached only with warnings alone. Only the second branch also writes to the engine's
    // log.
    if (问题总数 == 0 && 警告总数 == 0) {
        _行("  ✅ 所有检查通过！可以安全导出。");
        _行("");
        _行("  🎉 恭喜！你的游戏已经准备好发布了！");
    } else if (问题总数 > 0) {
        _行("  🚨 发现严重问题！请修复后再导出！");
        _行("");
        _行("  ❌ 禁止导出到生产环境！");
        日志::错误(格式("[导出前检查] 发现 %d 个严重问题！", 问题总数));
    } else {
        _行("  ⚠️ 发现警告项，建议检查但非必须阻止导出");
    }
    _行("");
    _行(分隔线);
    _行("✨ [导出前安全检查] 完成");
    _行(分隔线 + "\n");
}
