// Draws the title screen and forwards its three buttons.
#include "core/ui/title_screen_view.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMediaPlayer>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/main_scene.h"
#include "core/title_screen.h"
#include "core/ui/backdrop.h"
#include "core/ui/hover_zoom.h"
#include "core/ui/theme.h"
#include "core/ui/video_picture.h"
#include "core/ui/view_connection.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace {
// Builds the title scene's widget tree from back to front: backdrop with an optional video, title,
// buttons, version label, then the fade rectangle and the loading line. Clicks go out to handlers
// on the scene, and the scene answers through its 状态变化 signal, which reruns one lambda that copies
// its state into the widgets. The view holds the scene only by reference, so the scene must
// outlive every click and refresh.
const QSize 全屏(static_cast<int>(游戏场景::宽度), static_cast<int>(游戏场景::高度));

// The still behind everything when the art has no picture: a night-sky gradient and a moon.
void 画夜空(QPainter& p, const QRect& r) {
    const int width = r.width(), height = r.height();
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(18, 22, 48));
    g.setColorAt(0.6, QColor(58, 38, 70));
    g.setColorAt(1, QColor(120, 70, 50));
    p.fillRect(r, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 180, 40));
    // Centred at three quarters of the width and a quarter of the height, with radii of 90, so 180
    // pixels across; the alpha of 40 out of 255 lets the gradient show through.
    p.drawEllipse(QPoint(width * 3 / 4, height / 4), 90, 90);
}

// Gives null when the file is missing, which leaves the backdrop's still in view. Otherwise the
// new widget belongs to 背景 as its Qt parent, which is why the caller can drop the result.
QWidget* 创建视频(QWidget* 背景) {
    auto 文件 = 路径::数据文件(开始场景::背景视频);
    if (!路径::文件存在(文件)) {
        日志::警告(
            格式("[开始场景] ⚠️ 背景视频不存在，使用静态背景: %s", 开始场景::背景视频));
        return nullptr;
    }
    auto* 视频 = new 视频画面(背景);
    视频->setObjectName("视频播放");
    视频->setGeometry(背景->rect());
    auto* 播放器 = 视频->播放器();
    播放器->setLoops(QMediaPlayer::Infinite);
    // Connected before the source is set, so that an error raised while loading is heard too. The
    // video covers the whole backdrop, and hiding it is enough to uncover the still beneath.
    QObject::connect(
        播放器, &QMediaPlayer::errorOccurred, 视频, [视频](QMediaPlayer::Error, const QString& 说明) {
            日志::警告(格式("[开始场景] ⚠️ 背景视频无法播放，使用静态背景: %s",
                            说明.toStdString()));
            视频->hide();
        });
    播放器->setSource(QUrl::fromLocalFile(QString::fromStdString(路径::转UTF8(文件))));
    播放器->play();
    return 视频;
}

QPushButton* 创建主按钮(QWidget* 父, const QString& 文本, const char* 名称) {
    auto* b = new QPushButton(文本, 父);
    b->setObjectName(名称);
    b->setMinimumSize(260, 58);  // no maximum: the hover zoom grows it past this size
    b->setStyleSheet(主题::主按钮样式());
    添加按钮缩放2(b);
    return b;
}
}  // namespace

QWidget* 创建开始场景视图(开始场景& 场景, QWidget* 父控件) {
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName("开始场景");
    视图->resize(全屏);

    auto* 背景 = new 背景画布(视图, 开始场景::背景图片, 全屏.width(), 画夜空);
    背景->setObjectName("背景");
    背景->setGeometry(视图->rect());
    创建视频(背景);

    auto* 标题 = new QLabel("quorvel", 视图);
    标题->setAlignment(Qt::AlignCenter);
    标题->setGeometry(0, 150, 全屏.width(), 160);
    标题->setStyleSheet(主题::文字样式(主题::颜色::标题, 96, true) + " letter-spacing: 8px;");

    auto* 按钮区 = new QWidget(视图);
    // Three buttons of at least 58 and two gaps of 18 take 210 of the 260 pixels of height; the
    // other 50 are left for the layout's margins.
    按钮区->setGeometry((全屏.width() - 320) / 2, qRound(开始场景::按钮区顶), 320, 260);
    auto* 列 = new QVBoxLayout(按钮区);
    列->setSpacing(18);
    // 处理 is captured by value because the parameter is gone by the time a click arrives. With 视图
    // as the context object, Qt drops the connection when the view is deleted.
    auto 连 = [&](QPushButton* b, void (开始场景::*处理)()) {
        QObject::connect(b, &QPushButton::clicked, 视图, [&场景, 处理] { (场景.*处理)(); });
        列->addWidget(b, 0, Qt::AlignHCenter);
    };
    连(创建主按钮(按钮区, "开始游戏", "开始按钮"), &开始场景::_on_开始按钮_pressed);
    连(创建主按钮(按钮区, "重置存档", "强制重置按钮"), &开始场景::_on_强制重置按钮_pressed);
    连(创建主按钮(按钮区, "退出游戏", "退出按钮"), &开始场景::_on_退出按钮_pressed);

    auto* 版本 = new QLabel(视图);
    版本->setObjectName("版本显示");
    版本->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    版本->setGeometry(全屏.width() - 220, 全屏.height() - 50, 200, 36);
    版本->setStyleSheet(主题::文字样式("rgba(255, 255, 255, 170)", 16));

    // Above every title element, and the mouse goes through both: quit and reset stay usable.
    auto* 遮罩 = new QWidget(视图);
    遮罩->setObjectName("_淡出遮罩");
    遮罩->setGeometry(视图->rect());
    遮罩->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* 提示 = new QLabel(视图);
    提示->setObjectName("_加载提示");
    提示->setGeometry(视图->rect());
    提示->setAlignment(Qt::AlignCenter);
    提示->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Runs long after this function has returned, so the widget pointers are copied in and only
    // the scene is a reference.
    auto 刷新 = [&场景, 版本, 遮罩, 提示] {
        版本->setText(QString::fromStdString(场景.版本文本));
        // Maps an opacity of 0 to 1 onto an alpha of 0 to 255: 0.5 gives 127.5, rounded to 128.
        // The loading line takes the same alpha, so the text appears together with the darkness
        // behind it.
        int a = qRound(场景._淡出遮罩透明度 * 255);
        遮罩->setStyleSheet(QString("background: rgba(0, 0, 0, %1);").arg(a));
        遮罩->setVisible(a > 0);
        提示->setStyleSheet(QString("color: rgba(230, 217, 191, %1); font-size: 20px;").arg(a));
        提示->setText(QString::fromStdString(场景._加载提示文本));
        // The order matters: the rectangle goes to the top first and the loading line then goes
        // above it, otherwise the fade would cover the text.
        遮罩->raise();
        提示->raise();
    };
    // The first run fills the labels, since the signal only reports later changes.
    刷新();
    随对象保持(视图, 场景.状态变化.连接到(刷新));
    return 视图;
}
