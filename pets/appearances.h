// L换装: the looks — one entry per look (unlocked, star 1 to 8, proficiency), unlocking, proficiency
// and stars, the bonus every unlocked look adds at its star, the worn look as the portrait path of
// the save names it, and the save record 形象数据.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class L换装类 {
  public:
    static constexpr int 最高星级 = 8;
    // The game ships a dozen looks; a saved table never needs more entries than this.
    static constexpr std::size_t 最多形象数量 = 256;
    static const std::vector<std::string> 默认解锁形象;
    // Total proficiency at which a look of star s (1 to 7) reaches star s + 1.
    static constexpr std::array<std::int64_t, 7> 形象升级经验 = {1000,   5000,    20000,  80000,
                                                                 300000, 1200000, 5000000};

    std::string 当前形象名称;

    信号<std::string> 形象解锁;
    信号<std::string, int> 形象升级;
    信号<std::string, std::int64_t> 熟练度变化;
    // The worn look's picture as the appearance window puts it on: the character window's portrait
    // follows it.
    信号<std::string> 形象纹理变化;

    void 启动();

    void 初始化形象数据(const std::string& 形象名称);
    void 初始化所有形象(const std::vector<std::string>& 形象名称列表);
    void 初始化默认形象();
    字典 获取形象数据(const std::string& 形象名称) const;
    bool 是否已解锁(const std::string& 形象名称) const;
    void 解锁形象(const std::string& 形象名称);
    // Amounts of 0 or below are refused with a log line, like a locked look: nothing changes.
    void 增加形象熟练度(const std::string& 形象名称, std::int64_t 数量 = 1);

    // The look's bonus at its star; {} when it is locked or carries none.
    字典 获取形象属性加成(const std::string& 形象名称) const;
    // The bonus of a look at a given star, whether unlocked or not.
    static 字典 星级属性加成(const std::string& 形象名称, int 星级);
    字典 获取所有形象属性() const;
    字典 获取当前形象属性() const;
    std::vector<std::string> get_已解锁形象() const;
    字典 get_形象定义表() const { return _形象数据; }

    // The worn look, from the save's portrait path ("" when there is none or it is no portrait).
    std::string 获取当前形象名称() const;
    void 更新当前形象名称(const std::string& 形象名);
    static std::string 形象名称(const std::string& 形象路径);
    static std::string 形象路径(const std::string& 形象名称);

    字典 收集形象数据() const { return _形象数据; }
    // Entries that are not {解锁: bool, 星级: number, 熟练度: number} under a name the game could
    // write are dropped; missing fields take their defaults, stars are held in 1 to 8 and
    // proficiency in 0 to 记录::计数上限; at most 最多形象数量 entries; one warning for the record.
    void 恢复形象数据(const 字典& data);

  private:
    字典 _形象数据 = 空字典();
    连接组 _连接;
    字典& _取或建(const std::string& 形象名称);
};

extern L换装类 L换装;
