// The save service: writing and reading the encrypted save, new game, the save's id and summary,
// and keeping an unreadable save aside as soon as it is found.
#include "core/save.h"

#include <exception>
#include <filesystem>

#include "core/save_notices.h"
#include "core/save_values.h"
#include "core/toast.h"
#include "engine/clock.h"
#include "engine/encrypted_file.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/record_check.h"
#include "engine/services.h"
#include "engine/sha256.h"

namespace fs = std::filesystem;

L存档类 L存档;
QUORVEL_登记服务(L存档, 110);

// The build passes the password as hexadecimal, so that any character survives the build files.
const std::string& L存档类::_存档密码() {
    static const std::string 密码 = [] {
        const std::string hex = QUORVEL_SAVE_PASSWORD_HEX;
        std::string out;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return out;
    }();
    return 密码;
}

void L存档类::启动() {
    _连接 += _自动存档计时器.timeout.连接到([this] { _自动存档(); });
    _连接 += _备份计时器.timeout.连接到([this] { _备份存档(); });
    // Beside the user data folder, so that removing the game's data leaves the backups.
    auto 用户 = 路径::用户数据目录();
    if (!用户.has_filename()) 用户 = 用户.parent_path();  // ".../user/" is the folder user as well
    auto 目录 = 用户.parent_path() / "quorvel_backup";
    std::error_code ec;
    fs::create_directories(目录, ec);
    BACKUP_DIR = 路径::转UTF8(目录) + "/";
}

fs::path L存档类::存档路径() {
    return 路径::用户文件("save_data.json");
}

bool L存档类::存档是否存在() const {
    return 路径::文件存在(存档路径());
}

bool L存档类::删除存档(std::error_code* 错误) {
    std::error_code ec;
    fs::remove(存档路径(), ec);
    if (存档是否存在()) {
        if (错误) *错误 = ec ? ec : std::make_error_code(std::errc::file_exists);
        return false;
    }
    _旧存档待保留 = false;  // the player chose to be rid of it
    _存档已删除 = true;
    return true;
}

std::string L存档类::_新存档ID() {
    auto 毫秒 = 时钟::毫秒();
    auto 随机 = 全局随机.下一个32位();
    return 格式("%d_%d_%s", 毫秒, 随机, sha256_hex(格式("%.6f", 时钟::unix时间())).substr(0, 16));
}

std::string L存档类::_文件名时间() {
    auto 文本 = 时钟::本地时间文本();
    for (auto& c : 文本)
        if (c == ':') c = '-';
    return 文本;
}

bool L存档类::_打开存档(const fs::path& 路径, 字典& 数据) {
    加密键值文件 f;
    if (!f.加载(路径, _存档密码())) return false;
    // Moved out, not copied: a full save is a large tree and is read at every start.
    auto* 分区 = 记录::找(f.分区, "data");
    数据 = 分区 && 分区->is_object() ? std::move(*分区) : 空字典();
    return true;
}

字典 L存档类::_尝试加载存档(const std::string& 路径) {
    字典 数据 = 空字典();
    if (!_打开存档(路径::从UTF8(路径), 数据)) return 空字典();
    return 数据;
}

字典 L存档类::读取完整存档数据() {
    return _尝试加载存档(路径::转UTF8(存档路径()));
}

bool L存档类::保存游戏() {
    if (_正在保存) return false;
    if (_保存已阻止) {
        日志::警告("[L存档] ⚠️ 已从备份恢复存档，重启游戏前不再保存");
        return false;
    }
    _正在保存 = true;
    auto 失败 = [this](const std::string& 信息) {
        存档失败.发出(信息);
        日志::错误("[L存档] ❌ " + 信息);
        告知存档失败(信息);
        _正在保存 = false;
        return false;
    };
    加密键值文件 f;
    try {
        f.分区["data"] = 收集游戏数据();
    } catch (const std::exception& e) {
        return 失败(格式("存档数据收集失败: %s", e.what()));
    }
    if (_旧存档待保留 && !_保留无法读取的存档()) return 失败("无法保留无法读取的旧存档，本次不保存");
    if (int rc = f.保存(存档路径(), _存档密码()); rc != 0) return 失败(格式("存档加密保存失败: %d", rc));
    _存档已删除 = false;
    存档成功.发出();
    L提示::弹出("✓ 存档成功！", 1);
    _正在保存 = false;
    return true;
}

bool L存档类::_保留无法读取的存档(std::string* 保留为) {
    auto 源 = 存档路径();
    if (!存档是否存在()) {
        _旧存档待保留 = false;
        return true;
    }
    std::error_code ec;
    auto 目标 = 路径::移到一旁(源, ec);
    if (!目标) {
        日志::错误(格式("[L存档] ❌ 无法保留无法读取的存档: %s", ec.message()));
        return false;
    }
    const std::string 保留路径 = 路径::转UTF8(*目标);
    日志::警告(格式("[L存档] ⚠️ 无法读取的存档已保留为: %s", 保留路径));
    if (保留为) *保留为 = 保留路径;
    _旧存档待保留 = false;
    return true;
}

void L存档类::加载游戏() {
    if (已加载数据) return;
    if (!存档是否存在()) {
        已加载数据 = true;
        新建游戏();
        return;
    }
    字典 数据 = 读取完整存档数据();
    if (!数据.empty()) {
        恢复游戏数据(数据);
        已加载数据 = true;
        _有游戏 = true;
        开始自动存档();
        读档成功.发出();
        return;
    }
    日志::警告(
        "[L存档] ⚠️ 存档文件损坏（如需恢复可查看backup目录中的备份文件）");
    // Kept aside at once, so the player can be told where it is; should that fail, no save may
    // replace it until it could be.
    _旧存档待保留 = true;
    std::string 保留路径;
    _保留无法读取的存档(&保留路径);
    新建游戏();
    已加载数据 = true;
    告知存档无法读取(保留路径);
}

void L存档类::新建游戏() {
    存档唯一ID = _新存档ID();
    抽奖次数 = 0;
    翻牌次数 = 0;
    _玩家形象路径 = 存档值规则::默认玩家形象;
    _挑战进度数据 = 空字典();
    _挑战进度已交接 = false;
    _翻牌进度缓存 = 空字典();
    _仙坊记录缓存 = 空字典();
    for (auto& [序号, 步骤] : _新游戏步骤) 步骤();
    _有游戏 = true;
    开始自动存档();
}

bool L存档类::退出前保存() {
    if (!_有游戏) return true;  // still on the title screen: the file on disk is all there is
    if (_保存已阻止) {
        日志::信息("[L存档] 已从备份恢复存档，退出时不保存");
        return true;
    }
    if (_存档已删除) {
        日志::信息("[L存档] 存档已删除，退出时不保存");
        return true;
    }
    if (保存游戏()) return true;
    日志::错误("[L存档] ❌ 退出前保存失败");
    return false;
}

字典 L存档类::获取存档信息() {
    if (!存档是否存在()) return 空字典();
    字典 数据 = 空字典();
    if (!_打开存档(存档路径(), 数据)) {
        日志::警告("[L存档] 存档解密失败");
        return 空字典();
    }
    if (数据.empty()) {
        日志::警告("[L存档] 存档数据为空");
        return 空字典();
    }
    // Read by the load's rules: the title screen shows what a load would give.
    const 字典 属性 = 记录::取字典(数据, "角色属性");
    字典 信息 = {{"版本", 记录::取文本(数据, "版本", "未知")},
                 {"保存时间", 记录::取文本(数据, "保存时间", "未知")},
                 {"等级", 存档值规则::等级(属性).value_or(0)},
                 {"金币", 存档值规则::货币(属性, "金币").value_or(0)}};
    记录校验 查("[L存档]", "游戏进度");
    查.结束();  // a load warns of what it mends; the summary reads by the same rule, silently
    const 字典 进度 = 存档值规则::游戏进度(记录::取字典(数据, "游戏进度"), 查);
    if (auto* 挑战 = 记录::找(进度, "挑战进度")) 信息["挑战进度"] = *挑战;
    return 信息;
}
