// The item-template editor on a temporary data folder: listing, loading, writing back, new files,
// hostile names, deleting after confirmation, failed writes and the bag.
#include "devtools/item_template_page.h"

#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include <fstream>

#include "character/backpack.h"
#include "core/confirm_dialog.h"
#include "devtools/tests/gm_fixture.h"
#include "engine/paths.h"
#include "engine/resource_folder.h"
#include "engine/scene_tree.h"

namespace fs = std::filesystem;

// Runs the editor against real files in the temporary folder. A test picks a row by its label,
// changes 字段 as a user would, calls a button handler, and then compares three places: the JSON on
// disk, the item registry and the page's own selection. SetUp fills the list after the page is
// created, because rows are chosen by their index in it.
class 物品管理页测试 : public GM测试 {
  protected:
    void SetUp() override {
        GM测试::SetUp();
        页 = 场景树.根节点().创建子节点<物品管理页>(数据根);
        页->刷新物品列表();
    }
    std::vector<std::string> 标签() const {
        std::vector<std::string> v;
        for (auto& e : 页->列表) v.push_back(e.标签);
        return v;
    }
    // Labels are file names without the extension, not the 名字 inside. The row must be listed under
    // the current filter; otherwise the failure ends only this helper and the earlier selection
    // stays.
    void 选中(const std::string& 标签) {
        for (std::size_t i = 0; i < 页->列表.size(); ++i)
            if (页->列表[i].标签 == 标签) return 页->_on_物品管理列表项选中(static_cast<int>(i));
        FAIL() << 标签;
    }
    // Reads the disk, not the page or the registry, so it shows what was really written. The file
    // has to hold a JSON object, since the result is dereferenced at once.
    字典 读(const std::string& 相对) { return *资源::读取JSON对象(文件(相对)); }

    物品管理页* 页 = nullptr;
};

TEST_F(物品管理页测试, 分类与搜索) {
    // By full path: the folders in text order, then the file names.
    EXPECT_EQ(标签(), (std::vector<std::string>{"回血草", "AB药", "回血丹", "宝箱", "玄兔棍"}));
    页->_on_物品管理分类变化(4);  // type 3 in xhp only: the herb in cl is not listed
    EXPECT_EQ(标签(), (std::vector<std::string>{"回血丹"}));
    页->_on_物品管理分类变化(0);
    页->_on_物品管理搜索文本变化("ab");
    EXPECT_EQ(标签(), (std::vector<std::string>{"AB药"}));
    页->_on_物品管理分类变化(99);  // outside the table: everything
    EXPECT_EQ(页->列表.size(), 5u);
}

TEST_F(物品管理页测试, 搜索也找模板的名字) {
    // Added after SetUp filled the list and found without another call to refresh, so the search
    // handler has to pick up new files itself.
    写模板("resources/wp/xhp/hui_chun_dan.json", {{"名字", "回春丹"}, {"类型", 3}});
    struct 例 {
        const char* 搜索;
        std::vector<std::string> 找到;
    };
    const 例 表[] = {
        {"回春", {"hui_chun_dan"}},      // by 名字 only
        {"HUI_CHUN", {"hui_chun_dan"}},  // by file name, any letter case
        {"回血", {"回血草", "回血丹"}},  // file name and 名字 alike
        {"没有这个", {}},
    };
    for (auto& e : 表) {
        页->_on_物品管理搜索文本变化(e.搜索);
        EXPECT_EQ(标签(), e.找到) << e.搜索;
    }
    页->_on_物品管理分类变化(4);  // the type filter applies to a search as well
    // Three templates match this text, but 回血草 lies in cl and the filter takes type 3 from xhp
    // only, which leaves two.
    页->_on_物品管理搜索文本变化("回");
    EXPECT_EQ(标签(), (std::vector<std::string>{"hui_chun_dan", "回血丹"}));
}

TEST_F(物品管理页测试, 写回保留不显示的键并按编辑器写效果) {
    选中("回血丹");
    EXPECT_EQ(页->字段.效果类型, 2);
    EXPECT_EQ(页->字段.数值, "100");
    struct 例 {
        std::string 文本;
        字典 存;
    };
    // The text decides the stored kind: 100 becomes an integer, 0.1 and 100.0 become floating
    // point, and abc stays a string.
    for (auto& [文本, 存] : std::vector<例>{{"100", 100}, {"0.1", 0.1}, {"100.0", 100.0}, {"abc", "abc"}}) {
        页->字段.数值 = 文本;
        ASSERT_TRUE(页->_on_物品管理保存按钮_pressed());
        auto 效果 = 读("resources/wp/xhp/回血丹.json")["效果配置"];
        EXPECT_EQ(效果["数值"], 存) << 文本;
        // Comparing values alone would let 100 pass for 100.0, so the number kind is checked as
        // well.
        EXPECT_EQ(效果["数值"].is_number_float(), 存.is_number_float()) << 文本;
        EXPECT_TRUE(效果["冷却"].is_number_float());
    }
    // An empty text removes the 数值 key instead of storing an empty string, while 冷却 is carried
    // over to the new effect type.
    页->字段.数值 = "";
    页->_on_物品管理效果类型变化(8);  // skill book with no id: no 技能ID key
    ASSERT_TRUE(页->_on_物品管理保存按钮_pressed());
    EXPECT_EQ(读("resources/wp/xhp/回血丹.json")["效果配置"], (字典{{"冷却", 30.0}, {"类型", "技能书"}}));

    选中("玄兔棍");
    // The template already has 暴击率 at 0.02; the later row with the same name wins, giving 0.05.
    // The rows with an empty name or a blank value are dropped, so two attributes remain.
    页->字段.属性行.push_back({"暴击率", "0.05"});
    页->字段.属性行.push_back({"", "3"});
    页->字段.属性行.push_back({"防御力", " "});
    页->字段.效果类型 = 0;
    页->字段.数值 = "50";  // "无": no effect key whatever the value says
    ASSERT_TRUE(页->_on_物品管理保存按钮_pressed());
    auto d = 读("resources/zb/玄兔棍.json");
    EXPECT_EQ(d["属性"], (字典{{"攻击力", 20}, {"暴击率", 0.05}}));
    EXPECT_EQ(d["效果配置"], 空字典());
    EXPECT_EQ(d["旧键"], "保留");
}

TEST_F(物品管理页测试, 编辑器不认识的效果保持原样) {
    选中("宝箱");
    // Index 0 also stands for no effect, which a save writes as an empty object. An unknown type
    // shown as 0 must be told apart from that, or saving would wipe the 宝箱 settings.
    EXPECT_EQ(页->字段.效果类型, 0);
    ASSERT_TRUE(页->_on_物品管理保存按钮_pressed());
    EXPECT_EQ(读("resources/wp/xhp/宝箱.json")["效果配置"], (字典{{"奖励", "金币"}, {"类型", "宝箱"}}));
}

TEST_F(物品管理页测试, 改名后注册表重建再添加到背包) {
    选中("AB药");
    // The blanks around the name are trimmed before saving, and the registry then finds the item
    // under 新药.
    页->字段.名字 = "  新药 ";
    ASSERT_TRUE(页->_on_物品管理保存按钮_pressed());
    EXPECT_TRUE(fs::exists(文件("resources/wp/xhp/AB药.json")));  // the file keeps its name
    EXPECT_NE(L物品数据中心.获取物品资源("新药"), nullptr);
    页->字段.背包数量 = 5;
    EXPECT_TRUE(页->_on_物品管理添加到背包按钮_pressed());
    EXPECT_EQ(L背包.获取物品数量("新药"), 5);
}

TEST_F(物品管理页测试, 重名与失败的写入被拒绝且游戏不变) {
    选中("AB药");
    页->字段.名字 = "回血丹";
    EXPECT_FALSE(页->_on_物品管理保存按钮_pressed());
    EXPECT_TRUE(日志::含有("[GM] 物品名称已被使用: 回血丹"));
    EXPECT_EQ(读("resources/wp/xhp/AB药.json")["名字"], "AB药");

    页->字段.名字 = "AB药";
    // The template has no 价格, so the registry's 10 is its value for a missing key. Were the
    // registry changed before the write succeeded, 777 would show up there.
    页->字段.价格 = 777;
    {
        // The limit covers this one save and ends with the block.
        文件大小限额 限额(16);
        EXPECT_FALSE(页->_on_物品管理保存按钮_pressed());
    }
    EXPECT_TRUE(日志::含有("[GM] 保存失败"));
    EXPECT_EQ(读("resources/wp/xhp/AB药.json")["名字"], "AB药");
    EXPECT_EQ(L物品数据中心.获取物品资源("AB药")->价格, 10);
}

TEST_F(物品管理页测试, 保存为新文件与恶意文件名) {
    选中("回血丹");
    for (const char* 名 : {"../逃出", "a/b", "a\\b", "..", "x\ty", "a:b", "a*", "尾点.", ""}) {
        页->字段.名字 = 名;
        EXPECT_FALSE(页->_on_物品管理保存为新按钮_pressed()) << 名;
    }
    EXPECT_EQ(页->_物品管理_当前选中物品, 文件("resources/wp/xhp/回血丹.json"));
    // From the selected file's folder, resources/wp/xhp, the name ../逃出 would land exactly here.
    EXPECT_FALSE(fs::exists(数据根 / "resources/wp/逃出.json"));

    页->字段.名字 = "AB药";  // the file and the name are taken
    EXPECT_FALSE(页->_on_物品管理保存为新按钮_pressed());
    EXPECT_TRUE(日志::含有("[GM] 物品已存在: "));

    页->字段.名字 = "大回血丹";
    ASSERT_TRUE(页->_on_物品管理保存为新按钮_pressed());
    // The new file goes into the folder of the selected one and becomes the selection; the source
    // file and its registry entry remain.
    EXPECT_EQ(页->_物品管理_当前选中物品, 文件("resources/wp/xhp/大回血丹.json"));
    EXPECT_EQ(读("resources/wp/xhp/大回血丹.json")["效果配置"]["数值"], 100);
    EXPECT_NE(L物品数据中心.获取物品资源("大回血丹"), nullptr);
    EXPECT_NE(L物品数据中心.获取物品资源("回血丹"), nullptr);
}

TEST_F(物品管理页测试, 删除先确认) {
    选中("AB药");
    页->_on_物品管理删除按钮_pressed();
    ASSERT_NE(页->删除确认, nullptr);
    页->删除确认->_on_取消按钮_pressed();
    EXPECT_TRUE(fs::exists(文件("resources/wp/xhp/AB药.json")));

    页->_on_物品管理删除按钮_pressed();
    页->删除确认->_on_确定按钮_pressed();
    EXPECT_FALSE(fs::exists(文件("resources/wp/xhp/AB药.json")));
    EXPECT_TRUE(页->_物品管理_当前选中物品.empty());
    EXPECT_EQ(页->字段.名字, "");
    EXPECT_EQ(L物品数据中心.获取物品资源("AB药"), nullptr);
    EXPECT_EQ(页->列表.size(), 4u);

    // The deletion cleared the selection, so another press only logs a request to choose an item.
    页->_on_物品管理删除按钮_pressed();
    EXPECT_TRUE(日志::含有("[GM] 请先选择要删除的物品"));
}

TEST_F(物品管理页测试, 读不出的文件清空编辑器) {
    选中("回血丹");
    { std::ofstream(文件("resources/wp/xhp/AB药.json")) << "{坏"; }
    // The row is still listed from before the file was broken, so the read fails on selection.
    // Clearing the selection and the form leaves the next save without a target, and the broken
    // text is not overwritten.
    选中("AB药");
    EXPECT_TRUE(页->_物品管理_当前选中物品.empty());
    EXPECT_EQ(页->字段.名字, "");
    EXPECT_FALSE(页->_on_物品管理保存按钮_pressed());
    EXPECT_EQ(*路径::读取文件(文件("resources/wp/xhp/AB药.json")), "{坏");
}

TEST_F(物品管理页测试, 什么也没加到背包时说明) {
    选中("玄兔棍");
    // Each 玄兔棍 takes a slot of its own, so 容量 of them fill the bag.
    for (int i = 0; i < L背包类::容量; ++i) ASSERT_TRUE(L背包.添加物品("玄兔棍"));
    EXPECT_FALSE(页->_on_物品管理添加到背包按钮_pressed());
    EXPECT_TRUE(日志::含有("[GM] 未能添加到背包: 玄兔棍"));
}

TEST_F(物品管理页测试, 图标存为数据相对路径) {
    临时目录 外面;
    const auto 图 = 外面.路径() / "剑.png";
    { std::ofstream(图) << "png"; }
    // No item is selected yet: choosing an icon copies the picture into resources/tb and puts the
    // relative path in the form.
    ASSERT_TRUE(页->_on_物品管理选择图标(图));
    EXPECT_EQ(页->字段.图标, "resources/tb/剑.png");
    EXPECT_TRUE(fs::exists(文件("resources/tb/剑.png")));
    选中("玄兔棍");
    // Set again because selecting an item loads its own icon over the field.
    页->字段.图标 = "resources/tb/剑.png";
    ASSERT_TRUE(页->_on_物品管理保存按钮_pressed());
    EXPECT_EQ(读("resources/zb/玄兔棍.json")["图标"], "resources/tb/剑.png");
    // An absolute path is not stored; the save still succeeds and writes an empty icon.
    页->字段.图标 = "/etc/passwd";
    ASSERT_TRUE(页->_on_物品管理保存按钮_pressed());
    EXPECT_EQ(读("resources/zb/玄兔棍.json")["图标"], "");
}

#endif
