// The audio service: looping music, the pool rotation, the decibel rule and the stored volumes.
#include <gtest/gtest.h>

#include <fstream>

#include "core/audio.h"
#include "core/settings.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/testing/test_world.h"

namespace {
class 音频测试 : public 世界测试 {
  protected:
    void SetUp() override {
        // A game data folder of our own with a few sound files (their bytes do not matter here).
        数据目录 = std::make_unique<临时目录>();
        ::setenv("QUORVEL_DATA_DIR", 数据目录->路径().c_str(), 1);
        std::filesystem::create_directories(数据目录->路径() / "music");
        for (auto* f : {"click.mp3", "bgm.mp3", "bgm2.mp3", "hit.wav"})
            std::ofstream(数据目录->路径() / "music" / f) << "x";
        世界测试::SetUp();
        场景树.推进(0.016);  // the volumes are read once the starting frame is done
    }
    void TearDown() override {
        世界测试::TearDown();
        ::setenv("QUORVEL_DATA_DIR", QUORVEL_SOURCE_DIR, 1);
        数据目录.reset();
    }
    静默音频后端& 后端() { return dynamic_cast<静默音频后端&>(L音频.后端()); }
    std::vector<静默音频后端::记录项> 动作(const std::string& 动作名) {
        std::vector<静默音频后端::记录项> out;
        for (auto& r : 后端().记录)
            if (r.动作 == 动作名) out.push_back(r);
        return out;
    }
    std::string 文件(const char* 名) { return 路径::转UTF8(数据目录->路径() / "music" / 名); }

    std::unique_ptr<临时目录> 数据目录;
};
}  // namespace

TEST(音量分贝测试, 分贝规则) {
    EXPECT_DOUBLE_EQ(L音频类::音量转分贝(1.0), 0.0);
    EXPECT_NEAR(L音频类::音量转分贝(0.5), -6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(L音频类::音量转分贝(0.0), -80.0);
}

TEST_F(音频测试, 音效池轮换第五个打断最早的) {
    后端().记录.clear();
    for (int i = 0; i < 5; ++i) L音频.播放音效();
    L音频.播放音效("music/hit.wav");
    auto 播放 = 动作("播放");
    ASSERT_EQ(播放.size(), 6u);
    // Player 0 is the music; the pool is players 1 to 4.
    std::vector<int> 用到;
    for (auto& r : 播放) 用到.push_back(r.播放器);
    EXPECT_EQ(用到, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(播放.front().音源, 文件("click.mp3"));
    EXPECT_EQ(播放.back().音源, 文件("hit.wav"));
    EXPECT_EQ(L音频._sfx_index, 2);
    for (auto& r : 动作("音量")) EXPECT_NEAR(r.分贝, L音频类::音量转分贝(0.8), 1e-9);
}

TEST_F(音频测试, 音量夹取并存入配置且零音量为负八十分贝) {
    L音频.设置bgm音量(1.5);
    EXPECT_EQ(L配置.取值("bgm音量"), 1.0);
    EXPECT_DOUBLE_EQ(L音频.获取bgm音量(), 1.0);
    L音频.设置sfx音量(0);
    后端().记录.clear();
    L音频.播放音效();
    ASSERT_EQ(动作("音量").size(), 1u);
    EXPECT_DOUBLE_EQ(动作("音量")[0].分贝, -80.0);
    L音频.设置sfx音量(-3);
    EXPECT_EQ(L配置.取值("sfx音量"), 0.0);

    // The music's volume changes at once.
    后端().记录.clear();
    L音频.设置bgm音量(0.25);
    ASSERT_EQ(动作("音量").size(), 1u);
    EXPECT_EQ(动作("音量")[0].播放器, 0);
}

TEST_F(音频测试, 启动时读取已存的音量) {
    L配置.设值("bgm音量", 0.3);
    L配置.设值("sfx音量", "大声");  // the wrong kind falls back to the default
    服务表::全部重建();
    服务表::全部启动();
    场景树.推进(0.016);
    EXPECT_DOUBLE_EQ(L音频.获取bgm音量(), 0.3);
    EXPECT_DOUBLE_EQ(L音频.获取sfx音量(), 0.8);
}

TEST_F(音频测试, 音乐循环且加载失败时保留当前音乐) {
    L音频.播放bgm("music/bgm2.mp3");
    后端().记录.clear();
    L音频.播放bgm("music/不存在.mp3");
    EXPECT_TRUE(后端().记录.empty());
    EXPECT_TRUE(日志::含有("music/不存在.mp3"));

    后端().第(0)->播放完毕();  // the piece ended: it starts over
    ASSERT_EQ(动作("播放").size(), 1u);
    EXPECT_EQ(动作("播放")[0].音源, 文件("bgm2.mp3"));

    L音频.停止bgm();
    EXPECT_EQ(动作("停止").size(), 1u);
}

TEST_F(音频测试, 缺少的音效文件只记一次日志) {
    L音频.播放音效("music/无.wav");
    L音频.播放音效("music/无.wav");
    int 行数 = 0;
    for (auto& l : 日志::已捕获())
        if (l.文本.find("music/无.wav") != std::string::npos) ++行数;
    EXPECT_EQ(行数, 1);
    EXPECT_TRUE(动作("播放").empty());
}
