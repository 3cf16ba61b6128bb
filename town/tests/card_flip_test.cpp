// The card flip: deals, flips in any card order, the one-click opening, the won deal and the next,
// the saved round and what a damaged one becomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/message_log.h"
#include "engine/paths.h"
#include "engine/services.h"
#include "engine/testing/hostile_data.h"
#include "inventory_ui/item_cell.h"
#include "town/card_flip_deal.h"
#include "town/card_flip_window.h"
#include "town/tests/prayer_fixture.h"

using namespace 翻牌规则;

namespace {
class 翻牌测试 : public 乞灵测试 {
  protected:
    翻牌窗口* 建窗口() {
        窗口 = static_cast<翻牌窗口*>(UI层->添加子节点(std::make_unique<翻牌窗口>()));
        return 窗口;
    }
    // A window restored from a deal whose grand prize comes out at flip `大奖序号`.
    翻牌窗口* 建窗口_大奖在(int 大奖序号) {
        auto 局 = 发牌("测试存档", 0);
        std::swap(局.奖励分配[static_cast<std::size_t>(局.大奖翻牌序号)],
                  局.奖励分配[static_cast<std::size_t>(大奖序号)]);
        局.大奖翻牌序号 = 大奖序号;
        L存档._翻牌进度缓存 = 牌局记录(局);
        return 建窗口();
    }
    const std::string& 格子模板(int i) const {
        return 窗口->_格子列表[static_cast<std::size_t>(i)]->物品模板;
    }
    const std::string& 奖励(int n) const { return 窗口->当前牌局().奖励分配[static_cast<std::size_t>(n)]; }
    翻牌窗口* 窗口 = nullptr;
};
}  // namespace

TEST(翻牌规则测试, 每局的奖品组成与种子) {
    std::map<std::string, int> 大奖;
    for (std::int64_t n = 0; n < 200; ++n) {
        const auto 局 = 发牌("存档乙", n);
        ASSERT_EQ(局.奖励分配.size(), 48u);
        std::map<std::string, int> 计数;
        for (auto& 名 : 局.奖励分配) ++计数[名];
        EXPECT_EQ(计数[""], 23);
        EXPECT_EQ(计数["凤羽云锦"], 3);
        EXPECT_EQ(计数["月华仙露"], 5);
        EXPECT_EQ(计数["万年雪参"], 7);
        EXPECT_EQ(计数["满天星尘"], 9);
        EXPECT_EQ(计数[局.当前大奖], 1);
        EXPECT_EQ(局.奖励分配[static_cast<std::size_t>(局.大奖翻牌序号)], 局.当前大奖);
        ++大奖[局.当前大奖];
        const auto 再发 = 发牌("存档乙", n);
        EXPECT_EQ(再发.奖励分配, 局.奖励分配);
    }
    // Mostly the peach; now and then a partner's token.
    EXPECT_GT(大奖["瑶池蟠桃"], 150);
    EXPECT_LT(大奖["瑶池蟠桃"], 200);
    for (auto& [名, n] : 大奖) {
        if (名 == "瑶池蟠桃") continue;
        const auto 仙缘 = 名.substr(0, 名.size() - std::string("信物").size());
        EXPECT_NE(std::find(已实装仙缘.begin(), 已实装仙缘.end(), 仙缘), 已实装仙缘.end()) << 名;
    }
}

TEST(翻牌规则测试, 一键开箱汇总) {
    struct 例 {
        std::vector<std::string> 奖励;
        std::string 汇总;
    };
    const std::vector<例> 表{
        {{}, ""},
        {{"", ""}, "空奖×2"},
        {{"满天星尘"}, "满天星尘×1"},
        {{"万年雪参", "", "满天星尘", "万年雪参", ""}, "万年雪参×2，满天星尘×1，空奖×2"},
        {{"", "瑶池蟠桃", "月华仙露"}, "瑶池蟠桃×1，月华仙露×1，空奖×1"},
    };
    for (auto& e : 表) EXPECT_EQ(一键开箱汇总(e.奖励), e.汇总);
}

TEST_F(翻牌测试, 首局用计数零并按翻牌次数出奖) {
    建窗口();
    EXPECT_EQ(L存档.翻牌次数, 1);
    EXPECT_EQ(窗口->当前牌局().奖励分配, 发牌("测试存档", 0).奖励分配);
    EXPECT_EQ(窗口->大奖格子()->物品模板, 窗口->当前牌局().当前大奖);
    EXPECT_EQ(窗口->_格子列表[0]->物品数据()["图标"], 翻牌窗口::未知图标路径);
    L背包.添加物品("宝箱券", 2);
    const auto 前 = 奖励(0).empty() ? 0 : 数量(奖励(0));
    窗口->_on_格子点击(47);
    // The first card turned, whichever it is, shows the first prize, which is in the bag at once;
    // its face shows half-way through the turn.
    EXPECT_EQ(格子模板(47), "");
    EXPECT_EQ(窗口->翻牌中格子(), 47);
    if (!奖励(0).empty()) {
        EXPECT_EQ(数量(奖励(0)), 前 + 1);
    }
    EXPECT_EQ(数量("宝箱券"), 1);
    窗口->_on_格子点击(3);  // refused during the turn
    EXPECT_EQ(数量("宝箱券"), 1);
    推进秒(0.4, 0.05);
    EXPECT_EQ(格子模板(47), 奖励(0));
    窗口->_on_格子点击(47);  // already open
    EXPECT_EQ(数量("宝箱券"), 1);
    窗口->_on_格子点击(3);
    推进秒(0.4, 0.05);
    EXPECT_EQ(格子模板(3), 奖励(1));
    EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 2);
    窗口->_on_格子点击(5);
    EXPECT_TRUE(有提示("宝箱券不足！需要1张", 2));
}

TEST_F(翻牌测试, 牌背图片读不出时背面只有数量) {
    struct 例 {
        const char* 名;
        const char* 内容;  // the card back's bytes; nullptr: no such file
        bool 有图;
    };
    const 例 表[] = {
        {"图片完好",
         "\x89PNG\r\n\x1a\n"
         "IHDR",
         true},
        {"图片缺失", nullptr, false},
        {"不是图片", "not a picture", false},
    };
    for (auto& e : 表) {
        SCOPED_TRACE(e.名);
        临时目录 数据;
        ::setenv("QUORVEL_DATA_DIR", 数据.路径().c_str(), 1);
        if (e.内容) {
            const auto 文件 = 数据.路径() / 路径::从UTF8(翻牌窗口::未知图标路径);
            std::filesystem::create_directories(文件.parent_path());
            std::ofstream(文件, std::ios::binary) << e.内容;
        }
        建窗口();
        for (int i : {0, 47}) {
            const 字典 背面 = 窗口->_格子列表[static_cast<std::size_t>(i)]->物品数据();
            EXPECT_EQ(背面.contains("图标"), e.有图);
            EXPECT_EQ(背面["数量"], 1);
        }
        // A restored deal covers its closed cards the same way.
        L存档._翻牌进度缓存 = 窗口->保存进度();
        UI层->移除子节点(窗口);
        建窗口();
        EXPECT_EQ(窗口->_格子列表[3]->物品数据().contains("图标"), e.有图);
        UI层->移除子节点(窗口);
        ::setenv("QUORVEL_DATA_DIR", QUORVEL_SOURCE_DIR, 1);
    }
}

TEST_F(翻牌测试, 翻出大奖后拒绝翻牌直到下一轮) {
    建窗口_大奖在(0);
    L背包.添加物品("宝箱券", 3);
    窗口->_on_格子点击(10);
    推进秒(0.4, 0.05);
    EXPECT_TRUE(窗口->下轮按钮可用());
    const auto 大奖 = 窗口->当前牌局().当前大奖;
    EXPECT_EQ(数量(大奖), 1);
    EXPECT_EQ(L消息.消息列表.back()["文本"], "[color=#FFD700]🎉 翻出大奖：" + 大奖 + "！[/color]");
    窗口->_on_格子点击(11);
    窗口->_on_一键开箱按钮_pressed();
    EXPECT_TRUE(有提示("已翻出大奖，请进入下一轮！", 2));
    EXPECT_EQ(数量("宝箱券"), 2);
    const auto 计数 = L存档.翻牌次数;
    窗口->_on_下轮按钮点击();
    EXPECT_EQ(L存档.翻牌次数, 计数 + 1);
    EXPECT_FALSE(窗口->下轮按钮可用());
    EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 0);
    EXPECT_EQ(窗口->当前牌局().奖励分配, 发牌("测试存档", 计数).奖励分配);
    窗口->_on_下轮按钮点击();  // an open deal is not replaced
    EXPECT_EQ(L存档.翻牌次数, 计数 + 1);
}

TEST_F(翻牌测试, 一键开箱) {
    建窗口_大奖在(20);
    L背包.添加物品("宝箱券", 3);
    窗口->_on_一键开箱按钮_pressed();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(格子模板(i), 奖励(i));
    EXPECT_FALSE(窗口->当前牌局().已翻开[3]);
    EXPECT_EQ(数量("宝箱券"), 0);
    EXPECT_TRUE(有提示("一键开箱：" + 一键开箱汇总({奖励(0), 奖励(1), 奖励(2)}), 3));
    窗口->_on_一键开箱按钮_pressed();
    EXPECT_TRUE(有提示("宝箱券不足！", 2));

    UI层->移除子节点(窗口);
    建窗口_大奖在(2);
    L背包.添加物品("宝箱券", 10);
    窗口->_on_一键开箱按钮_pressed();
    EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 3);
    EXPECT_EQ(数量("宝箱券"), 7);
    EXPECT_TRUE(窗口->下轮按钮可用());
}

TEST_F(翻牌测试, 背包装不下时不收券不翻牌) {
    建窗口_大奖在(0);
    L背包.添加物品("宝箱券", 5);
    填满背包();
    窗口->_on_格子点击(4);
    EXPECT_TRUE(有提示("背包已满", 2));
    EXPECT_FALSE(窗口->当前牌局().已翻开[4]);
    EXPECT_FALSE(窗口->下轮按钮可用());
    窗口->_on_一键开箱按钮_pressed();
    EXPECT_EQ(数量("宝箱券"), 5);
    EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 0);
}

TEST_F(翻牌测试, 奖品模板不存在报数据错误且一键开箱不白收券) {
    auto 局 = 发牌("测试存档", 0);
    if (局.大奖翻牌序号 == 0) {
        std::swap(局.奖励分配[0], 局.奖励分配[5]);
        局.大奖翻牌序号 = 5;
    }
    L存档._翻牌进度缓存 = 牌局记录(局);
    建窗口();
    // A gift whose template has gone from the data (a save can hold none but the deal's own prizes).
    窗口->_奖励分配()[0] = "不存在的宝物";
    L背包.添加物品("宝箱券", 3);
    窗口->_on_一键开箱按钮_pressed();
    EXPECT_TRUE(有提示("奖品数据有误：不存在的宝物", 2));
    EXPECT_FALSE(有提示("背包已满", 2));
    EXPECT_TRUE(日志::含有("[翻牌窗口] ❌ 奖品模板不存在: 不存在的宝物"));
    EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 0);
    EXPECT_EQ(数量("宝箱券"), 3);
}

TEST_F(翻牌测试, 读档后翻开的牌显示当时的奖品) {
    建窗口_大奖在(40);
    L背包.添加物品("宝箱券", 2);
    窗口->_on_格子点击(30);
    推进秒(0.4, 0.05);
    窗口->_on_格子点击(5);
    推进秒(0.4, 0.05);
    const auto 存档 = L存档.收集游戏数据();
    EXPECT_EQ(存档["翻牌进度"], 窗口->保存进度());
    UI层->移除子节点(窗口);
    服务表::全部重建();
    服务表::全部启动();
    L存档.恢复游戏数据(存档);
    建窗口();
    EXPECT_TRUE(L存档._翻牌进度缓存.empty());
    EXPECT_EQ(格子模板(30), 奖励(0));
    EXPECT_EQ(格子模板(5), 奖励(1));
    EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 2);
    EXPECT_EQ(窗口->_格子列表[0]->调制, 翻牌窗口::背面调制);
    // A record of a build that kept no flip order shows the prizes in ascending card order.
    auto 旧 = 窗口->保存进度();
    旧.erase("翻开顺序");
    窗口->加载进度(旧);
    EXPECT_EQ(格子模板(5), 奖励(0));
    EXPECT_EQ(格子模板(30), 奖励(1));
}

TEST_F(翻牌测试, 损坏或旧版的进度换成新一局) {
    const auto 好 = 牌局记录(发牌("测试存档", 99));
    auto 改 = [&](auto 修改) {
        字典 r = 好;
        修改(r);
        return r;
    };
    const std::vector<字典> 表{
        改([](字典& r) { r["版本"] = 1; }),
        改([](字典& r) { r.erase("版本"); }),
        改([](字典& r) { r["奖励分配"] = 字典::array(); }),
        改([](字典& r) { r["奖励分配"].erase(0); }),
        改([](字典& r) { r["已翻开"].push_back(false); }),
        改([](字典& r) { r["已翻开"] = "全开"; }),
        改([](字典& r) { r["奖励分配"][3] = 7; }),
        改([](字典& r) { r.erase("大奖翻牌序号"); }),
        改([](字典& r) { r["大奖翻牌序号"] = 48; }),
        改([](字典& r) { r["大奖翻牌序号"] = "二"; }),
        改([](字典& r) { r["当前大奖"] = "别的"; }),
        改([](字典& r) { r["当前翻牌次数"] = 5; }),  // no card is open
        改([](字典& r) { r["当前翻牌次数"] = 60; }),
        // Prizes no deal holds: an item of the player's choosing, a gift too many, a 300 KB name.
        改([](字典& r) {
            for (auto& p : r["奖励分配"])
                if (p == "") p = "仙器神剑";
        }),
        改([](字典& r) {
            for (auto& p : r["奖励分配"])
                if (p == "") {
                    p = "凤羽云锦";
                    break;
                }
        }),
        改([](字典& r) { r["当前大奖"] = r["当前大奖"] == "瑶池蟠桃" ? "风铃渡使信物" : "瑶池蟠桃"; }),
        改([](字典& r) {
            for (auto& p : r["奖励分配"])
                if (p == r["当前大奖"]) p = std::string(300 * 1024, 'x');
            r["当前大奖"] = std::string(300 * 1024, 'x');
        }),
    };
    // Each hostile value in each number and in the version: a number out of the range the deal has
    // must not pass as one that is in it. Only a version of a later build keeps the round.
    std::vector<std::pair<字典, bool>> 全部;
    for (auto& r : 表) 全部.emplace_back(r, false);
    for (const char* 键 : {"版本", "大奖翻牌序号", "当前翻牌次数", "当前大奖"})
        for (auto& v : 敌意值()) {
            const bool 可留 = std::string(键) == "版本" && v.is_number() && std::isfinite(v.get<double>()) &&
                              v.get<double>() >= 2;
            全部.emplace_back(改([&](字典& r) { r[键] = v; }), 可留);
        }
    const auto 序号 = 好["大奖翻牌序号"].get<std::int64_t>();
    for (auto 偏移 : {std::int64_t{1} << 32, -(std::int64_t{1} << 32)})
        全部.emplace_back(改([&](字典& r) { r["大奖翻牌序号"] = 序号 + 偏移; }), false);
    for (std::size_t k = 0; k < 全部.size(); ++k) {
        SCOPED_TRACE(k);
        SCOPED_TRACE(记录::日志文本(全部[k].first, 120));
        L存档.翻牌次数 = 7;
        L存档._翻牌进度缓存 = 全部[k].first;
        日志::清空捕获();
        建窗口();
        if (全部[k].second) {
            EXPECT_EQ(L存档.翻牌次数, 7);
            EXPECT_EQ(窗口->保存进度()["大奖翻牌序号"], 好["大奖翻牌序号"]);
        } else {
            EXPECT_EQ(L存档.翻牌次数, 8);
            EXPECT_EQ(窗口->当前牌局().奖励分配, 发牌("测试存档", 7).奖励分配);
            EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 0);
        }
        EXPECT_LE(记录警告数("翻牌进度"), 1u);
        EXPECT_EQ(窗口->保存进度().dump().find("null"), std::string::npos);
        UI层->移除子节点(窗口);
    }
}

TEST_F(翻牌测试, 已过大奖的进度仍可进入下一轮) {
    auto 局 = 发牌("测试存档", 0);
    局.大奖翻牌序号 = static_cast<int>(std::find(局.奖励分配.begin(), 局.奖励分配.end(), 局.当前大奖) -
                                       局.奖励分配.begin());
    const int 开 = 局.大奖翻牌序号 + 1;
    for (int i = 0; i < 开; ++i) 局.已翻开[static_cast<std::size_t>(i)] = true;
    局.当前翻牌次数 = 开;
    局.已翻中大奖 = false;  // the saved flag disagrees with the flips
    L存档._翻牌进度缓存 = 牌局记录(局);
    建窗口();
    EXPECT_TRUE(窗口->下轮按钮可用());
    EXPECT_EQ(窗口->_格子列表[0]->调制, 翻牌窗口::已结束调制);
    窗口->_on_下轮按钮点击();
    EXPECT_EQ(窗口->当前牌局().当前翻牌次数, 0);
}

TEST_F(翻牌测试, 翻完的一局原样往返) {
    auto 局 = 发牌("测试存档", 3);
    局.已翻开.fill(true);
    局.当前翻牌次数 = 总格子数;
    局.已翻中大奖 = true;
    for (int i = 总格子数 - 1; i >= 0; --i) 局.翻开顺序.push_back(i);
    // Through the file's encoding, which reads every whole number from 0 up back as unsigned.
    L存档._翻牌进度缓存 = 记录::解析CBOR(字典::to_cbor(牌局记录(局)));
    日志::清空捕获();
    建窗口();
    EXPECT_EQ(记录警告数("翻牌进度"), 0u);
    EXPECT_EQ(L存档.收集游戏数据()["翻牌进度"], 牌局记录(局));
}

TEST_F(翻牌测试, 卡牌奖品都有模板) {
    std::vector<std::string> 名{大奖物品};
    for (auto& p : 已实装仙缘) 名.push_back(p + "信物");
    for (auto& 行 : 奖品配置) 名.push_back(行.物品);
    for (auto& n : 名) EXPECT_NE(L物品数据中心.获取物品资源(n), nullptr) << n;
}

TEST_F(翻牌测试, 游戏在翻牌中途结束也不丢也不重发) {
    建窗口_大奖在(0);
    L背包.添加物品("宝箱券", 1);
    const auto 大奖 = 窗口->当前牌局().当前大奖;
    窗口->_on_格子点击(9);
    推进秒(0.1, 0.05);
    const auto 存档 = L存档.收集游戏数据();
    UI层->移除子节点(窗口);  // the game ends mid-flip
    服务表::全部重建();
    服务表::全部启动();
    L存档.恢复游戏数据(存档);
    建窗口();
    EXPECT_EQ(数量(大奖), 1);
    EXPECT_EQ(数量("宝箱券"), 0);
    EXPECT_EQ(格子模板(9), 大奖);
    EXPECT_TRUE(窗口->下轮按钮可用());
}
