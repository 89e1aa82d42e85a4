#!/usr/bin/env bash
# Benchmark (not a test): encx against the FFmpeg command-line tool doing the
# same conversion, in the same run, in alternating pairs (encx, tool, encx,
# tool ...). Each pair gives one ratio of wall times; the median ratio counts,
# so a burst of load on a shared machine moves one pair, not the figure.
#
#   640x480  a 60 s 640x480 H.264 + AAC source to output type 0 at "Normal
#            Quality" (160x120, 15 fps, 128 kbit/s MPEG-4, AAC 128 kbit/s 44100 Hz
#            stereo)
#   1080p    a 60 s 1920x1080 30 fps H.264 + AAC source, converted with the
#            command lines the application builds for a whole-file row:
#     mp4    output type 0 at "Normal Quality" (as above, with the default volume
#            200, which goes through the limiter)
#     amr    output type 2 at 176x144: H.263 at the source's 30 fps, AMR-NB
#            12.2 kbit/s 8000 Hz mono
#     h264   output type 6 at "Normal Quality" (H.264 in a 1280x720 box at
#            2500 kbit/s, AAC 160 kbit/s 48000 Hz stereo, volume unchanged),
#            against HandBrakeCLI -Z "Fast 720p30" -b 2500 --crop 0:0:0:0 (its
#            automatic crop would otherwise cut the test picture's edges off, and
#            the PSNR of both is against a lossless bicubic scaling of the whole
#            source to 1280x720)
#   hdr      a 30 s 1920x1080 30 fps 10-bit HLG HEVC (BT.2020) + AAC source to
#            output type 6 at "Normal Quality" (tone mapped to SDR BT.709),
#            against encx converting the same picture stored as 10-bit SDR HEVC
#            (BT.709), which decodes alike: the cost of the colour conversion
#   fit      a grainy 30 s 640x480 4:3 source to H.264 (1280x720 box, 5000 kbit/s
#            asked) fitted in 8 MB, against the same conversion without a fit at
#            the video bitrate the fit landed on: what the two passes cost (the
#            goal is at most 1.7 times)
#   loudness a 60 s 1280x720 H.264 source to H.264 at "Normal Quality" with
#            -loudness -16, against the same conversion without it: what
#            measuring the sound first costs (the goal is at most 10 % more)
#
# Also prints, per case, the CPU seconds and peak memory (max RSS) of both, the
# video bitrate against the asked one and the PSNR of each output's picture
# area against lossless one-step scalings of the source, so that a speed-up is
# not bought with quality. The machine's load average is printed before and
# after.
#
#   Tests/bench/encoder.sh [BUILD_DIR] [WORK_DIR]
#   PAIRS=9 PAIRS_1080P=5 PAIRS_OWN=3 CASES="640x480 mp4 amr h264 hdr fit loudness"
#   (the defaults) choose how many pairs and which cases run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
work=${2:-${TMPDIR:-/tmp}/movarin-encoder-bench}
encx=$(cd "$build" && pwd)/Movarin/encx
pairs=${PAIRS:-9}
pairs_1080p=${PAIRS_1080P:-5}
pairs_own=${PAIRS_OWN:-3}
cases=${CASES:-640x480 mp4 amr h264 hdr fit loudness}
[ -x "$encx" ] || { echo "no encx at $encx (build it first)" >&2; exit 2; }
command -v ffmpeg >/dev/null || { echo "no ffmpeg on PATH" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time (Debian package time)" >&2; exit 2; }
mkdir -p "$work"
cd "$work"

ff() { ffmpeg -nostdin -y -v error "$@"; }
calc() { awk "BEGIN { print $1 }"; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# The sound both sources carry: two tones and a sweep on the left, a tone
# with noise on the right.
tones="0.4*sin(2*PI*440*t)+0.2*sin(2*PI*1234*t*(1+0.1*sin(t)))|0.3*sin(2*PI*660*t)+0.1*random(0)"
if [[ " $cases " == *" 640x480 "* ]] && [ ! -s source.mp4 ]; then
  echo "making the 60 s 640x480 source..."
  ff -f lavfi -i "testsrc2=size=640x480:rate=30:duration=60" -f lavfi -i "aevalsrc=$tones:s=44100:d=60" \
     -c:v libx264 -preset medium -crf 23 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest source.mp4
fi
if [[ " $cases " == *" mp4 "* || " $cases " == *" amr "* || " $cases " == *" h264 "* ]] &&
   [ ! -s source-1080p-60s.mp4 ]; then
  echo "making the 60 s 1920x1080 source (a few minutes, once)..."
  ff -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=60" -f lavfi -i "aevalsrc=$tones:s=48000:d=60" \
     -c:v libx264 -preset medium -crf 23 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest source-1080p-60s.mp4
fi

# references BASE SOURCE SELECT SIZE: the source's pictures picked by SELECT
# and scaled to SIZE in one step, without loss: the picture area each output
# should show. Two of them, BASE-bicubic.mkv (the scaler's default) and
# BASE-lanczos.mkv (a sharper one), so that no one scaler is the yardstick.
references() {
  local flags
  for flags in bicubic lanczos; do
    [ -s "$1-$flags.mkv" ] ||
      ff -i "$2" -an -vf "$3,scale=$4:flags=$flags" -fps_mode passthrough -c:v ffv1 "$1-$flags.mkv"
  done
}

# psnr OUTPUT REFERENCE CROP RATE SKIP: average PSNR of the output's picture
# area (CROP) against the reference, pictures paired by order from SKIP on: the
# output's first SKIP pictures are left out, or with a negative SKIP the
# reference's first -SKIP.
psnr() {
  local late=0 early=0
  if (( $5 >= 0 )); then late=$5; else early=$(( -$5 )); fi
  ffmpeg -nostdin -v info -i "$1" -i "$2" -lavfi \
    "[0:v]$3,trim=start_frame=$late,setpts=N/($4*TB)[a];[1:v]trim=start_frame=$early,setpts=N/($4*TB)[b];[a][b]psnr${6:+=stats_file=$6}" \
    -f null - 2>&1 | sed -n 's/.*PSNR.*average:\([0-9.inf]*\).*/\1/p'
}
# nearest_psnr OUTPUT REFERENCE CROP RATE: each output picture against the
# nearest of the reference's pictures at its own slot and the slots either
# side, and how many pictures sit one slot off. A tool that drops and repeats
# pictures as it retimes them is judged by its compression here, and by its
# timing in the plain pairing.
nearest_psnr() {
  local skip
  for skip in 0 -1 1; do psnr "$@" "$skip" "nearest$skip.stats" > /dev/null; done
  awk 'FNR == 1 { f++ }
       { split($1, n, ":"); split($2, m, ":"); j = (f == 3) ? n[2] + 1 : n[2]
         if (f == 1 || (j in best && m[2] < best[j])) { best[j] = m[2]; from[j] = f } }
       END { for (j in best) { sum += best[j]; count++; if (from[j] != 1) off++ }
             printf "%.2f dB (%d of %d pictures one slot off)", 10 * log(255 * 255 / (sum / count)) / log(10), off, count }' \
    nearest0.stats nearest-1.stats nearest1.stats
}
# best_psnr OUTPUT CROP RATE REFERENCE...: the best pairing, for outputs that
# take other source pictures or are late or early by up to 3 pictures (a tool
# that drops the first picture and retimes the rest shows each one early).
best_psnr() {
  local output=$1 crop=$2 rate=$3 values=() ref skip
  shift 3
  for ref in "$@"; do
    for skip in -3 -2 -1 0 1 2 3; do values+=("$(psnr "$output" "$ref" "$crop" "$rate" "$skip")"); done
  done
  printf '%s\n' "${values[@]}" | sort -g | tail -1
}
kbps() { # kbps FILE v|a
  ffprobe -v error -select_streams "$2" -show_entries stream=bit_rate -of csv=p=0 "$1" | awk '{ printf "%.1f", $1 / 1000 }'
}

# timed FILE CMD...: runs CMD with its wall and CPU seconds and peak memory
# written to FILE; fails when CMD does.
timed() {
  /usr/bin/time -f '%e %U %S %M' -o "$1" "${@:2}" >/dev/null 2>&1
}

# run_pairs NAME PAIRS ENCX_ARGS... -- FFMPEG_ARGS...: alternating runs, then
# (FFMPEG_ARGS may instead be "@PROGRAM ARGS...": another peer program), then
# the median of the pair ratios and each side's median wall and CPU seconds and
# largest peak memory. A pair in which a run fails (on a shared machine
# something else may end it) is reported and run again.
run_pairs() {
  local name=$1 n=$2 encx_args=() ffmpeg_args=() ratios=() ew=() fw=() ec=() fc=() em=() fm=() failures=0 w u s m
  local peer=ffmpeg peer_command
  shift 2
  while [ "$1" != -- ]; do encx_args+=("$1"); shift; done
  shift
  ffmpeg_args=("$@")
  peer_command=(ffmpeg -nostdin -y -v error "${ffmpeg_args[@]}")
  if [[ ${ffmpeg_args[0]} == @* ]]; then
    peer=${ffmpeg_args[0]#@}
    peer_command=("$peer" "${ffmpeg_args[@]:1}")
  fi
  while [ ${#ratios[@]} -lt "$n" ]; do
    : >encx.time
    : >ffmpeg.time
    if ! timed encx.time "$encx" "${encx_args[@]}" ||
       ! timed ffmpeg.time "${peer_command[@]}"; then
      echo "  a run failed ($(head -1 encx.time) / $(head -1 ffmpeg.time)); the pair runs again" >&2
      ((++failures < 3)) || { echo "$name: too many failed runs" >&2; exit 1; }
      continue
    fi
    read -r w u s m < <(tail -1 encx.time); ew+=("$w") ec+=("$(calc "$u + $s")") em+=("$m")
    read -r w u s m < <(tail -1 ffmpeg.time); fw+=("$w") fc+=("$(calc "$u + $s")") fm+=("$m")
    ratios+=("$(calc "${ew[-1]} / $w")")
  done
  printf '%s: encx/%s wall %.3f (median of %d alternating pairs; pair ratios %s)\n' "$name" "$peer" \
    "$(median "${ratios[@]}")" "$n" "$(printf '%.2f ' "${ratios[@]}")"
  printf '  %-6s wall %6.2f s  cpu %6.2f s  peak %4d MB (medians; peak the largest)\n' \
    encx "$(median "${ew[@]}")" "$(median "${ec[@]}")" "$(( $(printf '%s\n' "${em[@]}" | sort -g | tail -1) / 1024 ))" \
    "${peer:0:6}" "$(median "${fw[@]}")" "$(median "${fc[@]}")" "$(( $(printf '%s\n' "${fm[@]}" | sort -g | tail -1) / 1024 ))"
  printf '  cpu ratio %.3f\n' "$(calc "$(median "${ec[@]}") / $(median "${fc[@]}")")"
}

# quality PEER EXT KBPS CROP RATE BASE...: sizes and bitrates of encx.EXT and
# PEER.EXT and the PSNR of their picture area against the references BASE...
# (the first base paired as is, then the best pairing over all bases).
quality() {
  local peer=$1 ext=$2 asked=$3 crop=$4 rate=$5 tool kb base bicubic=() lanczos=()
  shift 5
  for base in "$@"; do bicubic+=("$base-bicubic.mkv") lanczos+=("$base-lanczos.mkv"); done
  for tool in encx "$peer"; do
    kb=$(kbps "$tool.$ext" v)
    printf '  %-6s %s video %s kbit/s (asked %d, %+.1f%%)  audio %s kbit/s\n' "${tool:0:6}" \
      "$(ffprobe -v error -select_streams v -show_entries stream=width,height -of csv=p=0:s=x "$tool.$ext")" "$kb" "$asked" \
      "$(calc "($kb - $asked) * 100 / $asked")" "$(kbps "$tool.$ext" a)"
    printf '         PSNR against bicubic %s dB (best pairing %s dB), against lanczos best %s dB\n' \
      "$(psnr "$tool.$ext" "${bicubic[0]}" "$crop" "$rate" 0)" "$(best_psnr "$tool.$ext" "$crop" "$rate" "${bicubic[@]}")" \
      "$(best_psnr "$tool.$ext" "$crop" "$rate" "${lanczos[@]}")"
    printf '         PSNR of each picture against the nearest bicubic one %s\n' \
      "$(nearest_psnr "$tool.$ext" "${bicubic[0]}" "$crop" "$rate")"
  done
}

echo "load average before: $(load)"

if [[ " $cases " == *" 640x480 "* ]]; then
  # 4:3 into 4:3: no bars. The reference holds the source picture on screen at
  # each 1/15 s, and the other half of the source pictures, for outputs that
  # take those.
  references reference source.mp4 "fps=15" 160:120
  references reference-odd source.mp4 "select='mod(n\,2)'" 160:120
  run_pairs "640x480 to mp4" "$pairs" \
    -y -i source.mp4 -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -ac 2 -ar 44100 encx.mp4 -- \
    -i source.mp4 -vcodec mpeg4 -acodec aac -b:v 128k -s 160x120 -r 15 -aspect 4:3 -b:a 128k -ac 2 -ar 44100 ffmpeg.mp4
  quality mp4 128 "null" 15 reference reference-odd
fi

# The limiter the encoders put behind a raised volume, for the tool; like
# encx, it resamples first and raises the volume of what it will encode.
volume200() { # volume200 RATE LAYOUT
  echo "aresample=$1,aformat=channel_layouts=$2,volume=2:precision=double,alimiter=limit=0.97:level=0:latency=1"
}

if [[ " $cases " == *" mp4 "* ]]; then
  # 16:9 into 160x120 at 4:3: a 160x90 picture between black bars, 14 lines above.
  references reference-1080p-mp4 source-1080p-60s.mp4 "fps=15" 160:90
  references reference-1080p-mp4-odd source-1080p-60s.mp4 "select='mod(n\,2)'" 160:90
  run_pairs "1080p to mp4" "$pairs_1080p" \
    -y -i source-1080p-60s.mp4 -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 \
    -ac 2 -ar 44100 -ss 00:00:00 -t 60 encx.mp4 -- \
    -i source-1080p-60s.mp4 -vcodec mpeg4 -acodec aac -b:v 128k -vf "scale=160:90,pad=160:120:0:14" -r 15 \
    -aspect 4:3 -b:a 128k -af "$(volume200 44100 stereo)" -ac 2 -ar 44100 -t 60 ffmpeg.mp4
  quality ffmpeg mp4 128 "crop=160:90:0:14" 15 reference-1080p-mp4 reference-1080p-mp4-odd
fi

if [[ " $cases " == *" amr "* ]]; then
  # 16:9 into 176x144 with square pixels: a 176x100 picture, 22 lines down.
  references reference-1080p-amr source-1080p-60s.mp4 null 176:100
  run_pairs "1080p to 3gp amr_nb 176x144" "$pairs_1080p" \
    -y -i source-1080p-60s.mp4 -acodec amr_nb -s 176x144 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -f 3gp \
    -ss 00:00:00 -t 60 encx.3gp -- \
    -i source-1080p-60s.mp4 -vcodec h263 -b:v 128k -vf "scale=176:100,pad=176:144:0:22" -acodec libopencore_amrnb \
    -b:a 12.2k -af "$(volume200 8000 mono)" -ac 1 -ar 8000 -t 60 -f 3gp ffmpeg.3gp
  quality ffmpeg 3gp 128 "crop=176:100:0:22" 30 reference-1080p-amr
fi

if [[ " $cases " == *" h264 "* ]]; then
  if command -v HandBrakeCLI >/dev/null; then
    references reference-1080p-h264 source-1080p-60s.mp4 null 1280:720
    run_pairs "1080p to h264 Normal" "$pairs_1080p" \
      -y -i source-1080p-60s.mp4 -vcodec h264 -acodec aac -b 2500 -s 1280x720 -ab 160 -vol 100 -ac 2 -ar 48000 \
      -ss 00:00:00 -t 60 encx.h264.mp4 -- \
      @HandBrakeCLI -i source-1080p-60s.mp4 -o handbrake.h264.mp4 -Z "Fast 720p30" -b 2500 --crop 0:0:0:0
    # Both keep the source's 30 pictures a second and its whole picture.
    quality handbrake h264.mp4 2500 null 30 reference-1080p-h264
  else
    echo "h264: no HandBrakeCLI on PATH (Debian package handbrake-cli); skipped"
  fi
fi

if [[ " $cases " == *" hdr "* ]]; then
  # The same picture twice, at HDR reference white (203 nits, HLG at 75 %)
  # and as SDR, both 10-bit HEVC.
  for kind in hlg sdr; do
    if [ ! -s "source-1080p-$kind.mp4" ]; then
      echo "making the 30 s 1920x1080 10-bit $kind source (a few minutes, once)..."
      if [ "$kind" = hlg ]; then
        convert="zscale=pin=709:tin=709:min=709:p=2020:t=arib-std-b67:m=2020_ncl:npl=203,format=yuv420p10le"
        tags=(-color_primaries bt2020 -color_trc arib-std-b67 -colorspace bt2020nc)
      else
        convert="format=yuv420p10le"
        tags=(-color_primaries bt709 -color_trc bt709 -colorspace bt709)
      fi
      ff -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=30" -f lavfi -i "aevalsrc=$tones:s=48000:d=30" \
         -vf "$convert" -c:v libx265 -preset ultrafast -crf 20 -x265-params log-level=error "${tags[@]}" \
         -c:a aac -b:a 128k -shortest "source-1080p-$kind.mp4"
    fi
  done
  # The SDR side is encx too, under a name of its own for the table.
  ln -sf "$encx" encx-sdr
  h264_line=(-vcodec h264 -acodec aac -b 2500 -s 1280x720 -ab 160 -vol 100 -ac 2 -ar 48000)
  run_pairs "1080p 10-bit HLG to h264 720p, against the same as 10-bit SDR" "$pairs_1080p" \
    -y -i source-1080p-hlg.mp4 "${h264_line[@]}" encx.hdr.mp4 -- \
    @./encx-sdr -y -i source-1080p-sdr.mp4 "${h264_line[@]}" encx.sdr.mp4
  for side in hdr sdr; do
    printf '  %-6s YAVG/SATAVG %s\n' "$side" "$(ffmpeg -nostdin -v error -i "encx.$side.mp4" \
      -vf "signalstats,metadata=print:file=-" -f null - |
      awk -F= '/YAVG/ { y += $2; n++ } /SATAVG/ { s += $2 } END { printf "%.1f / %.1f", y / n, s / n }')"
  done
fi

if [[ " $cases " == *" fit "* ]]; then
  if [ ! -s source-grain-30s.mp4 ]; then
    echo "making the grainy 30 s 640x480 source..."
    ff -f lavfi -i "testsrc2=size=640x480:rate=30:duration=30,noise=alls=20:allf=t+u" \
       -f lavfi -i "aevalsrc=$tones:s=48000:d=30" -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p \
       -c:a aac -b:a 128k -shortest source-grain-30s.mp4
  fi
  fit_args=(-y -i source-grain-30s.mp4 -vcodec h264 -acodec aac -b 5000 -s 1280x720 -ab 160 -vol 100 -ac 2 -ar 48000)
  "$encx" "${fit_args[@]}" -fit 8 encx-fit.mp4 2>/dev/null
  landed=$(( $(ffprobe -v error -select_streams v -show_entries stream=bit_rate -of csv=p=0 encx-fit.mp4) / 1000 ))
  echo "fit: 8 MB asked, $(stat -c %s encx-fit.mp4) bytes written; the picture landed at $landed kbit/s"
  run_pairs "fit 8 MB against no fit at $landed kbit/s" "$pairs_own" "${fit_args[@]}" -fit 8 encx-fit.mp4 -- \
    @"$encx" "${fit_args[@]/#5000/$landed}" encx-nofit.mp4
fi

if [[ " $cases " == *" loudness "* ]]; then
  if [ ! -s source-720p-60s.mp4 ]; then
    echo "making the 60 s 1280x720 source..."
    ff -f lavfi -i "testsrc2=size=1280x720:rate=30:duration=60" -f lavfi -i "aevalsrc=$tones:s=48000:d=60" \
       -c:v libx264 -preset veryfast -crf 23 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest source-720p-60s.mp4
  fi
  even_args=(-y -i source-720p-60s.mp4 -vcodec h264 -acodec aac -b 2500 -s 1280x720 -ab 160 -vol 100 -ac 2 -ar 48000)
  run_pairs "loudness -16 against none" "$pairs_own" "${even_args[@]}" -loudness -16 encx-even.mp4 -- \
    @"$encx" "${even_args[@]}" encx-plain.mp4
fi

echo "load average after: $(load)"
