#!/usr/bin/env bash
# Time per file of the source list's duration probe against ffprobe, on the
# same small clips, both sides alike: one whole process per file each
# (several runs, medians). The probe's time inside one process for all the
# files, as the source list spends it, is shown beside for what start-up
# costs. Usage: probe_vs_ffprobe.sh BUILD_DIR [FILES_PER_KIND] [RUNS]
set -euo pipefail
build=$(cd "$1" && pwd); per_kind=${2:-8}; runs=${3:-5}
cmake --build "$build" --target bench_probeDuration >/dev/null
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# Small clips in several of the accepted containers, a few seconds each.
kinds=("mp4:-c:v libx264 -c:a aac" "avi:-c:v mpeg4 -c:a mp3" "flv:-c:v flv -c:a mp3 -ar 44100"
       "swf:-c:v flv -c:a mp3 -ar 44100" "mpg:-c:v mpeg1video -c:a mp2" "wmv:-c:v wmv2 -c:a wmav2 -f asf"
       "3gp:-c:v mpeg4 -c:a aac" "mov:-c:v libx264 -c:a aac")
for kind in "${kinds[@]}"; do
  ext=${kind%%:*}; codecs=${kind#*:}
  for i in $(seq 1 "$per_kind"); do
    # shellcheck disable=SC2086
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc=size=160x120:rate=25:duration=$((2 + i % 4))" \
      -f lavfi -i "sine=duration=$((2 + i % 4))" -shortest $codecs "$work/clip$i.$ext"
  done
done
files=("$work"/clip*)

now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
probe_ns=(); ffprobe_ns=()
for _ in $(seq 1 "$runs"); do
  t0=$(now)
  for f in "${files[@]}"; do "$build/bench/bench_probeDuration" "$f" >/dev/null; done
  t1=$(now)
  for f in "${files[@]}"; do ffprobe -v error -show_entries format=duration -of csv=p=0 "$f" >/dev/null; done
  t2=$(now)
  probe_ns+=($((t1 - t0))); ffprobe_ns+=($((t2 - t1)))
done
inside=$("$build/bench/bench_probeDuration" "${files[@]}" | sed -n 's/^probe: .*, \(.*\) ms per file$/\1/p')
n=${#files[@]}
probe=$(printf '%s\n' "${probe_ns[@]}" | median); ffp=$(printf '%s\n' "${ffprobe_ns[@]}" | median)
awk -v n="$n" -v a="$probe" -v b="$ffp" -v inside="$inside" 'BEGIN {
  printf "files: %d\nprobe (one process per file): %.2f ms per file\nffprobe (one process per file): %.2f ms per file\nratio: %.3f\nprobe inside one process for all files: %.2f ms per file\n",
         n, a / n / 1e6, b / n / 1e6, a / b, inside }'
