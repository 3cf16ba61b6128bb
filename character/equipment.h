// L装备: the character's eight equipment slots, wearing and taking off, gems in sockets, paid
// punching of new sockets by seeded roll, the worn items' stat total and skill bonus, and the save
// record 装备数据. It fills the character's equipment plugs (hooks.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/record.h"
#include "engine/signal.h"

// The answer of an equipment action: whether it happened, and the text the window shows.
struct 装备结果 {
    bool 成功 = false;
    std::string 消息;
};

class L装备类 {
  public:
    static constexpr int 最大孔数 = 3;
    static const std::array<const char*, 8> 槽位顺序;
    // Punching the next socket, by the current socket count 0, 1, 2.
    static constexpr std::array<std::int64_t, 3> 打孔基础价格 = {1000, 2000, 5000};
    static constexpr std::array<double, 3> 打孔成功率 = {1.0, 0.5, 0.2};
    static constexpr int 打孔种子索引 = 7;

    // Slot name -> the worn record (a copy of its own), or {} when empty. The enhancement window and
    // the GM panel may write a slot directly and then emit 装备物品变化 themselves.
    字典 装备槽位;
    // After every change of what is worn (the character's plug signal: the stats rebuild on it).
    信号<>& 装备物品变化;

    L装备类();
    void 启动();

    // Part -> slot name; "" for a value that is no equipment part.
    static std::string 获取槽位名称(int 部位);
    static bool 是有效槽位(const std::string& 槽位);
    // The socket count of a newly made piece.
    static int 生成镶嵌孔数();

    // Puts a copy of the bag record into the slot and returns the previous occupant ({} when the
    // slot was empty); {"无效槽位": true} for an unknown slot or an id not in the bag. The bag is not
    // touched.
    字典 穿戴装备(const std::string& 槽位, const std::string& 唯一ID);
    // Empties the slot and returns what it held ({} for an unknown or empty slot).
    字典 卸下装备(const std::string& 槽位);
    字典 获取装备实例(const std::string& 槽位) const;
    // A record written into a slot directly (the enhancement window returning a staged piece, the
    // GM panel); the previous occupant is returned and goes nowhere. {"无效槽位": true} for an
    // unknown slot or an empty record.
    字典 放入槽位(const std::string& 槽位, const 字典& 物品实例);

    // The window operations on the bag: the piece leaves the bag for the slot of its part and the
    // previous occupant goes back into the bag; taking off needs a free bag cell.
    装备结果 从背包穿戴(const std::string& 唯一ID);
    装备结果 卸下到背包(const std::string& 槽位);

    // Sockets of a worn piece. The gem is taken from the gem store here, and only once every check
    // has passed; a gem already in that socket goes back to the store.
    bool 镶嵌宝石到孔位(const std::string& 槽位, const std::string& 宝石模板, int 孔位索引);
    bool 拆卸宝石(const std::string& 槽位, int 孔位索引);
    static int 获取空孔位(const 字典& 物品实例);  // -1 when every socket is filled
    static bool 装备有镶嵌宝石(const 字典& 物品实例);

    // Punching: price and rate of the next socket (0 and 0.0 at three sockets), and the attempt.
    static std::int64_t 获取打孔价格(const 字典& 物品实例);
    static double 获取打孔成功率(const 字典& 物品实例);
    static double 打孔价格倍率(std::int64_t 关卡ID);
    装备结果 打孔(const std::string& 槽位);

    // The worn items' final stats plus their gems, twelve keys.
    字典 计算装备属性();
    // Skill-level bonus of worn 仙器 pieces for one skill; "" counts every such piece.
    int 获取技能等级加成(const std::string& 技能名 = "") const;

    void 重置装备槽位();  // new game
    字典 保存数据() const;
    void 加载数据(const 字典& data);

  private:
    字典* _找槽位(const std::string& 槽位);  // nullptr for an unknown or empty slot
};

extern L装备类 L装备;
