// 商店管理页: the GM panel's shop editor. It lists the products of one currency tab of the shop
// file, loads one into its form, and writes the form back as a changed, new or copied product, or
// deletes one after asking. Each action reads and rewrites the whole file; the running shop window
// reloads after each write. Development build only.
#pragma once

#if QUORVEL_DEV_BUILD

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

class L弹窗;
class 仙坊窗口;

// What the form's controls hold; the start values are those of the page as built.
struct 商品编辑字段 {
    std::string ID, 名称, 物品模板;
    int 货币类型 = 0;  // index into 分类名称
    int 售价 = 0, 库存 = 0, 排序 = 1;
    std::string 描述;
    bool 一次性 = false, 每日限购 = false;
    int 需要等级 = 0, 需要图鉴等级 = 0, 需要成就点数 = 0;
};

// A number field of the form: its caption, the key it writes (inside "购买条件" for a condition),
// its range, and what it shows for a product without the key.
struct 商品数字字段 {
    const char* 标题;
    const char* 键;
    bool 是条件;
    int 商品编辑字段::*成员;
    int 最小, 最大, 缺省;
};

// A value of the picked product that the form cannot hold as it is, and what the form shows instead.
struct 越界值 {
    std::string 名称;  // the key, "购买条件.等级" for a condition
    std::string 原值;  // as the file holds it
    int 商品编辑字段::*成员;
    int 显示值;
    std::string 显示文本;
    std::string 说明() const { return 名称 + " " + 原值 + " → " + 显示文本; }
};

struct 商品列表行 {
    std::string 文本;
    字典 商品;  // the product's record as read
};

class 商店管理页 : public 控件 {
  public:
    static const std::array<商品数字字段, 6> 数字字段表;
    static std::string 分类键(int 分类);  // "金币商品" ... "妖魂玉商品"

    explicit 商店管理页(const std::filesystem::path& 数据根);

    // The file as read; nullopt, with an error line, when it is missing, unreadable, not JSON or
    // not an object.
    std::optional<字典> _加载商店配置文件() const;
    // Writes the whole file; a failure is logged and toasted.
    bool _保存商店配置文件(const 字典& 配置数据);
    void _刷新商店商品列表();
    void _清空商品编辑区();
    // The product the form describes, over the product it replaces (keys the form has no field for
    // are kept).
    字典 _从编辑区构建商品(const 字典& 原商品) const;

    // Handlers of the controls. Those that write answer whether the file was written now; one that
    // has to ask first writes once the question is answered yes.
    void _on_商店分类变化(int 索引);
    void _on_商店列表项选中(int 索引);
    void _on_商店新增按钮_pressed();
    void _on_商店删除按钮_pressed();
    bool _on_商店应用修改按钮_pressed();
    bool _on_商店保存按钮_pressed();
    bool _on_商店另存为按钮_pressed();
    void _on_商店刷新按钮_pressed();

    // Values of the picked product that apply would write clamped, unless their field was edited.
    std::vector<越界值> 将被夹取的值() const;

    const std::filesystem::path& 配置文件() const { return _配置文件; }

    商品编辑字段 字段;
    int _商店_分类选择 = 0;
    std::vector<商品列表行> _商店_商品列表;
    std::string _商店_当前选中ID;  // what the next apply replaces, "" for none
    int _商店_当前选中分类 = 0;    // the tab of the last pick; delete uses it
    int 高亮行 = -1;               // the row shown as chosen without having been picked
    std::vector<越界值> 越界警告;  // found when the product was picked
    L弹窗* 确认对话框 = nullptr;   // the open question, if any

    信号<> 列表变化;
    信号<> 编辑器变化;

  private:
    bool _应用修改(bool 夹取已确认);
    bool _复制为新商品(bool 夹取已确认);
    bool _删除商品(const std::string& 商品ID, int 分类);
    // Asks before a write that would clamp values of the picked product; true when it asked.
    bool _先确认夹取(std::function<void()> 继续);
    void _填充列表(const std::string& 高亮ID);
    void _迁移购买记录(const std::string& 旧ID, const std::string& 新ID);
    void _重新加载仙坊() const;
    仙坊窗口* _仙坊窗口() const;

    std::filesystem::path _配置文件;
};

#endif
