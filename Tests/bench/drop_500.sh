#!/usr/bin/env bash
# Drops 500 small clips onto the main window and reports how long the add
# took. Usage: drop_500.sh BUILD_DIR [COUNT]
set -euo pipefail
build=$(cd "$1" && pwd); count=${2:-500}
cmake --build "$build" --target bench_dropFiles >/dev/null
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/Config" "$work/clips"
ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=160x120:rate=25:duration=2 -f lavfi -i sine=duration=2 \
  -shortest -c:v libx264 -c:a aac "$work/seed.mp4"
for i in $(seq 1 "$count"); do cp "$work/seed.mp4" "$work/clips/clip$i.mp4"; done
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} MOVARIN_APP_FOLDER="$work/app" \
  "$build/bench/bench_dropFiles" "$work"/clips/*.mp4
