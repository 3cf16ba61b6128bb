// The save repair tool's Qt screen; see save_repair_view.h.
#include "tools/ui/save_repair_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/qt/links.h"
#include "tools/save_repair.h"

// Builds the repair screen around a 存档修复工具 held by reference, so the tool must outlive the view. A
// click runs the tool's handler; the tool answers through 日志追加 and 请求确认, and the reply from 询问
// goes back as 确认() or 取消(). After each button's action the backup list is read again.
存档修复工具视图::存档修复工具视图(存档修复工具& 工具, QWidget* 父控件) : QWidget(父控件), _工具(工具) {
    setWindowTitle("存档修复工具");
    resize(720, 560);
    auto* 布局 = new QVBoxLayout(this);
    _日志框 = new QPlainTextEdit(this);
    _日志框->setReadOnly(true);
    QString 已有 = QString::fromStdString(工具.日志文本);  // what the start report wrote
    // Left in, the last newline would put a blank line before the next appended one.
    if (已有.endsWith('\n')) 已有.chop(1);
    _日志框->setPlainText(已有);
    布局->addWidget(_日志框, 1);

    auto* 行一 = new QHBoxLayout;
    const std::pair<const char*, std::function<void()>> 动作[] = {
        {"删除主存档", [this] { _工具._on_删除主存档_pressed(); }},
        {"删除所有备份", [this] { _工具._on_删除所有备份_pressed(); }},
        {"全部重置", [this] { _工具._on_全部重置_pressed(); }},
        {"打开文件夹", [this] { _工具._on_打开文件夹_pressed(); }},
    };
    for (const auto& [名称, 做] : 动作) {
        auto* b = new QPushButton(QString::fromUtf8(名称), this);
        // The name by which 按钮() finds the button.
        b->setObjectName(QString::fromUtf8(名称));
        _接上(b, 做);
        行一->addWidget(b);
    }
    布局->addLayout(行一);

    auto* 行二 = new QHBoxLayout;
    行二->addWidget(new QLabel("备份:", this));
    _备份选择 = new QComboBox(this);
    行二->addWidget(_备份选择, 1);
    auto* 恢复 = new QPushButton("从备份恢复", this);
    恢复->setObjectName("从备份恢复");
    _接上(恢复, [this] {
        // An empty list has index -1; nothing is passed to the tool then.
        if (_备份选择->currentIndex() >= 0)
            _工具._on_从备份恢复_pressed(_备份选择->currentText().toStdString());
    });
    行二->addWidget(恢复);
    布局->addLayout(行二);

    // Looked up at each question, so replacing it after construction takes effect.
    询问 = [this](const QString& 问题) {
        return QMessageBox::question(this, "请确认", 问题) == QMessageBox::Yes;
    };
    _工具.文件夹打开器 = [](const std::filesystem::path& p) { return 打开文件夹(p); };
    _连接 += _工具.日志追加.连接到([this](const std::string& 行) {
        _日志框->appendPlainText(QString::fromStdString(行));
        // One turn of the event loop later, when the new line has been laid out.
        QTimer::singleShot(0, _日志框, [this] {
            _日志框->verticalScrollBar()->setValue(_日志框->verticalScrollBar()->maximum());
        });
    });
    _连接 += _工具.请求确认.连接到([this](const std::string& 问题) {
        if (询问(QString::fromStdString(问题)))
            _工具.确认();
        else
            _工具.取消();
    });
    _刷新备份列表();
}

QPushButton* 存档修复工具视图::按钮(const QString& 名称) const {
    return findChild<QPushButton*>(名称);
}

void 存档修复工具视图::_接上(QPushButton* 按钮, std::function<void()> 动作) {
    // The action runs first, so the list shows what it deleted.
    connect(按钮, &QPushButton::clicked, this, [this, 动作] {
        动作();
        _刷新备份列表();
    });
}

void 存档修复工具视图::_刷新备份列表() {
    // Refilling also moves the selection back to the first, newest entry.
    _备份选择->clear();
    for (const auto& 名 : _工具.备份文件名列表()) _备份选择->addItem(QString::fromStdString(名));
}
