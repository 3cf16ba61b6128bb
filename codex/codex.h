// L图鉴: the codex — six categories of entries scanned from the data folders, fed by the bag, the
// enhancement service, the battle and the level services, their merit and the merit milestones
// (the codex level), the listing of one page, and the save record 图鉴数据.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class L图鉴类 {
  public:
    static const std::array<const char*, 6> 分类列表;
    static const std::array<const char*, 7> 过滤装备前缀;
    static const std::array<const char*, 10> 装备等级顺序;
    static const std::array<const char*, 19> 法宝显示顺序;
    // Rows {品质, 名称, 功德} of qualities 1 to 5; rows {等级, 名称, 功德}; rows {击杀数, 等级, 功德};
    // the eight merit milestones {ID, 所需功德, 标题, 描述, 奖励类型, 奖励内容}.
    static const 数组 品质配置;
    static const 数组 强化里程碑配置;
    static const 数组 怪物击杀里程碑;
    static const 数组 功德里程碑;
    static constexpr int 每页默认数量 = 21;
    // A load takes at most this many saved entries per category: far more than the data folders
    // hold, whose records every scan and feeding call names.
    static constexpr std::size_t 存档条目上限 = 4096;

    void 启动();

    // The folders are read under this root; empty means the game's data folder.
    std::filesystem::path 数据根;

    std::int64_t 当前总功德 = 0;
    数组 已达成里程碑 = 空数组();
    字典 装备图鉴数据 = 空字典();
    字典 怪物图鉴数据 = 空字典();
    字典 幻化图鉴数据 = 空字典();
    字典 法宝图鉴数据 = 空字典();
    字典 技能图鉴数据 = 空字典();
    字典 仙缘图鉴数据 = 空字典();
    数组 等级里程碑 = 空数组();
    数组 法宝幻化等级里程碑 = 空数组();

    信号<std::int64_t> 功德变化;
    信号<std::string, std::string, 字典> 图鉴条目更新;
    信号<std::string, 字典> 里程碑达成;
    信号<> 图鉴数据恢复;

    // Model and scans.
    void 初始化图鉴系统();
    void 扫描并注册所有条目();
    void 构建等级里程碑();
    static bool 是过滤装备(const std::string& 名称);
    // The category's dictionary; nullptr for a text that names no category.
    字典* 分类数据(const std::string& 分类);
    const 字典* 分类数据(const std::string& 分类) const;

    // Feeding.
    字典 处理装备获得(const 字典& 物品实例);
    字典 记录怪物击杀(const std::string& 怪物名);
    字典 更新幻化星级(const std::string& 形象名, int 新星级);
    字典 更新法宝等级(const std::string& 法宝名, int 新等级);
    字典 更新技能等级(const std::string& 技能名, int 新等级);
    void 同步仙缘();

    // Merit milestones.
    int 获取当前功德里程碑等级() const;
    字典 获取当前阶段信息() const;
    数组 获取功德里程碑() const;
    字典 获取下一功德里程碑() const;
    bool 领取里程碑奖励(const std::string& 里程碑ID);

    // Listing, full records and statistics.
    数组 获取分类条目列表(const std::string& 分类, std::int64_t 页码, std::int64_t 每页数量 = 每页默认数量);
    字典 获取条目详情(const std::string& 分类, const std::string& 条目名);
    字典 获取分类统计(const std::string& 分类) const;
    字典 获取全局统计() const;
    static double 品质进度(const 字典& 条目);
    static double 强化进度(std::int64_t 历史最高强化);
    static double 怪物进度(std::int64_t 击杀数, std::int64_t 等级);
    static double 等级进度(const std::string& 分类, std::int64_t 等级);
    static bool 条目已解锁(const std::string& 分类, const 字典& 条目);

    // Save record. The load takes its own copy: clearing the codex never touches the caller's record.
    字典 保存图鉴数据() const;
    void 从存档恢复(字典 存档数据);

    // New entries as a scan (时间 0) or a feeding call (时间 now) makes them.
    static 字典 新装备条目(std::int64_t 时间 = 0);
    static 字典 新怪物条目(std::int64_t 时间 = 0);
    static 字典 新等级条目(std::int64_t 时间 = 0);
    // a + b held inside the 64-bit range: counters read from a damaged save never wrap.
    static std::int64_t 饱和加(std::int64_t a, std::int64_t b);

  private:
    std::filesystem::path _目录(const std::string& 相对) const;
    void _扫描装备();
    void _扫描怪物();
    void _扫描幻化();
    void _扫描记录目录(const std::string& 分类, const std::string& 相对目录);
    void _扫描仙缘();
    void _同步仙缘(bool 发信号);
    void _同步幻化();
    void _全量重算();
    void _改变总功德(std::int64_t 变化);
    字典 _更新等级(const std::string& 分类, const std::string& 名称, int 新等级);

    字典 _显示数据(const std::string& 分类, const std::string& 名称, const 字典& 条目,
                   const std::string* 图标 = nullptr);
    字典 _完整数据(const std::string& 分类, const std::string& 名称, const 字典& 条目);
    std::string _图标(const std::string& 分类, const std::string& 名称) const;
    std::string _图片(const std::string& 相对目录, const std::string& 名称) const;
    std::string _记录图标(const std::string& 分类, const std::string& 相对目录,
                          const std::string& 名称) const;
    std::vector<std::filesystem::path> _记录文件表(const std::string& 分类, const std::string& 名称,
                                                   std::initializer_list<const char*> 默认目录) const;
    std::vector<字典> _怪物记录(const std::string& 名称) const;

    // The scanned record files of each entry name, per category (monsters may have two).
    std::map<std::string, std::map<std::string, std::vector<std::filesystem::path>>> _记录文件;
    连接 _仙缘连接;
    连接组 _连接;
    bool _正在恢复 = false;
};

extern L图鉴类 L图鉴;
