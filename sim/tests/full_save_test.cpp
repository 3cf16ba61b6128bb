// The full save of the fuzz seeds (every record of the whole game filled by the game itself, at the
// sizes a long game reaches) loads through every record's loader without a mend and is written
// back as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "character/attributes.h"
#include "core/game_start.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/encrypted_file.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

using 满档存档测试 = 世界测试;

TEST_F(满档存档测试, 游戏写的满档存档原样读回) {
    // The seed is the decrypted file after one mode byte.
    const auto 种子 = 路径::读取文件(std::filesystem::path(QUORVEL_SOURCE_TREE) /
                                     "fuzz/corpus/save_loader/full_save_plain");
    ASSERT_TRUE(种子 && 种子->size() > 1);
    加密键值文件 f;
    f.分区 = 记录::解析CBOR(std::vector<std::uint8_t>(种子->begin() + 1, 种子->end()));
    ASSERT_TRUE(f.分区.is_object());
    const 字典 写出 = f.分区["data"];
    ASSERT_EQ(写出.size(), L存档类::存档键().size());
    ASSERT_EQ(f.保存(L存档类::存档路径(), L存档类::_存档密码()), 0);

    日志::清空捕获();
    开始游戏存档();  // as the title screen, then the main scene whose windows read their records
    L属性.属性变更();
    场景树.根节点().添加子节点(主场景::立即构建());
    for (auto& 行 : 日志::已捕获()) {
        EXPECT_EQ(行.文本.find("异常已修正"), std::string::npos) << 行.文本;
        EXPECT_EQ(行.文本.find("无法读取"), std::string::npos) << 行.文本;
    }
    ASSERT_TRUE(L存档.保存游戏());
    const 字典 再写 = L存档.读取完整存档数据();
    for (auto& [键, 值] : 写出.items()) {
        if (键 == "保存时间") continue;
        const 字典* 读回 = 记录::找(再写, 键);
        EXPECT_TRUE(读回 && *读回 == 值) << 键;  // not printed: records of hundreds of kilobytes
    }
}
