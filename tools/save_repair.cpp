// The save repair tool's actions; see save_repair.h.
#include "tools/save_repair.h"

#include <algorithm>

#include "core/save.h"
#include "engine/clock.h"
#include "engine/instance_lock.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/record.h"

namespace fs = std::filesystem;

namespace {
std::string 文件名(const std::string& 完整路径) {
    return 路径::转UTF8(路径::从UTF8(完整路径).filename());
}

// Only a name picked from the backup list: never a path out of the backup folder.
bool 是纯文件名(const std::string& 名) {
    // Both kinds of separator are refused, and two dots anywhere in the name, so "a..b" fails as
    // well.
    return !名.empty() && 名.find('/') == std::string::npos && 名.find('\\') == std::string::npos &&
           名.find("..") == std::string::npos;
}

const char* 运行中提示 = "❌ 游戏正在使用此用户目录，请先退出游戏再修复存档";
}  // namespace

存档修复工具::存档修复工具() : 节点("存档修复工具") {}

void 存档修复工具::_记录(const std::string& 消息) {
    日志文本 += 消息 + "\n";
    日志追加.发出(消息);
}

void 存档修复工具::_错误(const std::string& 消息) {
    日志::错误("[存档修复工具] " + 消息);
    _记录(消息);
}

bool 存档修复工具::_游戏运行中() {
    // Tested before the question is asked. 确认 takes the lock later, because a game may start while
    // the question is waiting.
    if (!用户目录锁::有游戏运行(路径::用户数据目录())) return false;
    _错误(运行中提示);
    return true;
}

void 存档修复工具::_请求确认(std::string 问题, std::function<void()> 执行) {
    // A new request replaces one still waiting. Both fields are set before the signal goes out, so
    // a listener that answers at once finds the action in place.
    _确认问题 = std::move(问题);
    _待执行 = std::move(执行);
    请求确认.发出(_确认问题);
}

void 存档修复工具::取消() {
    if (!_待执行) return;
    _待执行 = nullptr;
    _记录("已取消");
}

void 存档修复工具::确认() {
    if (!_待执行) return;
    // Moved out and cleared before anything runs, so one request runs at most once and nothing is
    // pending during the action. If the lock is refused below, the action is dropped and must be
    // requested again.
    auto 执行 = std::move(_待执行);
    _待执行 = nullptr;
    // Held while the action runs, so that no game starts on the folder halfway through it.
    用户目录锁 锁(路径::用户数据目录());
    if (!锁.已持有()) {
        _错误(锁.被占用() ? std::string(运行中提示) : "❌ " + 锁.说明());
        return;
    }
    执行();
}

std::vector<std::string> 存档修复工具::备份文件名列表() {
    std::vector<std::string> 名单;
    for (const auto& p : L存档._获取备份列表()) 名单.push_back(文件名(p));
    // After the reversal the newest comes first, which the status report relies on when it opens
    // only the first few.
    std::reverse(名单.begin(), 名单.end());  // names sort in time order
    return 名单;
}

void 存档修复工具::_检查存档状态() {
    _记录("=== 存档修复工具 ===");
    _记录("");
    _记录("📂 存档路径信息：");
    _记录("   主存档: " + 路径::转UTF8(L存档类::存档路径()));
    _记录("   备份目录: " + L存档.BACKUP_DIR);
    _记录("");
    if (L存档.存档是否存在()) {
        _记录("📄 主存档文件: ✅ 存在");
        const 字典 数据 = L存档.读取完整存档数据();
        // An empty record stands for a save that could not be read.
        if (!数据.empty()) {
            _记录("   状态: ✅ 可正常读取");
            _记录("   保存时间: " + 记录::取文本(数据, "保存时间", "未知"));
        } else {
            _记录("   状态: ❌ 已损坏（无法解密）");
        }
    } else {
        _记录("📄 主存档文件: ❌ 不存在");
    }
    _记录("");
    const auto 名单 = 备份文件名列表();
    _记录(格式("💾 备份文件数量: %d", 名单.size()));
    if (名单.empty()) {
        _记录("   ⚠️ 没有可用的备份文件");
        return;
    }
    // Only the three newest backups are opened and tested; the number above counts them all.
    for (std::size_t i = 0; i < 名单.size() && i < 3; ++i) {
        const 字典 数据 = L存档._尝试加载存档(L存档.BACKUP_DIR + 名单[i]);
        _记录(格式("   [%d] %s - %s (保存于: %s)", i + 1, 名单[i], 数据.empty() ? "❌ 无效" : "✅ 有效",
                   记录::取文本(数据, "保存时间", "?")));
    }
}

bool 存档修复工具::_留存当前存档() {
    // Having nothing to keep counts as success, so the callers go on.
    if (!L存档.存档是否存在()) return true;
    const fs::path 源 = L存档类::存档路径();
    auto 字节 = 路径::读取文件(源);
    std::string 时间 = 时钟::本地时间文本();
    // Colons are replaced because some file systems do not allow them in names: 10:30:00 becomes
    // 10-30-00.
    std::replace(时间.begin(), 时间.end(), ':', '-');
    fs::path 目标 = 源;
    目标 += ".before-repair-" + 时间;
    // An earlier copy is never overwritten: a taken name gets -1, then -2, until one is free. The
    // path is rebuilt from the save's each time, so the suffixes do not pile up.
    for (int n = 1; 路径::文件存在(目标); ++n) {
        目标 = 源;
        目标 += 格式(".before-repair-%s-%d", 时间, n);
    }
    // An unreadable save and a failed write both end here, and the callers then leave the save
    // untouched.
    if (!字节 || 路径::原子写入(目标, *字节) != 0) {
        _错误("❌ 无法留存当前存档的副本，操作已取消");
        return false;
    }
    _记录("📋 当前存档已留存为: " + 路径::转UTF8(目标));
    return true;
}

存档修复工具::结果 存档修复工具::_删除主存档() {
    if (!L存档.存档是否存在()) {
        _记录("⚠️ 主存档文件不存在");
        return 结果::无事可做;
    }
    if (!_留存当前存档()) return 结果::失败;
    std::error_code 错误;
    if (!L存档.删除存档(&错误)) {
        _错误(格式("❌ 删除失败，错误码: %d", 错误.value()));
        return 结果::失败;
    }
    _记录("\n✅ 主存档已删除: " + 路径::转UTF8(L存档类::存档路径()));
    _记录("请重启游戏以创建新存档");
    return 结果::完成;
}

存档修复工具::结果 存档修复工具::_删除所有备份() {
    const fs::path 目录 = 路径::从UTF8(L存档.BACKUP_DIR);
    std::error_code ec;
    if (!fs::is_directory(目录, ec)) {
        _记录("⚠️ 备份目录不存在");
        return 结果::无事可做;
    }
    int 已删除 = 0, 失败 = 0, 跳过 = 0;
    for (const auto& p : L存档._获取备份列表()) {
        // A listed file whose name is not that of a backup is counted and left in place.
        if (!L存档类::是备份文件名(文件名(p))) {
            ++跳过;
            continue;
        }
        if (fs::remove(路径::从UTF8(p), ec))
            ++已删除;
        else
            ++失败;
    }
    // The folder goes only once it is empty, so a skipped or undeleted file keeps it.
    if (fs::is_empty(目录, ec)) fs::remove(目录, ec);
    if (跳过 > 0) _记录(格式("ℹ️ 已跳过 %d 个不符合备份命名的文件", 跳过));
    if (失败 > 0) _错误(格式("❌ %d 个备份文件删除失败", 失败));
    if (已删除 == 0 && 失败 == 0) {
        _记录("⚠️ 没有可删除的备份文件");
        return 结果::无事可做;
    }
    _记录(格式("\n✅ 已删除 %d 个备份文件", 已删除));
    // One failure decides the result: 3 deleted and 1 failed logs both numbers and answers 失败.
    return 失败 > 0 ? 结果::失败 : 结果::完成;
}

void 存档修复工具::_on_删除主存档_pressed() {
    if (_游戏运行中()) return;
    // Asked here so that no question appears when there is nothing to delete; the action looks
    // again, since the file may be gone by then.
    if (!L存档.存档是否存在()) {
        _记录("⚠️ 主存档文件不存在");
        return;
    }
    _请求确认("确定要删除主存档吗？删除前会在原处留存一份副本。", [this] { _删除主存档(); });
}

void 存档修复工具::_on_删除所有备份_pressed() {
    if (_游戏运行中()) return;
    _请求确认("确定要删除所有备份文件吗？此操作无法撤销。", [this] { _删除所有备份(); });
}

void 存档修复工具::_on_全部重置_pressed() {
    if (_游戏运行中()) return;
    // The save goes first. If it cannot be copied or deleted, the backups stay as a way back; a
    // save that is merely absent does not stop their deletion.
    _请求确认("确定要删除主存档和所有备份吗？备份无法恢复。", [this] {
        const 结果 存档 = _删除主存档();
        if (存档 == 结果::失败) {
            _记录("\n❌ 主存档未能删除，备份已保留");
            return;
        }
        const 结果 备份 = _删除所有备份();
        if (备份 == 结果::失败)
            _记录("\n❌ 部分备份未能删除，请查看上方信息");
        else if (存档 == 结果::无事可做 && 备份 == 结果::无事可做)
            _记录("\n⚠️ 没有可清除的存档");
        else
            _记录("\n🎉 所有存档已清除！请重启游戏");
    });
}

void 存档修复工具::_on_打开文件夹_pressed() {
    const fs::path 目录 = 路径::用户数据目录();
    // The opener is tested first because calling an empty std::function throws.
    if (文件夹打开器 && 文件夹打开器(目录))
        _记录("已打开用户数据目录: " + 路径::转UTF8(目录));
    else
        _错误("❌ 无法打开用户数据目录: " + 路径::转UTF8(目录));
}

void 存档修复工具::_on_从备份恢复_pressed(const std::string& 备份文件名) {
    if (_游戏运行中()) return;
    const auto 名单 = 备份文件名列表();
    // The name must be plain and also stand in the list as read now, so a backup removed since the
    // view was filled is refused.
    if (!是纯文件名(备份文件名) || std::find(名单.begin(), 名单.end(), 备份文件名) == 名单.end()) {
        _错误("❌ 备份文件名无效: " + 备份文件名);
        return;
    }
    // The action holds its own copy of the name, because the parameter is only a reference and the
    // answer may come after this call has returned.
    _请求确认("确定要用备份 " + 备份文件名 + " 覆盖主存档吗？覆盖前会留存当前存档的副本。",
              [this, 备份文件名] {
                  // Checked before the copy aside: a backup that cannot be read overwrites nothing.
                  if (L存档._尝试加载存档(L存档.BACKUP_DIR + 备份文件名).empty() || !_留存当前存档() ||
                      !L存档.从备份恢复(备份文件名)) {
                      // Reached from whichever of the three steps fails first; the later ones are
                      // then not tried. If only the restore itself fails, the copy set aside
                      // remains.
                      _错误("❌ 从备份恢复失败");
                      return;
                  }
                  _记录("\n✅ 成功从备份恢复: " + 备份文件名);
                  _记录("请重启游戏生效");
              });
}
