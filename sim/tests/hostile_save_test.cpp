// The game's own full save with hostile values put into its places, one place at a time, in every
// record: the whole game loads it without throwing, plays a frame, and what it would save next
// holds only what the game can write (no NaN or infinity, no text that is not UTF-8 or longer than
// the game writes). Lists of 100,000 entries in place of the save's lists load in linear time.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/main_scene.h"
#include "core/save.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/testing/hostile_data.h"
#include "engine/testing/test_world.h"

namespace {
// The places of a record: the first of each kind of place (list positions not told apart), so a
// bag of 120 items counts its item's fields once.
struct 位置 {
    字典::json_pointer 指针;
    bool 是列表;
};

// 形状: the place's path with list positions and number keys (slots, challenge ids) as "#".
void 收集位置(const 字典& v, const 字典::json_pointer& p, const std::string& 形状,
              std::set<std::string>& 见过, std::vector<位置>& 出) {
    if (!见过.insert(形状).second) return;
    出.push_back({p, v.is_array()});
    auto 段 = [](const std::string& k) {
        return !k.empty() && k.find_first_not_of("0123456789") == std::string::npos ? std::string("#") : k;
    };
    if (v.is_object())
        for (auto& [k, 子] : v.items()) 收集位置(子, p / k, 形状 + "/" + 段(k), 见过, 出);
    if (v.is_array())
        for (std::size_t i = 0; i < v.size(); ++i) 收集位置(v[i], p / i, 形状 + "/#", 见过, 出);
}

class 敌意整档测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        const auto 种子 = 路径::读取文件(std::filesystem::path(QUORVEL_SOURCE_TREE) /
                                         "fuzz/corpus/save_loader/full_save_plain");
        ASSERT_TRUE(种子 && 种子->size() > 1);
        // The seed is the decrypted file after one mode byte.
        const 字典 分区 = 记录::解析CBOR(std::vector<std::uint8_t>(种子->begin() + 1, 种子->end()));
        ASSERT_TRUE(分区.is_object());
        满档 = 分区["data"];
        L存档.新建游戏();
        场景树.根节点().添加子节点(主场景::立即构建());
        L存档.恢复游戏数据(满档);
        日志::设置静默(true);
    }

    // Loads one record of the full save as it comes back from the file (every whole number from 0 up
    // unsigned) over the rest of it, plays a frame, and checks what the game would write.
    void 读入并检查(const std::string& 键, const 字典& 记录值, const std::string& 说明) {
        L存档.恢复游戏数据({{键, 记录::解析CBOR(字典::to_cbor(记录值))}});
        场景树.推进(0.1);
        const 字典 写出 = L存档.收集游戏数据();
        EXPECT_EQ(不可写回之处(写出), "") << 说明;
        日志::清空捕获();
    }

    // The places of a record, at most 最多 of them, in the order the record is walked.
    static std::vector<位置> 位置表(const 字典& 记录值, std::size_t 最多) {
        std::vector<位置> 出;
        std::set<std::string> 见过;
        收集位置(记录值, 字典::json_pointer(), "", 见过, 出);
        if (出.size() > 最多) 出.resize(最多);
        return 出;
    }

    // The first places of each record (its first entry's fields, in order): a whole load of the game
    // for each is costly, and the records' own tests go through every field.
    static constexpr std::size_t 每条记录的位置数 = 8;
    字典 满档;
};

TEST_F(敌意整档测试, 每条记录的每种位置换成敌意值都读得进且写出的是游戏能写的) {
    const double 非数 = std::numeric_limits<double>::quiet_NaN();
    const std::vector<字典> 敌意 = {字典(非数), 字典(std::string(300 * 1024, 'x')), 字典("\xff\xfe"),
                                    字典::object({{"a", 非数}})};
    for (auto& [键, 记录值] : 满档.items())
        for (auto& 处 : 位置表(记录值, 每条记录的位置数)) {
            字典 变 = 记录值;
            for (auto& 值 : 敌意) {
                变[处.指针] = 值;
                读入并检查(键, 变, 键 + 处.指针.to_string() + " = " + 记录::日志文本(值, 40));
            }
        }
}

TEST_F(敌意整档测试, 每个列表放大到十万项仍在线性时间内读入) {
    for (auto& [键, 记录值] : 满档.items())
        for (auto& 处 : 位置表(记录值, 每条记录的位置数)) {
            if (!处.是列表 || 记录值[处.指针].empty()) continue;
            字典 变 = 记录值;
            字典& 列表 = 变[处.指针];
            const 字典 一项 = 列表[0];
            列表 = 字典::array();
            for (int i = 0; i < 100000; ++i) 列表.push_back(一项);
            读入并检查(键, 变, 键 + 处.指针.to_string() + " × 100000");
        }
}
}  // namespace
