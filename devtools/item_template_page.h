// 物品管理页: the GM panel's item-template editor: lists the template files by category and search
// text, loads one into its fields, writes them back or into a new file, deletes a file after asking,
// rebuilds the item registry and puts items of the selected template into the bag. Development
// build only.
#pragma once

#if QUORVEL_DEV_BUILD

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "character/item.h"
#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

class L弹窗;

// What the editor's controls hold; the start values are those of an empty editor.
struct 物品编辑字段 {
    std::string 名字, 描述;
    int 类型 = 0, 部位 = 0, 品质 = 0;
    int 价格 = 10, 最大数量 = 1;
    std::string 图标;  // data-relative path, "" for none
    int 效果类型 = 0;  // index into 物品管理页::效果类型表
    std::string 数值;
    int 冷却 = 30, 持续时间 = 60;
    std::string 属性名, 技能ID, 形象名称, 法宝ID;
    std::vector<std::pair<std::string, std::string>> 属性行;
    int 背包数量 = 1;
};

struct 物品分类 {
    const char* 标签;
    const char* 目录代码;  // "" for every folder
    int 类型过滤;          // -1 for none
};

struct 物品列表项 {
    std::string 标签;  // the file name without ".json"
    std::filesystem::path 路径;
};

class 物品管理页 : public 控件 {
  public:
    static const std::array<物品分类, 14> 分类表;
    // Labels of the effect choice; index 5 writes "百分比", the type the consumables know.
    static const std::array<const char*, 13> 效果类型表;
    static std::string 效果类型写入名(int 索引);

    explicit 物品管理页(std::filesystem::path 数据根);

    // A file name typed for a new template: no separators, "..", control or reserved characters.
    static bool 文件名可用(const std::string& 名称);

    // The category's files whose name or template 名字 holds the search text (any letter case).
    void 刷新物品列表(const std::string& 过滤文本 = "");
    void _加载物品到编辑器(const std::filesystem::path& 路径);
    void _清空编辑器();
    // The template the fields describe, over the file's own record when it has one (keys the editor
    // does not show are kept).
    字典 _从编辑器获取物品数据(const std::filesystem::path& 原路径) const;

    // Handlers of the controls.
    void _on_物品管理搜索文本变化(const std::string& 文本);
    void _on_物品管理分类变化(int 索引);
    void _on_物品管理列表项选中(int 行);
    void _on_物品管理效果类型变化(int 索引);
    void _on_物品管理添加属性按钮_pressed();
    void _on_物品管理删除属性行(int 行);
    // The picture chosen in the file dialog; one outside the data folder's resources is copied there.
    bool _on_物品管理选择图标(const std::filesystem::path& 图片);
    bool _on_物品管理保存按钮_pressed();
    bool _on_物品管理保存为新按钮_pressed();
    void _on_物品管理刷新按钮_pressed();
    void _on_物品管理删除按钮_pressed();  // asks first; deletes on OK
    bool _on_物品管理添加到背包按钮_pressed();

    // The rows the chosen effect type shows besides value and cooldown.
    bool 显示属性名行() const { return 字段.效果类型 == 5 || 字段.效果类型 == 6; }
    bool 显示技能ID行() const { return 字段.效果类型 == 8; }
    bool 显示形象名称行() const { return 字段.效果类型 == 9; }
    bool 显示法宝ID行() const { return 字段.效果类型 == 10; }

    const std::filesystem::path& 数据根() const { return _数据根; }

    物品编辑字段 字段;
    std::filesystem::path _物品管理_当前选中物品;  // empty when none
    int 当前分类 = 0;
    std::string 搜索文本;
    std::vector<物品列表项> 列表;
    L弹窗* 删除确认 = nullptr;  // the open confirmation, if any

    信号<> 列表变化;
    信号<> 编辑器变化;

  private:
    bool _删除(const std::filesystem::path& 文件);
    bool _名字已被占用(const std::string& 名字, const std::filesystem::path& 除外) const;
    bool _写入(const std::filesystem::path& 文件, const 字典& 数据);
    void _重建注册表();
    std::vector<std::filesystem::path> _模板文件(const std::string& 目录代码) const;

    std::filesystem::path _数据根;
    字典 _保留效果配置;  // an effect the editor cannot show, kept while its choice stays "无"
};

#endif
