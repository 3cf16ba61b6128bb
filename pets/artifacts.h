// L法宝: the artifacts — the templates of resources/fb/, which are unlocked and at which stage,
// unlocking, advancing a stage for material, the three bonus totals and the save record 法宝数据.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"
#include "pets/artifact_template.h"

// The answer of a check: whether the action can run, else the refusal the player is shown.
struct 法宝检查结果 {
    bool 成功 = true;
    std::string 消息;
    explicit operator bool() const { return 成功; }
};

class L法宝类 {
  public:
    static constexpr const char* 法宝目录 = "resources/fb/";
    // Material to go from stage i + 1 to stage i + 2.
    static constexpr std::array<int, 19> 东海龙宫进阶需求 = {30,  62,  93,  125, 156, 188, 219, 251, 282, 314,
                                                             345, 377, 408, 440, 471, 503, 534, 566, 597};
    static const std::array<const char*, 5> 幽冥地府法宝;  // they pay twice the table
    // Unlocked names a save may hold beyond the registered templates (files gone since).
    static constexpr std::size_t 最多无模板法宝 = 256;

    // Name -> template, in the order of registration.
    std::vector<std::pair<std::string, Artifact>> 法宝资源字典;
    std::vector<std::string> 已解锁列表;  // unlock order, no repeats
    std::map<std::string, int> 法宝阶数;  // unlocked artifacts only, each at least 1

    信号<std::string> 法宝解锁;
    信号<std::string, int> 法宝进阶;
    信号<> 法宝变更;

    void 启动();
    // Registers every template under 数据根/resources/fb/ (a later file of the same name replaces
    // the earlier template in its place).
    void 扫描法宝目录(const std::filesystem::path& 数据根);
    const Artifact* 获取法宝资源(const std::string& 法宝名) const;

    bool 是否已解锁(const std::string& 法宝名) const;
    // 0 for an artifact that is not unlocked; an unlocked one is at least at stage 1.
    int 获取法宝阶数(const std::string& 法宝名) const;

    法宝检查结果 检查解锁(const std::string& 法宝名) const;
    bool 解锁法宝(const std::string& 法宝名, bool _免费 = true);
    // Whether one stage up can be paid and taken now; changes nothing.
    法宝检查结果 检查进阶(const std::string& 法宝名) const;
    bool 进阶法宝(const std::string& 法宝名);
    int _计算进阶材料需求(const std::string& 法宝名, int 当前阶) const;

    字典 获取总百分比属性加成() const;
    字典 获取总固定属性加成() const;
    字典 获取总效率加成() const;

    字典 保存数据() const;
    void 加载数据(const 字典& data);
};

extern L法宝类 L法宝;
