// quorvel-content-gen: draws the game's pictures into a data folder, synthesises its music as WAV
// files and streams the title video's frames as raw RGB for the encoder. See generate.sh.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <string>

#include "artifact_pictures.h"
#include "creature_pictures.h"
#include "interface_pictures.h"
#include "item_pictures.h"
#include "paint_kit.h"
#include "pet_pictures.h"
#include "portrait_pictures.h"
#include "scenery.h"
#include "sound_synth.h"
#include "town_pictures.h"

namespace {
int 用法() {
    std::fprintf(stderr,
                 "usage: quorvel-content-gen pictures DATA_DIR\n"
                 "       quorvel-content-gen music OUT_DIR\n"
                 "       quorvel-content-gen video WIDTH HEIGHT FRAMES   (raw RGB24 frames on stdout)\n");
    return 2;
}

// One turn of the clouds over the frames: frame FRAMES would equal frame 0, so the video loops.
int 输出视频帧(int 宽, int 高, int 帧数) {
    QImage 图(宽, 高, QImage::Format_RGB888);
    for (int i = 0; i < 帧数; ++i) {
        图.fill(Qt::black);
        QPainter p(&图);
        画山水(p, QRectF(0, 0, 宽, 高), 界面图::标题山水(), static_cast<double>(i) / 帧数);
        p.end();
        for (int y = 0; y < 高; ++y)
            std::fwrite(图.constScanLine(y), 1, static_cast<std::size_t>(宽) * 3, stdout);
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 用法();
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed, and the same pictures everywhere
    QGuiApplication app(argc, argv);
    const std::string 命令 = argv[1];
    if (命令 == "pictures") {
        画具::数据目录() = argv[2];
        物品图::全部绘制();
        生灵图::全部绘制();
        界面图::全部绘制();
        城镇图::全部绘制();
        灵宠图::全部绘制();
        法宝图::全部绘制();
        形象图::全部绘制();
        std::fprintf(stderr, "%d pictures written\n", 画具::已保存数量());
        return 0;
    }
    if (命令 == "music") {
        音乐::全部合成(argv[2]);
        return 0;
    }
    if (命令 == "video" && argc == 5)
        return 输出视频帧(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    return 用法();
}
