#!/usr/bin/env bash
# Seeds for fuzz_encoder: a six-second clip in each container the source list
# takes, small enough that the fuzzer mutates them quickly, and long enough
# for every run the target makes of them, the cut of 1 s to 4 s included.
# Beside them, sources that are not what they seem: an aspect only the
# container gives, one picture with six seconds of sound, a raw H.264 stream
# without timestamps, and a slideshow without sound.
# Each clip comes four times, with 0 to 3 bytes of padding after its end, so
# that its size picks each of the target's four runs. Made with the FFmpeg
# command-line tool into the folder given (MPEG-1 and -2 take no fewer than
# 24 frames a second).
#   Tests/Fuzz/fuzz_encoder_seeds.sh OUTPUT_FOLDER
set -euo pipefail
out=$1
mkdir -p "$out"
picture=(-f lavfi -i testsrc=size=64x48:rate=10:duration=6)
sound=(-f lavfi -i sine=frequency=440:sample_rate=22050:duration=6)
seed() { # seed NAME FORMAT FFMPEG-ARGS...
  local name=$1 format=$2; shift 2
  ffmpeg -y -v error -nostdin "$@" -f "$format" "$out/$name"
  # Padding: the run follows the size, four runs apart.
  local size pad
  size=$(stat -c %s "$out/$name")
  for pad in 1 2 3; do
    { cat "$out/$name"; head -c "$pad" /dev/zero; } >"$out/$name.$(( (size + pad) % 4 ))"
  done
  mv "$out/$name" "$out/$name.$(( size % 4 ))"
}
clip() { # clip NAME FORMAT CODEC-ARGS...
  local name=$1 format=$2; shift 2
  seed "$name" "$format" "${picture[@]}" "${sound[@]}" -shortest "$@"
}
clip seed.mp4 mp4 -c:v libx264 -c:a aac -b:a 16k
clip seed.3gp 3gp -c:v mpeg4 -c:a aac -b:a 16k
clip seed.mov mov -c:v mpeg4 -c:a aac -b:a 16k
clip seed.mpg mpeg -r 25 -c:v mpeg1video -c:a mp2 -b:a 32k
clip seed.mpeg vob -r 25 -c:v mpeg2video -c:a ac3 -b:a 32k
clip seed.avi avi -c:v mpeg4 -c:a mp2 -b:a 32k
clip seed.wmv asf -c:v wmv2 -c:a wmav2 -b:a 24k
clip seed.flv flv -c:v flv -c:a mp3 -ar 22050 -b:a 16k
clip seed.swf swf -c:v flv -c:a mp3 -ar 22050 -b:a 16k
clip seed.rm rm -c:v rv20 -c:a ac3 -b:a 32k
clip seed.mkv matroska -c:v libx264 -c:a aac -b:a 16k
# 16:9 said by the Matroska display size alone, over square-pixel H.264.
square=$(mktemp --suffix=.mp4)
trap 'rm -f "$square"' EXIT
ffmpeg -y -v error -nostdin "${picture[@]}" "${sound[@]}" -shortest -c:v libx264 -c:a aac -b:a 16k "$square"
seed seed-aspect.mkv matroska -i "$square" -c copy -aspect 16:9
seed seed-cover.mp4 mp4 -f lavfi -i testsrc=size=64x48:rate=1:duration=1 "${sound[@]}" -c:v libx264 -c:a aac -b:a 16k
seed seed.h264 h264 "${picture[@]}" -c:v libx264
seed seed-slides.mp4 mp4 -f lavfi -i testsrc=size=64x48:rate=1:duration=3 -vf setpts=PTS*2 -fps_mode vfr \
  -c:v libx264 -bf 2
