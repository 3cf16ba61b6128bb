// 存档修复工具: the save repair tool's state and actions (a report of the save and its backups,
// deleting the save, the backups or both, opening the user folder, restoring a named backup), all
// through the save service. Every destructive action waits for a confirmation, refuses while a game
// runs on the same user folder and copies the current save aside before deleting or overwriting it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"

class 存档修复工具 : public 节点 {
  public:
    存档修复工具();

    // The log: only ever appended to, one line per message.
    std::string 日志文本;
    信号<std::string> 日志追加;  // each new line, without its line feed

    // A destructive action waits here until the view answers with 确认() or 取消().
    信号<std::string> 请求确认;  // the question to ask
    bool 有待确认() const { return static_cast<bool>(_待执行); }
    const std::string& 确认问题() const { return _确认问题; }
    void 确认();
    void 取消();

    // Opens a folder in the system's file browser; set by the view. False when it could not.
    std::function<bool(const std::filesystem::path&)> 文件夹打开器;

    void _检查存档状态();
    void _on_删除主存档_pressed();
    void _on_删除所有备份_pressed();
    void _on_全部重置_pressed();
    void _on_打开文件夹_pressed();
    void _on_从备份恢复_pressed(const std::string& 备份文件名);

    // File names of the backups the restore offers, newest first.
    std::vector<std::string> 备份文件名列表();

  private:
    enum class 结果 { 完成, 无事可做, 失败 };

    std::string _确认问题;
    std::function<void()> _待执行;

    void _记录(const std::string& 消息);
    void _错误(const std::string& 消息);  // in the log and in the engine's error log
    bool _游戏运行中();                   // logs the refusal when one runs
    void _请求确认(std::string 问题, std::function<void()> 执行);
    bool _留存当前存档();  // copy of the save beside it; true when there is none to keep
    结果 _删除主存档();
    结果 _删除所有备份();
};
