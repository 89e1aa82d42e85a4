#!/usr/bin/env bash
# Not a test: the table of what "-fit" makes of different sources, for H.264
# and MPEG-4: the size asked, the bytes written and their share of the size,
# and the encoder's own note (a picture made slower or smaller, a level's
# bitrate that leaves the file smaller).
#
#   Tests/bench/fit_table.sh [BUILD_DIR] [WORK_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
work=${2:-${TMPDIR:-/tmp}/movarin-fit-table}
encx=$(cd "$build" && pwd)/Movarin/encx
[ -x "$encx" ] || { echo "no encx at $encx (build it first)" >&2; exit 2; }
mkdir -p "$work"
cd "$work"

ff() { ffmpeg -nostdin -y -v error "$@"; }

# make NAME SECONDS SIZE PICTURE SOUND: a source whose picture is the lavfi
# PICTURE filter after the test pattern and whose sound is the lavfi SOUND
# (none for "-").
make() {
  [ -s "$1.mp4" ] && return
  local sound=()
  [ "$5" = - ] || sound=(-f lavfi -i "$5" -c:a aac -b:a 160k -shortest)
  ff -f lavfi -i "testsrc2=size=$3:rate=30:duration=$2$4" "${sound[@]}" -c:v libx264 -preset veryfast -crf 20 \
     -pix_fmt yuv420p "$1.mp4"
}
speech="highpass=f=200,lowpass=f=3500,volume='0.2+0.8*gt(sin(2*PI*t*2),0)':eval=frame"
make grain 30 640x480 ",noise=alls=20:allf=t+u" "anoisesrc=c=pink:a=0.5:d=30,$speech"
make tone 30 640x480 "" "sine=f=440:d=30"
make speech 30 640x480 "" "anoisesrc=c=pink:a=0.5:d=30,$speech"
make silent 30 640x480 ",noise=alls=20:allf=t+u" -
make ten-minutes 600 320x240 ",noise=alls=10:allf=t" "anoisesrc=c=pink:a=0.5:d=600,$speech"
# One picture over a minute of sound.
[ -s still.mp4 ] || ff -f lavfi -i "testsrc2=size=640x480:rate=30:duration=0.04" \
  -f lavfi -i "anoisesrc=c=pink:a=0.5:d=60,$speech" -c:v libx264 -preset veryfast -crf 20 -pix_fmt yuv420p \
  -c:a aac -b:a 160k still.mp4

h264=(-vcodec h264 -acodec aac -b 5000 -s 1280x720 -ab 128 -ac 2 -ar 48000)
mpeg4=(-vcodec mpeg4 -acodec aac -b 2000 -s 640x480 -aspect 4:3 -ab 64 -ac 1 -ar 44100)

printf '%-14s %-6s %7s %10s %7s  %s\n' source type asked bytes share "note"
row() { # row LABEL SOURCE TYPE MB EXTRA...
  local label=$1 source=$2 type=$3 mb=$4 args out err bytes
  shift 4
  if [ "$type" = h264 ]; then args=("${h264[@]}"); else args=("${mpeg4[@]}"); fi
  out="$label-$type-$mb.mp4"
  err=$("$encx" -y -i "$source.mp4" "$@" "${args[@]}" -fit "$mb" "$out" 2>&1 | tr '\r' '\n' |
        grep -v -e '^frame=' -e '^size=' | grep -v '^fit: the output came' | paste -sd ';' - || true)
  bytes=$(stat -c %s "$out" 2>/dev/null || echo 0)
  printf '%-14s %-6s %5s MB %10d %6.1f%%  %s\n' "$label" "$type" "$mb" "$bytes" \
    "$(awk "BEGIN { print $bytes * 100 / ($mb * 1000000) }")" "$err"
}
for type in h264 mpeg4; do
  for mb in 2 8; do
    row grain grain "$type" "$mb"
    row "pure tone" tone "$type" "$mb"
    row speech speech "$type" "$mb"
    row "no sound" silent "$type" "$mb"
    row "10 s cut" grain "$type" "$mb" -ss 00:00:05 -t 10
  done
  for mb in 8 25; do row "10 minutes" ten-minutes "$type" "$mb"; done
  row "one still" still "$type" 2
done
