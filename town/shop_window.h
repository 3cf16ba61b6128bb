// 仙坊窗口: the shop window. It reads the shop file into four currency tabs, draws one shop cell
// per product of the current tab, sells through the confirm dialog and holds the purchase records
// that the save writes (all-time counts, and today's counts by the computer's local date).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save_windows.h"
#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"
#include "town/shop_file.h"

class L弹窗;
class 商店格子;

// The grid the cells stand in, inside the scroll area 商品容器.
class 商品网格 : public 控件 {
  public:
    static constexpr int 列数 = 6;
    static constexpr double 间距 = 12;
    商品网格() : 控件("商品网格") {}
    void 排列();  // places the cells in rows and sizes itself to them
};

class 仙坊窗口 : public 控件, public 仙坊购买记录持有者 {
  public:
    static constexpr 二维 窗口尺寸{640, 560};
    仙坊窗口();
    ~仙坊窗口() override;

    std::vector<字典> 金币商品列表, 灵石商品列表, 灵韵结晶商品列表, 妖魂玉商品列表;
    商品分类 当前分类 = 商品分类::金币;
    std::filesystem::path 配置路径;  // the shop file; tests point it elsewhere

    std::vector<字典>& 商品列表(商品分类 分类);
    // The tint of a tab's button while it is the current one.
    static const char* 分类颜色(商品分类 分类);
    // The local date "YYYY-MM-DD" that the daily tally counts under.
    static std::string 今日日期();

    void 重新加载配置();
    void 读取购买记录();
    void 切换分类(商品分类 分类);
    void 刷新网格();
    字典 获取显示数据(const 字典& 商品) const;
    const 字典* 查找商品(const std::string& 商品ID) const;
    商店格子* 格子(const std::string& 商品ID) const;
    L弹窗* 当前弹窗() const;

    void 打开窗口();
    void 关闭窗口();
    void 强制刷新();
    void _on_关闭按钮_pressed();
    void _on_购买请求(const 字典& 商品数据);
    // Checks everything, then charges, grants, records and saves; false with a toast when refused.
    bool 购买(const std::string& 商品ID, std::int64_t 数量);

    信号<> 界面变化;  // the current tab changed

  protected:
    void _进入树() override;

  private:
    void _记录购买(const 字典& 商品, std::int64_t 数量);
    void _保留今日记录();
    void _丢弃弹窗();

    商品网格* _网格 = nullptr;
    std::map<std::string, 商店格子*> _格子表;
    L弹窗* _弹窗 = nullptr;
    std::weak_ptr<bool> _弹窗存活;
    bool _已初始化 = false;
    连接组 _连接;
    std::vector<连接> _格子连接;
};
