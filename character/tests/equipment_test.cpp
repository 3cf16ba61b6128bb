// Equipment: wearing from the bag and back, the stat rebuild with worn pieces, gems in sockets,
// punching prices and seeded outcomes, the skill bonus and the save record.
#include <gtest/gtest.h>

#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/skills.h"
#include "character/tests/item_services_fixture.h"
#include "core/seeded_random.h"
#include "engine/format.h"

using 装备测试 = 物品服务测试;

TEST_F(装备测试, 穿戴与卸下改变角色属性) {
    ASSERT_EQ(L属性.攻击力, 10);
    const auto 棍 = 放入背包("玄兔棍");
    const auto 帽 = 放入背包("玄兔帽子");
    EXPECT_TRUE(L装备.从背包穿戴(棍).成功);
    EXPECT_TRUE(L装备.从背包穿戴(帽).成功);
    EXPECT_TRUE(L背包.物品列表.empty());
    EXPECT_EQ(L属性.攻击力, 110);
    EXPECT_EQ(L属性.最大生命, 240);
    EXPECT_DOUBLE_EQ(L属性.暴击率, 0.05);
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 3.0 / 1.1);

    // Another weapon takes the slot; the first one goes back to the bag.
    const auto 剑 = 放入背包("无名剑");
    EXPECT_TRUE(L装备.从背包穿戴(剑).成功);
    EXPECT_EQ(L背包.查找物品索引(棍), 0);
    EXPECT_EQ(L属性.攻击力, 18);

    EXPECT_TRUE(L装备.卸下到背包("头盔").成功);
    EXPECT_EQ(L属性.最大生命, 40);
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 3.0);
    EXPECT_EQ(L装备.卸下到背包("头盔").消息, "槽位为空");
}

TEST_F(装备测试, 拒绝无效的穿戴与卸下) {
    const 字典 无效{{"无效槽位", true}};
    EXPECT_EQ(L装备.穿戴装备("武器", "不在背包"), 无效);
    EXPECT_EQ(L装备.穿戴装备("腰带", 放入背包("玄兔棍")), 无效);
    EXPECT_TRUE(L装备.获取装备实例("武器").empty());
    EXPECT_EQ(L装备.从背包穿戴(放入背包("兔骨")).消息, "该物品无法装备");

    // Taking off needs a free bag cell; the piece stays worn.
    L装备.从背包穿戴(放入背包("玄兔棍"));
    填满背包();
    EXPECT_EQ(L装备.卸下到背包("武器").消息, "背包已满，无法卸下装备");
    EXPECT_FALSE(L装备.获取装备实例("武器").empty());
}

TEST_F(装备测试, 装备属性合计含宝石) {
    auto 帽 = L物品数据中心.创建物品实例("玄兔帽子");
    帽["基础属性"] = 字典{{"最大生命", 30}};  // an older key for life counts as 生命值
    帽["镶嵌孔数"] = 3;
    帽["镶嵌槽位"] = 数组{字典{{"属性名", "暴击率"}, {"属性值", 0.05}, {"模板", "暴击宝石2"}},
                          字典{{"属性名", "攻击力"}, {"属性值", 12.9}, {"模板", "攻击宝石2"}},
                          字典{{"属性名", "气运"}, {"属性值", 3}, {"模板", ""}}};
    L装备.放入槽位("头盔", 帽);
    const auto 合计 = L装备.计算装备属性();
    EXPECT_EQ(合计["生命值"], 230);
    EXPECT_EQ(合计["攻击力"], 12);
    EXPECT_DOUBLE_EQ(合计["暴击率"].get<double>(), 0.05);
    EXPECT_EQ(合计["气运"], 0);
    EXPECT_EQ(合计.size(), 12u);
}

TEST_F(装备测试, 镶嵌与拆卸宝石) {
    auto 棍 = L物品数据中心.创建物品实例("玄兔棍");
    棍["镶嵌孔数"] = 2;
    棍["镶嵌槽位"] = 数组{空字典(), 空字典()};
    L装备.放入槽位("武器", 棍);
    L宝石.添加宝石("攻击宝石1", 2);
    L宝石.添加宝石("暴击宝石1", 1);

    // Refused inlays take no gem: bad slot, bad index, a key that is no gem, a gem not held.
    EXPECT_FALSE(L装备.镶嵌宝石到孔位("头盔", "攻击宝石1", 0));
    EXPECT_FALSE(L装备.镶嵌宝石到孔位("武器", "攻击宝石1", 2));
    EXPECT_FALSE(L装备.镶嵌宝石到孔位("武器", "攻击宝石1", -1));
    EXPECT_FALSE(L装备.镶嵌宝石到孔位("武器", "兔骨", 0));
    EXPECT_FALSE(L装备.镶嵌宝石到孔位("武器", "防御宝石1", 0));
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 2);

    EXPECT_TRUE(L装备.镶嵌宝石到孔位("武器", "攻击宝石1", 0));
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 1);
    EXPECT_EQ(L装备.获取空孔位(L装备.获取装备实例("武器")), 1);
    EXPECT_EQ(L属性.攻击力, 116);

    // Replacing returns the old gem to the store.
    EXPECT_TRUE(L装备.镶嵌宝石到孔位("武器", "暴击宝石1", 0));
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 2);
    EXPECT_EQ(L宝石.获取宝石数量("暴击宝石1"), 0);
    EXPECT_TRUE(L装备.装备有镶嵌宝石(L装备.获取装备实例("武器")));

    EXPECT_TRUE(L装备.拆卸宝石("武器", 0));
    EXPECT_FALSE(L装备.拆卸宝石("武器", 0));
    EXPECT_FALSE(L装备.拆卸宝石("武器", 5));
    EXPECT_EQ(L宝石.获取宝石数量("暴击宝石1"), 1);
    EXPECT_FALSE(L装备.装备有镶嵌宝石(L装备.获取装备实例("武器")));
}

TEST_F(装备测试, 打孔价格与成功率) {
    struct 例 {
        int 孔数;
        int 关卡;
        std::int64_t 价格;
        double 成功率;
    };
    for (auto [孔, 关, 价, 率] : {例{0, 1, 1000, 1.0}, 例{1, 3, 2000, 0.5}, 例{2, 4, 10000, 0.2},
                                  例{0, 7, 5000, 1.0}, 例{1, 8, 20000, 0.5}, 例{0, 9, 20000, 1.0},
                                  例{2, 10, 100000, 0.2}, 例{1, 11, 2000, 0.5}, 例{3, 9, 0, 0.0}}) {
        const 字典 实例{{"镶嵌孔数", 孔}, {"关卡ID", 关}};
        EXPECT_EQ(L装备.获取打孔价格(实例), 价) << 孔 << " " << 关;
        EXPECT_DOUBLE_EQ(L装备.获取打孔成功率(实例), 率) << 孔 << " " << 关;
    }
    EXPECT_EQ(L装备.获取打孔价格(字典{{"镶嵌孔数", 0}}), 1000);  // no stage: stage 1
}

TEST_F(装备测试, 打孔扣金币并按种子掷骰) {
    auto 棍 = L物品数据中心.创建物品实例("玄兔棍");
    棍["关卡ID"] = 9;
    L装备.放入槽位("武器", 棍);
    EXPECT_EQ(L装备.打孔("腰带").消息, "无效槽位");
    EXPECT_EQ(L装备.打孔("头盔").消息, "槽位为空");
    L属性.设置金币(19999);
    EXPECT_EQ(L装备.打孔("武器").消息, "金币不足");
    EXPECT_EQ(L属性.金币(), 19999);
    EXPECT_FALSE(记录::有键(L装备.获取装备实例("武器"), "打孔序列"));  // a refusal moves no counter

    // The first socket always succeeds and costs twenty times the base price at stage 9.
    L属性.设置金币(20000 + 40000 * 10);
    const auto 结果 = L装备.打孔("武器");
    EXPECT_TRUE(结果.成功);
    EXPECT_EQ(结果.消息, "打孔成功！");
    EXPECT_EQ(L属性.金币(), 400000);
    auto 实例 = L装备.获取装备实例("武器");
    EXPECT_EQ(实例["镶嵌孔数"], 1);
    EXPECT_EQ(实例["镶嵌槽位"], 数组{空字典()});

    // Each further attempt pays 40000 and follows its seeded roll.
    const std::string id = 记录::取文本(实例, "唯一ID");
    for (int 次 = 2; 次 <= 6; ++次) {
        const auto 孔 = 记录::取整数(L装备.获取装备实例("武器"), "镶嵌孔数");
        if (孔 >= 2) break;
        const bool 应成 = 确定性随机数生成器::Randf(格式("%s_%d_%d", id, 孔, 次), 7) < 0.5;
        const auto 金 = L属性.金币();
        EXPECT_EQ(L装备.打孔("武器").成功, 应成);
        EXPECT_EQ(L属性.金币(), 金 - 40000);
        EXPECT_EQ(L装备.获取装备实例("武器")["打孔序列"], 次);
    }
}

TEST_F(装备测试, 读档后打孔结果相同) {
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));
    L属性.设置金币(1000000);
    L装备.打孔("头盔");
    const auto 存档 = L存档.收集游戏数据();
    std::vector<bool> 第一次;
    for (int i = 0; i < 6; ++i) 第一次.push_back(L装备.打孔("头盔").成功);
    const auto 第一次实例 = L装备.获取装备实例("头盔");

    重启并读档(存档);
    EXPECT_EQ(L装备.获取装备实例("头盔")["打孔序列"], 1);
    std::vector<bool> 第二次;
    for (int i = 0; i < 6; ++i) 第二次.push_back(L装备.打孔("头盔").成功);
    EXPECT_EQ(第一次, 第二次);
    EXPECT_EQ(L装备.获取装备实例("头盔"), 第一次实例);
}

TEST_F(装备测试, 技能等级加成与存档记录) {
    auto 仙器 = L物品数据中心.创建物品实例("玄兔棍");
    仙器["仙器技能加成"] = 字典{{"技能名", "破天一棍"}, {"等级加成", 3}};
    L装备.放入槽位("武器", 仙器);
    auto 帽 = L物品数据中心.创建物品实例("玄兔帽子");
    帽["仙器技能加成"] = 字典{{"技能名", "横扫千军"}, {"等级加成", 2}};
    L装备.放入槽位("头盔", 帽);
    EXPECT_EQ(L装备.获取技能等级加成("破天一棍"), 3);
    EXPECT_EQ(L装备.获取技能等级加成(), 5);
    L技能.学习技能("破天一棍");
    EXPECT_EQ(L技能.获取有效技能等级("破天一棍"), 4);

    auto 存档 = L存档.收集游戏数据();
    EXPECT_EQ(存档["装备数据"]["装备槽位"]["武器"], 仙器);
    存档["装备数据"]["装备槽位"]["腰带"] = 仙器;    // unknown names are ignored
    存档["装备数据"]["装备槽位"]["头盔"] = "坏了";  // a damaged slot reads as empty
    重启并读档(存档);
    EXPECT_EQ(L装备.获取装备实例("武器"), 仙器);
    EXPECT_TRUE(L装备.获取装备实例("头盔").empty());
    EXPECT_FALSE(L装备.装备槽位.contains("腰带"));
    EXPECT_TRUE(物品实例工具.ID是否存在(记录::取文本(仙器, "唯一ID")));

    L存档.新建游戏();
    for (auto* 槽 : L装备类::槽位顺序) EXPECT_TRUE(L装备.获取装备实例(槽).empty());
}
