#!/usr/bin/env bash
# Regenerates the game's content from the repository root: the templates (write_data.py), every
# picture, the music and the title video. The outputs are committed; running it again gives the
# same files. Needs python3, lame and ffmpeg besides the build's own packages.
#   tools/content_gen/generate.sh [build-dir]      (default build/debug)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/debug}
cd "$root"

cmake --build "$build" --target quorvel-content-gen
gen="$build/tools/content_gen/quorvel-content-gen"

python3 tools/content_gen/write_data.py .
"$gen" pictures .

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gen" music "$work"
for name in bgm2 bgm click; do
    lame --silent -m m -b 48 "$work/$name.wav" "music/$name.mp3"
done

# The title video: one turn of the drifting clouds, 24 s at 24 frames a second, H.264 in MP4, which
# GStreamer's qtdemux and avdec_h264 (set-up's plugins) play.
width=1280 height=720 frames=576
"$gen" video $width $height $frames |
    ffmpeg -loglevel error -y -f rawvideo -pix_fmt rgb24 -s ${width}x${height} -r 24 -i - \
        -c:v libx264 -preset slow -crf 27 -pix_fmt yuv420p -g 48 -threads 1 \
        -fflags +bitexact -flags:v +bitexact -map_metadata -1 -movflags +faststart \
        "resources/ui/开始背景.mp4"

du -sh config resources music
