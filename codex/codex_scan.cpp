// The codex's folder scans: every equipment template, enemy, appearance picture, artifact, skill
// and partner gets a default entry when its name has none yet.
#include "codex/codex.h"
#include "codex/codex_hooks.h"
#include "engine/log.h"
#include "engine/resource_folder.h"

namespace {
void 注册(字典& 数据, const std::string& 名称, const 字典& 新条目) {
    if (!名称.empty() && !数据.contains(名称)) 数据[名称] = 新条目;
}

// A record file's own 名字, else its file name without the ending.
std::string 记录名(const std::filesystem::path& 文件) {
    auto d = 资源::读取JSON对象(文件, "[L图鉴]");
    const std::string 名 = d ? 记录::取文本(*d, "名字") : "";
    return 名.empty() ? 路径::转UTF8(文件.stem()) : 名;
}
}  // namespace

void L图鉴类::扫描并注册所有条目() {
    _扫描装备();
    _扫描怪物();
    _扫描幻化();
    _扫描记录目录("法宝", "resources/fb");
    _扫描记录目录("技能", "resources/jn");
    _扫描仙缘();
}

void L图鉴类::_扫描装备() {
    const auto 目录 = _目录("resources/zb");
    const auto 文件表 = 资源::列出文件(目录);
    if (文件表.empty()) {
        日志::警告("L图鉴: 无法扫描装备资源目录 " + 路径::转UTF8(目录));
        return;
    }
    for (auto& 文件 : 文件表) {
        if (是过滤装备(路径::转UTF8(文件.filename()))) continue;
        const std::string 名 = 记录名(文件);
        // A template named with a filtered prefix is left out as well: it could never keep merit.
        if (!是过滤装备(名)) 注册(装备图鉴数据, 名, 新装备条目());
    }
}

void L图鉴类::_扫描怪物() {
    for (const char* 相对 : {"resources/gw", "resources/gw/fb"}) {
        const auto 目录 = _目录(相对);
        const auto 文件表 = 资源::列出文件(目录);
        if (文件表.empty()) 日志::警告("L图鉴: 无法扫描怪物资源目录 " + 路径::转UTF8(目录));
        for (auto& 文件 : 文件表) {
            const std::string 名 = 记录名(文件);
            _记录文件["怪物"][名].push_back(文件);
            注册(怪物图鉴数据, 名, 新怪物条目());
        }
    }
}

void L图鉴类::_扫描幻化() {
    const auto 目录 = _目录("resources/js/hz");
    const auto png = 资源::列出文件(目录, ".png");
    const auto jpg = 资源::列出文件(目录, ".jpg");
    if (png.empty() && jpg.empty()) 日志::警告(格式("L图鉴: 无法扫描%s目录 %s", "幻化", 路径::转UTF8(目录)));
    for (auto* 表 : {&png, &jpg})
        for (auto& 文件 : *表) 注册(幻化图鉴数据, 路径::转UTF8(文件.stem()), 新等级条目());
}

void L图鉴类::_扫描记录目录(const std::string& 分类, const std::string& 相对目录) {
    const auto 目录 = _目录(相对目录);
    const auto 文件表 = 资源::列出文件(目录);
    if (文件表.empty()) 日志::警告(格式("L图鉴: 无法扫描%s目录 %s", 分类, 路径::转UTF8(目录)));
    auto* 数据 = 分类数据(分类);
    for (auto& 文件 : 文件表) {
        const std::string 名 = 记录名(文件);
        _记录文件[分类][名].push_back(文件);
        注册(*数据, 名, 新等级条目());
    }
}

void L图鉴类::_扫描仙缘() {
    if (!L图鉴挂钩.有仙缘服务()) return;
    for (auto& 名 : L图鉴挂钩.伙伴名单()) 注册(仙缘图鉴数据, 名, 新等级条目());
    if (!_仙缘连接.已连接()) _仙缘连接 = L图鉴挂钩.仙缘变更.连接到([this] { 同步仙缘(); });
    _同步仙缘(!_正在恢复);
}
