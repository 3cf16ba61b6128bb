// 任务管理页: the GM panel's quest editor: lists the quests L任务 holds, loads one into its fields,
// writes the fields into the quest file over the quest's own record (asking before a new quest
// takes an existing ID), deletes a quest after asking, and has L任务 read the file again after
// each write. Development build only.
#pragma once

#if QUORVEL_DEV_BUILD

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

class L弹窗;

// What the form's controls hold; the start values are those of a new quest.
struct 任务编辑字段 {
    std::string ID, 名称, 描述;
    // The code written; one the choice does not list (from the file) is kept until a type is chosen.
    std::string 类型 = "main";
    std::string 前置任务, NPC接取, NPC提交;
    int 等级要求 = 1;
    // The code written; one the choice does not list (from the file) is kept as it is.
    std::string 目标类型 = "kill";
    std::string 目标ID;
    int 目标数量 = 1;
    int 奖励金币 = 0, 奖励灵石 = 0, 奖励修为 = 0;
    std::string 奖励物品 = "[]";  // JSON text
};

struct 任务选项 {
    const char* 标签;
    const char* 代码;
};

// A number field's range; the arrows step by 步长, a typed or loaded value is only clamped.
struct 任务数字范围 {
    int 最小, 最大, 步长;
    int 夹取(std::int64_t v) const;
};

class 任务管理页 : public 控件 {
  public:
    static const std::array<任务选项, 3> 任务类型表;
    static const std::array<任务选项, 6> 目标类型表;
    static constexpr 任务数字范围 等级范围{1, 999, 1}, 数量范围{1, 9999, 1}, 金币范围{0, 999999, 100},
        灵石范围{0, 999999, 10}, 修为范围{0, 999999, 100};
    // Index of a code in a table, -1 when it is not listed.
    template <std::size_t N>
    static int 选项索引(const std::array<任务选项, N>& 表, const std::string& 代码) {
        for (std::size_t i = 0; i < N; ++i)
            if (代码 == 表[i].代码) return static_cast<int>(i);
        return -1;
    }

    // The reward text as the file stores it: an array whose every entry names a template and a
    // whole count of at least 1. On refusal 错误 holds the failure toast.
    struct 奖励物品结果 {
        数组 物品 = 空数组();
        std::string 错误;
    };
    static 奖励物品结果 解析奖励物品(const std::string& 文本);

    // Fills the list once the current frame's work is done.
    任务管理页();

    void _on_刷新任务列表_pressed();
    void _on_任务列表选中(int 索引);
    void _加载任务到编辑区(const std::string& 任务ID);
    void _on_新建任务_pressed();
    void _on_删除任务_pressed();      // asks first; deletes on OK
    void _on_应用任务修改_pressed();  // asks first when a new quest takes an existing ID
    void _清空编辑区();

    // Writes the record under the ID; with 保留未编辑的键 the quest's other keys in the file stay.
    bool _保存任务到JSON(const std::string& 任务ID, const 字典& 任务数据, bool 保留未编辑的键 = true);
    bool _从JSON删除任务(const std::string& 任务ID);

    任务编辑字段 字段;
    bool ID只读 = false;
    std::string _任务_当前选中ID;
    std::vector<std::string> _任务_列表;  // "ID - 名称", in the order of L任务.任务定义
    L弹窗* 确认弹窗 = nullptr;            // the open question, if any

    信号<> 列表变化;
    信号<> 编辑器变化;

  private:
    字典 _从编辑区构建任务(const 数组& 奖励物品) const;
    std::optional<字典> _读取任务文件() const;
    bool _写入任务文件(const 字典& 根);
    void _写入后(const std::string& 任务ID, const 字典& 任务数据, bool 保留未编辑的键);
    void _删除后(const std::string& 任务ID);
};

#endif
