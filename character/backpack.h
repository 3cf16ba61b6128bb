// L背包: the bag of 120 item records, three warehouse pages of 120, the staging list of the
// enhancement window, counts held through the value guard, and the save record 背包数据.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

// The answer of a check that changes nothing: whether the whole action fits, else the refusal text.
struct 放入检查结果 {
    bool 成功 = true;
    std::string 消息;
    explicit operator bool() const { return 成功; }
};

// A template and a count, as chests, shops and drops hand out.
struct 模板数量 {
    std::string 物品模板;
    std::int64_t 数量 = 1;
};

class L背包类 {
  public:
    static constexpr int 容量 = 120;
    static constexpr int 仓库容量 = 120;
    static constexpr int 仓库页数 = 3;
    // Staging tags of the enhancement window.
    static constexpr const char* 槽位_强化 = "强化";
    static constexpr const char* 槽位_保护符 = "保护符";
    static constexpr const char* 槽位_幸运符 = "幸运符";
    static constexpr const char* 槽位_原装备 = "原装备";
    static constexpr const char* 槽位_新装备 = "新装备";

    // The bag in slot order. Windows may reorder it (swap, sort) and then emit 背包物品变化.
    std::vector<字典> 物品列表;
    std::array<std::vector<字典>, 仓库页数> 仓库所有页;
    int 当前仓库页 = 0;              // not saved
    std::vector<字典> 暂存物品列表;  // each record carries 暂存槽位

    // After any change of the bag, the warehouse or the staging list.
    信号<> 背包物品变化;

    void 启动();
    void 重置();  // new game: empty bag, three empty pages, empty staging

    std::vector<字典>& 仓库物品列表() { return 仓库所有页[static_cast<std::size_t>(当前仓库页)]; }
    const std::vector<字典>& 仓库物品列表() const { return 仓库所有页[static_cast<std::size_t>(当前仓库页)]; }

    // Adding and removing; an amount of 0 or less is refused (false, nothing changes).
    bool 添加物品(const std::string& 物品模板, std::int64_t 数量 = 1);
    // Appends the record as its own entry; one without an id, or with an id already held by the
    // bag, the warehouse or staging, gets a fresh id.
    bool 添加物品实例(字典 物品实例);
    bool 移除物品(const std::string& 唯一ID, std::int64_t 数量 = 1);
    bool 移除物品By模板(const std::string& 物品模板, std::int64_t 数量 = 1);

    // Would all of these go into the bag (templates by count, stacking as 添加物品 does, and whole
    // records as 添加物品实例 does)? Changes nothing; the refusal text is "背包已满".
    放入检查结果 检查可放入(const std::vector<模板数量>& 模板 = {}, const std::vector<字典>& 实例 = {});

    // Queries of the bag.
    字典 获取物品实例(const std::string& 唯一ID);
    // The live record (changes stick), nullptr if none; valid until the bag's list changes.
    字典* 查找物品实例(const std::string& 唯一ID);
    int 查找物品索引(const std::string& 唯一ID);
    std::int64_t 获取物品数量(const std::string& 物品模板) const;
    bool 存在物品(const std::string& 物品模板) const;
    bool 背包是否已满() const { return 物品列表.size() >= 容量; }
    int 获取空位数() const { return 容量 - static_cast<int>(物品列表.size()); }
    // The same on the current warehouse page.
    bool 仓库是否已满() const { return 仓库物品列表().size() >= 仓库容量; }
    字典 获取仓库物品实例(const std::string& 唯一ID) const;
    std::int64_t 获取仓库物品数量(const std::string& 物品模板) const;
    int 获取仓库占用数() const { return static_cast<int>(仓库物品列表().size()); }

    // Counts through the value guard: a record with _xe holds its count masked; one without holds a
    // plain count (older saves), 1 when missing or not a whole number.
    static std::int64_t _取数量(const 字典& 记录);
    static void _设数量(字典& 记录, std::int64_t 数量);

    // Window operations on the bag's order: sort (equipment first, then by class, quality, part and
    // name) and swap two slots; both emit.
    void 整理背包();
    bool 交换物品位置(int 索引A, int 索引B);

    // Gems out of a carried piece's sockets back into the gem store: one socket, or every filled one
    // for -1. The number of gems returned (0 for a bad index, an empty socket or no such record);
    // emits when any came out.
    int 拆卸物品宝石(const std::string& 唯一ID, int 孔位索引);

    // Staging. The live staged records returned are valid until the staging list changes.
    字典* 移入暂存(const std::string& 唯一ID, const std::string& 槽位类型);
    字典* 卸下装备到暂存(const 字典& 物品实例, const std::string& 槽位类型);
    // A whole bag stack into staging under the tag: onto the first staged stack of that tag and
    // template when there is one, else as its own record. The count moved (exactly what left the
    // bag), 0 when the id is not in the bag.
    std::int64_t 移入暂存叠加(const std::string& 唯一ID, const std::string& 槽位类型);
    字典 从暂存取回(const std::string& 唯一ID);          // copy; {} when not staged or the bag is full
    字典 从暂存取回By类型(const std::string& 槽位类型);  // the first record of that tag
    字典 从暂存取出(const std::string& 唯一ID);          // removed and placed nowhere; emits nothing
    字典 获取暂存物品(const std::string& 唯一ID) const;
    字典 获取暂存物品By类型(const std::string& 槽位类型) const;
    字典 获取暂存物品By类型和模板(const std::string& 槽位类型, const std::string& 物品模板) const;
    std::int64_t 获取暂存物品数量By类型(const std::string& 槽位类型) const;
    bool 消耗暂存物品(const std::string& 唯一ID, std::int64_t 数量 = 1);
    bool 叠加暂存物品数量(const std::string& 槽位类型, std::int64_t 新增数量);
    bool 更新暂存物品属性(const std::string& 唯一ID, const 字典& 属性字典);

    // Warehouse: the current page. -1 moves the whole record.
    void 切换仓库页(int 页码);
    bool 移入仓库(const std::string& 唯一ID, std::int64_t 数量 = -1);
    bool 从仓库取回(const std::string& 唯一ID, std::int64_t 数量 = -1);

    字典 保存数据() const;
    void 加载数据(const 字典& data);

  private:
    // The index by id: each slot has a serial number, ascending in slot order (appends take the next
    // one), and the id map gives the serial, whose slot a binary search finds. A removal moves only
    // the serials; a window's direct reorder is caught on use and renumbers the slots.
    std::unordered_map<std::string, std::uint64_t> _索引;
    std::vector<std::uint64_t> _序号列;
    std::uint64_t _下一序号 = 0;
    void _重建索引();
    字典 _索引移除(std::size_t 位置);  // takes the record out of its slot
    void _追加(字典 记录);
    bool _已持有ID(const std::string& id);
    void _确保唯一ID(字典& 记录);
};

extern L背包类 L背包;
