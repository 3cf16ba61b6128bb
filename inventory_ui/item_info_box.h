// 物品信息框: the hover panel that describes one item — name in its quality colour, type line,
// description, base attributes with the enhancement bonus, level, affixes, the top quality's skill
// bonus, sockets and price; gems have a short layout. Two shared boxes exist for the whole run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/record.h"

class 物品信息框 : public 控件 {
  public:
    static constexpr const char* 新装备框名 = "新装备信息框";
    static constexpr const char* 当前装备框名 = "当前装备信息框";
    static constexpr const char* 分隔线 = "-----------------";

    struct 行 {
        std::string 文本;
        std::string 颜色;  // "#RRGGBB"; "" for the default colour
        int 字号 = 0;      // 0 for the default size
    };

    物品信息框();

    // The shared box of that name under the scene root, created on first use.
    static 物品信息框* 共享(const char* 名称);

    // An item instance record, or a stub holding only 物品模板. The slot arguments are not used.
    void 显示物品实例(const 字典& 物品实例, const std::string& 槽位类型 = "",
                      const std::string& 槽位名称 = "");
    void 显示当前装备(const std::string& 槽位名称);
    void 隐藏信息框();

    std::string 名称文本, 名称颜色, 类型文本, 类型颜色, 描述文本;
    bool 名称流光 = false;  // the rainbow shimmer of a quality-6 name
    std::vector<行> 属性行;
    信号<> 内容变化;

    // The whole text, one line each (tests and the simulation read it).
    std::string 全文() const;

    // Size of the filled panel: the front end installs its font measure; the default keeps headless
    // runs deterministic.
    static std::function<二维(const 物品信息框&)>& 尺寸测量();
    static 二维 默认尺寸(const 物品信息框& 框);

  private:
    bool _填写头部(const 字典& 实例);  // steps shared by both kinds of item; false hides the box
    void _属性部分(const 字典& 实例);
    void _镶嵌部分(const 字典& 实例);
    void _价格部分(const std::string& 模板);
    void _宝石布局(const std::string& 模板);
    void _完成();
    void _加(std::string 文本, std::string 颜色, int 字号 = 0);
    void _分隔();
};
