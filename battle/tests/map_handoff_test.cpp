// The map's start buttons, challenge success and failure, the progress across a save, the income.
#include "battle/enemy_manager.h"
#include "battle/tests/map_fixture.h"
#include "character/attributes.h"
#include "core/save.h"
#include "core/save_values.h"
#include "engine/services.h"
#include "engine/timer.h"

namespace {

// Follows a run from the map to the battle and back. A start button checks the mode, the lock, the
// price or the layer, then writes the run into the enemy manager and shows the battle window; 挑战成功
// and 挑战失败 bring the result back. The progress kept in the map feeds both the save and the timed
// 灵石 income. The two helpers reach through 地图, which is null until 建窗口 has run.
class 地图交接测试 : public 地图测试 {
  protected:
    void 设进度(const char* id, int 最高, int 当前) {
        地图->挑战进度[id] = 字典{{"最高层数", 最高}, {"当前层数", 当前}};
    }
    字典 进度(const char* id) { return 地图->挑战进度[id]; }
};

TEST_F(地图交接测试, 野外开始写入区域并交给战斗窗口) {
    建窗口();
    // The map is shown first, so that finding it hidden after the start proves the start hid it.
    地图->显示();
    敌人管理器.是否挑战 = true;  // a climb was running
    敌人管理器.是否副本 = true;
    地图->_on_南赡部洲_pressed();
    EXPECT_FALSE(地图->_on_开始按钮_pressed());  // not the wild mode
    // A refused start leaves the flags of the running climb as they were; they are cleared once a
    // start goes through.
    EXPECT_TRUE(敌人管理器.是否挑战);
    地图->_on_东胜神州_pressed();
    EXPECT_TRUE(地图->_on_开始按钮_pressed());
    EXPECT_EQ(敌人管理器.关卡ID, 1);
    EXPECT_FALSE(敌人管理器.是否挑战);
    EXPECT_FALSE(敌人管理器.是否副本);
    EXPECT_FALSE(地图->可见());
    EXPECT_TRUE(战斗->可见());
}

TEST_F(地图交接测试, 副本开始的检查) {
    成就.安装();
    建窗口();
    地图->_on_南赡部洲_pressed();
    地图->_on_副本难度按钮_pressed("困难");

    // Three runs cost 60; with 59 nothing is written.
    L属性.设置灵气(59);
    地图->设置副本选项(3, true, true);
    EXPECT_FALSE(地图->_on_副本开始挑战_pressed());
    EXPECT_TRUE(消息含有("灵气不足，需要60点，当前59点"));
    EXPECT_FALSE(敌人管理器.是否副本);
    EXPECT_EQ(敌人管理器.当前副本ID, 0);
    EXPECT_FALSE(战斗->可见());

    // Zero runs count as one.
    L属性.设置灵气(20);
    地图->设置副本选项(0, false, true);
    // One run of 1001 costs 20, so a balance equal to the price is enough.
    EXPECT_TRUE(地图->_on_副本开始挑战_pressed());
    EXPECT_TRUE(敌人管理器.是否副本);
    EXPECT_FALSE(敌人管理器.是否挑战);
    EXPECT_EQ(敌人管理器.当前副本ID, 1001);
    EXPECT_EQ(敌人管理器.当前副本难度, "困难");
    EXPECT_EQ(敌人管理器.目标挑战次数, 1);
    EXPECT_TRUE(敌人管理器.是否战败重复);
    EXPECT_EQ(敌人管理器.保存的关卡ID, 1);
    // The wild choice stays 简单 although the run is at 困难: the two difficulties are kept in
    // separate fields.
    EXPECT_EQ(敌人管理器.保存的难度, "简单");
    EXPECT_EQ(敌人管理器.保存的关卡名称, "花果前山");
    EXPECT_EQ(L属性.灵气(), 20);  // nothing is paid at the start
    EXPECT_TRUE(战斗->可见());

    // A locked dungeon names its own achievement; a dungeon without a record stops with a line.
    敌人管理器.是否副本 = false;
    地图->显示副本信息(1002);
    EXPECT_FALSE(地图->_on_副本开始挑战_pressed());
    EXPECT_EQ(最后提示(), "⚠️ 需要完成成就「名称:fb_dragon_hell」才能进入");
    EXPECT_FALSE(敌人管理器.是否副本);
    // 1001 needs no achievement and the balance still covers one run, so the missing record is
    // what stops this start.
    敌人管理器.副本配置.erase(1001);
    地图->显示副本信息(1001);
    EXPECT_FALSE(地图->_on_副本开始挑战_pressed());
    EXPECT_TRUE(消息含有("副本配置不存在"));
}

TEST_F(地图交接测试, 挑战开始的检查) {
    成就.安装();
    建窗口();
    地图->_on_北俱芦洲_pressed();
    地图->_on_难度按钮_pressed("噩梦");
    // Best 100 with next layer 101 lies past the limit of 100 layers, so there is nothing left to
    // fight and the start is refused.
    设进度("2001", 100, 101);
    EXPECT_FALSE(地图->_on_挑战开始挑战_pressed());
    EXPECT_TRUE(消息含有("恭喜！你已通关万妖冢！"));
    EXPECT_FALSE(敌人管理器.是否挑战);

    设进度("2001", 6, 7);
    EXPECT_TRUE(地图->_on_挑战开始挑战_pressed());
    EXPECT_TRUE(敌人管理器.是否挑战);
    // The layer to fight is the current one, 7, not the best one, 6.
    EXPECT_EQ(敌人管理器.挑战层数, 7);
    EXPECT_EQ(敌人管理器.当前挑战ID, 2001);
    EXPECT_EQ(敌人管理器.关卡ID, 1);
    EXPECT_EQ(敌人管理器.当前难度, "噩梦");

    // The row's own achievement is named, not a fixed one.
    敌人管理器.是否挑战 = false;
    地图->选择挑战地图(2002);
    EXPECT_FALSE(地图->_on_挑战开始挑战_pressed());
    EXPECT_EQ(最后提示(), "⚠️ 需要完成成就「名称:challenge_wyz_100」才能进入");
    EXPECT_FALSE(敌人管理器.是否挑战);
}

TEST_F(地图交接测试, 挑战成功记录实际打过的层且失败保持进度) {
    建窗口();
    设进度("2001", 6, 7);
    地图->选择挑战地图(2002);  // selecting another challenge mid-climb changes nothing below
    地图->挑战成功(2001, 7);
    // Winning layer 7 makes it the best and moves the current layer to 7 + 1 = 8, under the ID
    // passed in rather than the one selected.
    EXPECT_EQ(进度("2001"), (字典{{"最高层数", 7}, {"当前层数", 8}}));
    EXPECT_EQ(进度("2002"), (字典{{"最高层数", 0}, {"当前层数", 1}}));
    EXPECT_EQ(最后提示(), "🎉 挑战成功！进入第8层");

    // The layer fought decides, even when the map's record lags behind it.
    地图->挑战成功(2001, 9);
    EXPECT_EQ(进度("2001"), (字典{{"最高层数", 9}, {"当前层数", 10}}));

    地图->_on_北俱芦洲_pressed();
    地图->挑战失败();
    // A loss takes no layer away; it only puts the map back into the wild mode.
    EXPECT_EQ(进度("2001"), (字典{{"最高层数", 9}, {"当前层数", 10}}));
    EXPECT_EQ(地图->当前模式, "野外");
    EXPECT_TRUE(地图->敌人预览()->可见());
    EXPECT_EQ(最后提示(), "💀 挑战失败！已回到野外模式");
}

TEST_F(地图交接测试, 挑战成功通知成就与任务) {
    std::vector<std::string> 调用;
    L地图挂钩.检查成就 = [&](const std::string& 类型) { 调用.push_back("成就:" + 类型); };
    L地图挂钩.更新挑战进度 = [&](const std::string& 名, std::int64_t 最高) {
        调用.push_back(格式("任务:%s:%d", 名, 最高));
    };
    建窗口();
    地图->挑战成功(2002, 1);
    // The achievement check comes before the task update, and the task gets the challenge's name
    // with the new best layer.
    EXPECT_EQ(调用, (std::vector<std::string>{"成就:挑战层数", "任务:锁妖塔:1"}));
    EXPECT_EQ(地图->获取挑战最高层数("锁妖塔"), 1);
    EXPECT_EQ(地图->获取挑战最高层数("修罗狱"), 0);
}

TEST_F(地图交接测试, 挑战进度随存档保存与读取) {
    L存档.新建游戏();
    ASSERT_TRUE(L存档.保存游戏());
    建窗口();
    EXPECT_EQ(进度("2001"), (字典{{"最高层数", 0}, {"当前层数", 1}}));
    地图->挑战成功(2001, 1);
    地图->挑战成功(2001, 2);
    ASSERT_TRUE(L存档.保存游戏());

    // The next run loads the save, then builds the window, which reads the progress back.
    场景树.重置();
    // The services are built and started afresh, and the test enemies go in after that start-up,
    // so the progress seen below has come through the save.
    服务表::全部重建();
    服务表::全部启动();
    载入测试敌人();
    L存档.加载游戏();
    建窗口();
    EXPECT_EQ(进度("2001"), (字典{{"最高层数", 2}, {"当前层数", 3}}));
    EXPECT_EQ(进度("2003"), (字典{{"最高层数", 0}, {"当前层数", 1}}));
    地图->选择挑战地图(2001);
    EXPECT_EQ(地图->获取当前挑战层数(), 3);
}

TEST_F(地图交接测试, 损坏的挑战进度读作新的挑战) {
    L存档.新建游戏();
    // Text in place of a number, a negative layer and an entry that is no object each read as best
    // 0, current 1.
    L存档.更新挑战进度(字典{{"2001", {{"最高层数", "很多"}, {"当前层数", -5}}}, {"2002", 7}});
    ASSERT_TRUE(L存档.保存游戏());
    建窗口();
    EXPECT_EQ(进度("2001"), (字典{{"最高层数", 0}, {"当前层数", 1}}));
    EXPECT_EQ(进度("2002"), (字典{{"最高层数", 0}, {"当前层数", 1}}));
}

TEST_F(地图交接测试, 手改的挑战进度按范围读回且只留挑战表的项) {
    L存档.新建游戏();
    L存档.更新挑战进度(字典{{"2001", {{"最高层数", 1e308}, {"当前层数", 9223372036854775807LL}}},
                            {"2002", {{"最高层数", -1e308}}},
                            {"9999", {{"最高层数", 5}}},
                            {"不是ID", {{"最高层数", 5}}}});
    ASSERT_TRUE(L存档.保存游戏());
    L存档.已加载数据 = false;
    L存档.加载游戏();
    建窗口();
    const auto 上限 = 存档值规则::挑战层数上限;
    // The whole dictionary is compared: both huge values come down to the limit, the negative one
    // rises to 0, the unknown keys are gone, and 2003, which was never saved, gets the starting
    // values.
    EXPECT_EQ(地图->挑战进度, (字典{{"2001", {{"最高层数", 上限}, {"当前层数", 上限}}},
                                    {"2002", {{"最高层数", 0}, {"当前层数", 1}}},
                                    {"2003", {{"最高层数", 0}, {"当前层数", 1}}}}));
    const auto 起始 = L属性.灵石();
    推进秒(300, 1);
    // One payment is 25 + best layer - 1, so the limit on layers also bounds the income.
    EXPECT_EQ(L属性.灵石(), 起始 + 25 + 上限 - 1);  // the best layer's income, in range
}

TEST_F(地图交接测试, 灵石产出的间隔与数量) {
    struct 例 {
        double 减少;
        double 间隔;
    };
    // The interval is 300 less the reduction, but at least 60: 300 - 150 = 150, while 300 - 290 =
    // 10 is raised to 60.
    for (auto e : {例{0, 300}, 例{150, 150}, 例{290, 60}}) {
        L地图挂钩.万妖冢间隔减少 = [&] { return e.减少; };
        EXPECT_DOUBLE_EQ(地图窗口::万妖冢间隔(), e.间隔) << e.减少;
        EXPECT_DOUBLE_EQ(地图窗口::锁妖塔间隔(), 300);
    }
    // The hook refers to the loop's own variable, so it has to be cleared before the window asks
    // for the interval again.
    L地图挂钩.万妖冢间隔减少 = nullptr;

    建窗口();
    EXPECT_DOUBLE_EQ(地图->万妖冢计时器()->等待时间(), 300);
    设进度("2001", 1, 2);
    设进度("2002", 0, 1);
    const auto 起始 = L属性.灵石();
    推进秒(299, 1);
    EXPECT_EQ(L属性.灵石(), 起始);
    推进秒(1, 1);
    EXPECT_EQ(L属性.灵石(), 起始 + 25);  // best layer 1; 锁妖塔 with best 0 pays nothing
    设进度("2002", 100, 101);
    推进秒(300, 1);
    // The second payment adds 25 for 万妖冢 at best 1 and 25 + 100 - 1 = 124 for 锁妖塔 at best 100.
    EXPECT_EQ(L属性.灵石(), 起始 + 25 + 25 + 124);

    L地图挂钩.锁妖塔间隔减少 = [] { return 150.0; };
    // The existing timer takes the new interval, 300 - 150 = 150, through this call.
    地图->更新挑战计时器();
    EXPECT_DOUBLE_EQ(地图->锁妖塔计时器()->等待时间(), 150);
}

}  // namespace
