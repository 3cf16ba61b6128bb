// A fresh world for the achievement service: records every unlock it announces, and can put a
// local Steam client in place before the bridge initialises.
#pragma once

#include <string>
#include <vector>

#include "codex/achievements.h"
#include "core/steam.h"
#include "core/steam_client.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

class 成就测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        记录解锁();
    }

    // Again after the services were rebuilt.
    void 记录解锁() {
        _c = L成就.成就解锁.连接到([this](const std::string& id, const std::string&) { 解锁.push_back(id); });
    }

    // The local backend, initialised; mirroring as given.
    本地Steam客户端* 启用本地Steam(bool 镜像) {
        auto c = std::make_unique<本地Steam客户端>();
        auto* p = c.get();
        Lsteam.客户端 = std::move(c);
        场景树.推进(0.016);
        L成就.Steam镜像启用 = 镜像;
        return p;
    }

    std::vector<std::string> 解锁;

  private:
    连接 _c;
};
