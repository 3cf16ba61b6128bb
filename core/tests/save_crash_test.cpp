// A process that saves in a loop is killed at random moments: the save on disk must always load,
// holding either the previous or the next content, never a mixture or damage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/save.h"
#include "core/tests/save_fixture.h"
#include "engine/format.h"
#include "engine/random.h"

namespace {
// Large enough that a kill often lands in the middle of a write.
字典 负载(std::int64_t 轮次) {
    数组 物品 = 空数组();
    for (int i = 0; i < 400; ++i)
        物品.push_back({{"唯一ID", 格式("%d_%d", 轮次, i)}, {"数量", 轮次 * 1000 + i}, {"品质", 0.5 * i}});
    return {{"轮次", 轮次}, {"物品列表", 物品}};
}

// The whole record must belong to one round, the same round as the counter beside it.
std::int64_t 检查一致(const 字典& 数据) {
    const std::int64_t 轮次 = 记录::取整数(数据, "抽奖次数", -1);
    EXPECT_EQ(数据["背包数据"], 负载(轮次)) << "round " << 轮次;
    return 轮次;
}
}  // namespace

TEST_F(存档测试, 保存中途被杀死后存档完好) {
    L存档.新建游戏();
    std::int64_t 轮次 = 0;
    员.记录["背包数据"] = 负载(0);
    const auto 开始 = std::chrono::steady_clock::now();
    ASSERT_TRUE(L存档.保存游戏());
    // Kills fall anywhere within about two saves, however fast this build saves.
    const auto 一次保存 =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - 开始);

    随机数生成器 随机(2026);
    int 中途 = 0;
    // At least 80 kills; on a slow or busy machine more, until one has landed during a write.
    constexpr int 次数 = 80, 最多次数 = 400;
    for (int 次 = 0; 次 < 次数 || (中途 == 0 && 次 < 最多次数); ++次) {
        const std::int64_t 起点 = 轮次 + 1;
        int 管道[2];
        ASSERT_EQ(::pipe(管道), 0);
        pid_t 子 = fork();
        ASSERT_GE(子, 0);
        if (子 == 0) {
            ::close(管道[0]);
            for (std::int64_t i = 起点;; ++i) {
                L存档.抽奖次数 = i;
                员.记录["背包数据"] = 负载(i);
                if (L存档.保存游戏()) [[maybe_unused]]
                    auto n = ::write(管道[1], "s", 1);
            }
        }
        ::close(管道[1]);
        char 字节 = 0;
        ASSERT_EQ(::read(管道[0], &字节, 1), 1);  // the child has written once in this round
        std::this_thread::sleep_for(std::chrono::microseconds(随机.随机整数(0, 2 * 一次保存.count())));
        ::kill(子, SIGKILL);
        int 状态 = 0;
        ::waitpid(子, &状态, 0);
        ::close(管道[0]);
        ASSERT_TRUE(WIFSIGNALED(状态));

        字典 数据 = 读存档(L存档类::存档路径());
        ASSERT_FALSE(数据.empty()) << "after kill " << 次;
        const std::int64_t 新轮次 = 检查一致(数据);
        ASSERT_GE(新轮次, 起点);
        // A kill during a write leaves that write's temporary behind; the next start ignores it.
        if (auto 残留 = 残留临时文件(用户目录路径); !残留.empty()) {
            ++中途;
            for (auto& p : 残留) std::filesystem::remove(p);
        }
        轮次 = 新轮次;
    }
    // The kills really did land during writes.
    EXPECT_GT(中途, 0);
}
