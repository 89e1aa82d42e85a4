#!/usr/bin/env bash
# Benchmark (not a test): encx against the FFmpeg command-line tool on the same
# conversion, output type 0 at "Normal Quality" (160x120, 15 fps, 128 kbit/s
# MPEG-4, AAC 128 kbit/s 44100 Hz stereo), from a 60 s 640x480 H.264 + AAC
# source. The two run alternately, three times each; the best time of each
# counts. Also prints the video bitrate against the asked one, the PSNR of each
# output against the same lossless reference, and the peak memory of encx on a
# 1920x1080 source.
#
#   Tests/bench/encoder.sh [BUILD_DIR] [WORK_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
work=${2:-${TMPDIR:-/tmp}/movarin-encoder-bench}
encx=$build/Movarin/encx
[ -x "$encx" ] || { echo "no encx at $encx (build it first)" >&2; exit 2; }
mkdir -p "$work"
cd "$work"

ff() { ffmpeg -nostdin -y -v error "$@"; }

if [ ! -s source.mp4 ]; then
  echo "making the 60 s 640x480 source..."
  ff -f lavfi -i "testsrc2=size=640x480:rate=30:duration=60" \
     -f lavfi -i "aevalsrc=0.4*sin(2*PI*440*t)+0.2*sin(2*PI*1234*t*(1+0.1*sin(t)))|0.3*sin(2*PI*660*t)+0.1*random(0):s=44100:d=60" \
     -c:v libx264 -preset medium -crf 23 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest source.mp4
fi
if [ ! -s reference.mkv ]; then
  # The source scaled to 160x120 at 15 fps, without loss, each picture being
  # the source picture on screen at its instant.
  ff -i source.mp4 -an -vf "fps=15,scale=160:120" -c:v ffv1 reference.mkv
  # The other half of the source pictures, for outputs that take those.
  ff -i source.mp4 -an -vf "select='mod(n\,2)',scale=160:120" -fps_mode passthrough -c:v ffv1 reference-odd.mkv
fi

encx_cmd=("$encx" -y -i source.mp4 -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3
          -ab 128 -ac 2 -ar 44100 encx.mp4)
ffmpeg_cmd=(ffmpeg -nostdin -y -v error -i source.mp4 -vcodec mpeg4 -acodec aac -b:v 128k -s 160x120 -r 15
            -aspect 4:3 -b:a 128k -ac 2 -ar 44100 ffmpeg.mp4)

calc() { awk "BEGIN { print $1 }"; }
seconds() { # seconds CMD...: wall time of one run
  local start end
  start=$(date +%s.%N)
  "$@" 2>/dev/null >/dev/null
  end=$(date +%s.%N)
  calc "$end - $start"
}
best() { printf '%s\n' "$@" | sort -g | head -1; }

encx_times=() ffmpeg_times=()
for round in 1 2 3; do
  encx_times+=("$(seconds "${encx_cmd[@]}")")
  ffmpeg_times+=("$(seconds "${ffmpeg_cmd[@]}")")
done
t_encx=$(best "${encx_times[@]}")
t_ffmpeg=$(best "${ffmpeg_times[@]}")

psnr() { # psnr OUTPUT REFERENCE SKIP: average PSNR, pictures paired by order
  ffmpeg -nostdin -v info -i "$1" -i "$2" -lavfi \
    "[0:v]trim=start_frame=$3,setpts=N/(15*TB)[a];[1:v]setpts=N/(15*TB)[b];[a][b]psnr" -f null - 2>&1 |
    sed -n 's/.*PSNR.*average:\([0-9.inf]*\).*/\1/p'
}
best_psnr() { # the PSNR at the best pairing: both halves of the source pictures, up to 3 pictures late
  local values=()
  for ref in reference.mkv reference-odd.mkv; do
    for skip in 0 1 2 3; do values+=("$(psnr "$1" "$ref" "$skip")"); done
  done
  printf '%s\n' "${values[@]}" | sort -g | tail -1
}
video_kbps() {
  ffprobe -v error -select_streams v -show_entries stream=bit_rate -of csv=p=0 "$1" | awk '{printf "%.1f", $1/1000}'
}

printf 'encx   best of 3: %6.3f s  (runs: %s)\n' "$t_encx" "${encx_times[*]}"
printf 'ffmpeg best of 3: %6.3f s  (runs: %s)\n' "$t_ffmpeg" "${ffmpeg_times[*]}"
printf 'ratio encx/ffmpeg: %.3f\n' "$(calc "$t_encx / $t_ffmpeg")"
for tool in encx ffmpeg; do
  kbps=$(video_kbps $tool.mp4)
  printf '%-6s video bitrate %s kbit/s (asked 128, %+.1f%%)  PSNR %s dB (best pairing %s dB)\n' "$tool" "$kbps" \
    "$(calc "($kbps - 128) * 100 / 128")" "$(psnr $tool.mp4 reference.mkv 0)" "$(best_psnr $tool.mp4)"
done

# Peak memory on a 1920x1080 source.
if [ ! -s source-1080p.mp4 ]; then
  ff -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=10" -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=10" \
     -c:v libx264 -preset veryfast -crf 23 -pix_fmt yuv420p -c:a aac -shortest source-1080p.mp4
fi
/usr/bin/time -f '%M' -o rss.txt "$encx" -y -i source-1080p.mp4 -vcodec mpeg4 -acodec aac -b 512 -s 704x576 -r 15 \
  -aspect 16:9 -ab 128 -ac 2 -ar 44100 encx-1080p.mp4 2>/dev/null
printf 'encx peak memory on 1920x1080: %d MB\n' "$(( $(tail -1 rss.txt) / 1024 ))"
