// 导出前检查: the read-only check of a build before it is packaged for release. It reads the build's
// configuration (the development option must be off), looks for the GM panel's strings in the game
// program, scans the programs beside it for keywords of developer features (itself excluded),
// prints its report and answers the number of problems, the program's exit status.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class 导出前检查 {
  public:
    struct 检查对象 {
        std::filesystem::path 构建目录;  // holds CMakeCache.txt and app/quorvel
        std::filesystem::path 自身程序;  // the running check, never scanned
    };

    static constexpr const char* 配置文件 = "CMakeCache.txt";
    // The programs examined for the GM panel's strings, relative to the build folder.
    static const std::vector<std::string> 需要检查的文件;
    // Present only when the GM panel is compiled in.
    static const std::vector<std::string> GM标记;
    static const std::vector<std::string> 危险关键词;
    static const std::string 分隔线;

    导出前检查(检查对象 对象, std::ostream& 输出);

    // The whole run; answers 问题总数.
    int 运行();

    int 问题总数 = 0;
    int 警告总数 = 0;

    void _检查环境();
    void _检查危险文件();
    void _检查危险关键词();
    void _生成报告();

  private:
    检查对象 _对象;
    std::ostream& _输出;
    bool _开发构建 = false;

    void _行(const std::string& 文本);
    std::string _显示路径(const std::filesystem::path& p) const;
};
