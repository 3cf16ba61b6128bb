// The save repair tool's Qt screen: the log, the five actions' buttons, the backups offered for a
// restore (newest first) and the confirmation dialog. Every rule stays in 存档修复工具.
#pragma once

#include <QWidget>
#include <functional>

#include "engine/signal.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class 存档修复工具;

class 存档修复工具视图 : public QWidget {
  public:
    存档修复工具视图(存档修复工具& 工具, QWidget* 父控件 = nullptr);

    // Asks the question; true to go ahead. A modal dialog unless replaced (tests answer directly).
    std::function<bool(const QString& 问题)> 询问;

    QPlainTextEdit* 日志框() const { return _日志框; }
    QComboBox* 备份选择() const { return _备份选择; }
    QPushButton* 按钮(const QString& 名称) const;

  private:
    存档修复工具& _工具;
    QPlainTextEdit* _日志框;
    QComboBox* _备份选择;
    连接组 _连接;

    void _刷新备份列表();
    void _接上(QPushButton* 按钮, std::function<void()> 动作);
};
