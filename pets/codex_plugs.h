// The appearance and artifact services' plugs into the codex: the codex fills them from its own
// start-up; an empty plug means the codex is absent and the report is skipped.
#pragma once

#include <functional>
#include <string>

class L换装法宝图鉴类 {
  public:
    std::function<void(const std::string& 形象名称, int 星级)> 更新幻化星级;
    std::function<void(const std::string& 法宝名, int 等级)> 更新法宝等级;

    void 启动() {}

    void 报告幻化星级(const std::string& 形象名称, int 星级) const {
        if (更新幻化星级) 更新幻化星级(形象名称, 星级);
    }
    void 报告法宝等级(const std::string& 法宝名, int 等级) const {
        if (更新法宝等级) 更新法宝等级(法宝名, 等级);
    }
};

extern L换装法宝图鉴类 L换装法宝图鉴;
