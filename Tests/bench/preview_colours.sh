#!/usr/bin/env bash
# Measures whether the preview shows an HDR clip as the output does: makes an
# HLG clip (10-bit HEVC, BT.2020) of a test picture, photographs its first
# frame in the preview (bench_previewPicture, our player and OpenGL view under
# Xvfb), converts it with encx to H.264 and decodes the output's first frame,
# then compares the two pictures' mean brightness and saturation (YAVG and
# SATAVG of the FFmpeg command-line tool's signalstats, both pictures read the
# same way). Fails when either differs by more than 10 %. With MOVARIN_SDR=1
# the clip is SDR BT.709 instead, to check that SDR previews are unchanged.
#
#   Tests/bench/preview_colours.sh [BUILD_DIR]     (default: build)
#
# Needs xvfb, ffmpeg and a build of encx and bench_previewPicture. Not a unit
# test: libmpv draws through OpenGL, which the suite's offscreen platform
# does not give it, and under Xvfb the picture comes from a software renderer
# whose start-up time varies with the machine's load.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
encx=$build/Movarin/encx
picture=$build/bench/bench_previewPicture
for tool in "$encx" "$picture"; do
  [ -x "$tool" ] || { echo "no $tool (build encx and bench_previewPicture first)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# MOVARIN_KEEP=DIR keeps the two pictures there, to look at.
cd "$work"

quiet=(-hide_banner -loglevel error -y)
ffmpeg "${quiet[@]}" -f lavfi -i testsrc2=s=640x360:r=25:d=1 -pix_fmt yuv420p -c:v ffv1 \
  -color_primaries bt709 -color_trc bt709 -colorspace bt709 original.mkv
if [ "${MOVARIN_SDR:-0}" = 1 ]; then
  ffmpeg "${quiet[@]}" -i original.mkv -c:v libx264 -crf 12 -pix_fmt yuv420p \
    -color_primaries bt709 -color_trc bt709 -colorspace bt709 clip.mp4
else
  # The SDR picture as a phone stores it: its white at HDR reference white.
  ffmpeg "${quiet[@]}" -i original.mkv \
    -vf zscale=pin=709:tin=709:min=709:p=2020:t=arib-std-b67:m=2020_ncl:npl=203,format=yuv420p10le \
    -c:v libx265 -crf 12 -x265-params log-level=error \
    -color_primaries bt2020 -color_trc arib-std-b67 -colorspace bt2020nc clip.mp4
fi

xvfb-run -a -s "-screen 0 1280x720x24" env QT_QPA_PLATFORM=xcb "$picture" clip.mp4 preview.png 640 360
"$encx" -y -i clip.mp4 -vcodec h264 -acodec aac -b 3000 output.mp4 > encx.log 2>&1 ||
  { cat encx.log >&2; exit 1; }
ffmpeg "${quiet[@]}" -i output.mp4 -frames:v 1 output.png

stats() { # stats PICTURE: "YAVG SATAVG" of the picture
  ffmpeg -hide_banner -nostats -i "$1" -vf signalstats,metadata=mode=print -f null - 2>&1 |
    awk -F= '/lavfi.signalstats.YAVG/ {y=$2} /lavfi.signalstats.SATAVG/ {s=$2} END {print y, s}'
}
[ -n "${MOVARIN_KEEP:-}" ] && cp preview.png output.png "$MOVARIN_KEEP"/
read -r py ps < <(stats preview.png)
read -r oy os < <(stats output.png)
awk -v py="$py" -v ps="$ps" -v oy="$oy" -v os="$os" 'BEGIN {
  dy = (py - oy) / oy * 100; ds = (ps - os) / os * 100
  printf "          YAVG    SATAVG\npreview  %7.2f %7.2f\noutput   %7.2f %7.2f\ndiffer   %+6.1f%% %+6.1f%%\n", py, ps, oy, os, dy, ds
  exit (dy > 10 || dy < -10 || ds > 10 || ds < -10) ? 1 : 0
}'
