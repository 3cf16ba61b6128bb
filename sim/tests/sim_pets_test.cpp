// quorvel-sim fights with the pets of the save it is given: a save with two deployed pets against
// the same save with both resting. The save given is never written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "character/attributes.h"
#include "core/save.h"
#include "engine/testing/test_world.h"
#include "pets/pets.h"

namespace fs = std::filesystem;

namespace {
std::string 运行模拟(const fs::path& 数据目录, const fs::path& 存档) {
    const std::string 命令 = "QUORVEL_DATA_DIR='" + 数据目录.string() +
                             "' '" QUORVEL_SIM "' --minutes 20 --save '" + 存档.string() + "' 2>/dev/null";
    std::string 输出;
    FILE* p = popen(命令.c_str(), "r");
    if (!p) return 输出;
    std::array<char, 4096> 块;
    while (auto n = fread(块.data(), 1, 块.size(), p)) 输出.append(块.data(), n);
    pclose(p);
    return 输出.substr(0, 输出.rfind("wall_seconds="));
}

std::int64_t 取数(const std::string& 输出, const std::string& 键) {
    auto i = ("\n" + 输出).find("\n" + 键 + "=");
    return i == std::string::npos ? -1 : std::stoll(输出.substr(i + 键.size() + 1));
}
}  // namespace

using 模拟灵宠测试 = 世界测试;

TEST_F(模拟灵宠测试, 存档中的出战灵宠参战) {
    临时目录 数据;
    const fs::path 源 = QUORVEL_SOURCE_TREE;
    fs::create_directories(数据.路径() / "resources");
    for (const char* 夹 : {"jn", "cw", "cwjn"})
        fs::copy(源 / "resources" / 夹, 数据.路径() / "resources" / 夹, fs::copy_options::recursive);
    fs::copy(源 / "battle/tests/fixtures/gw", 数据.路径() / "resources/gw", fs::copy_options::recursive);

    L属性.重置属性(1);
    for (const char* 类型 : {"月茸", "芽芽"}) {
        字典 p = L灵宠.创建灵宠(类型);
        ASSERT_FALSE(p.empty()) << 类型;
        ASSERT_TRUE(L灵宠.设置出战状态(p["唯一ID"], true));
    }
    ASSERT_TRUE(L存档.保存游戏());
    const fs::path 有宠 = 用户目录->路径() / "with_pets.json";
    fs::copy_file(L存档类::存档路径(), 有宠);
    for (auto id : L灵宠.出战灵宠) L灵宠.设置出战状态(id, false);
    ASSERT_TRUE(L存档.保存游戏());

    const auto 读出 = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string 原样 = 读出(有宠);
    const std::string 带宠 = 运行模拟(数据.路径(), 有宠), 无宠 = 运行模拟(数据.路径(), L存档类::存档路径());
    EXPECT_EQ(读出(有宠), 原样);  // the run fought on a copy: the save given is left as it was
    // The saves differ in the two pets' deployment alone: fighting beside the character, they make
    // the fights last longer (a level-1 character against these enemies loses them all).
    ASSERT_GT(取数(带宠, "encounters"), 0) << 带宠;
    EXPECT_LT(取数(带宠, "encounters"), 取数(无宠, "encounters")) << 带宠 << "\n" << 无宠;
}
