#!/usr/bin/env bash
# The installed programs run, not only exist: the installed encx converts a
# small clip it is given, and the installed movarin starts on a display of
# its own (Xvfb) and shows its main window, after which it is ended again.
# Everything either writes stays in WORK_DIR.
#   run-installed.sh PROGRAM_DIR WORK_DIR
set -euo pipefail
program=$1
work=$2

if [ "${3:-}" = --on-display ]; then
  # Inside xvfb-run: the offscreen platform shows no window anyone could
  # see, so the program gets a real display and its window is waited for.
  "$program/movarin" > "$work/movarin.out" 2>&1 &
  pid=$!
  # Only the program this script started is ended.
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
  # The title comes with the program's objects, under the splash.
  for _ in $(seq 1 120); do
    if xdotool search --onlyvisible --name '^Movarin [0-9]' > "$work/window.txt"; then
      echo "the installed movarin shows its main window"
      exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the installed movarin ended before it showed its main window:" >&2
      cat "$work/movarin.out" >&2
      exit 1
    fi
    sleep 0.5
  done
  echo "the installed movarin showed no main window within 60 s:" >&2
  cat "$work/movarin.out" >&2
  exit 1
fi

rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=160x120:rate=15:duration=2 \
  -f lavfi -i sine=duration=2 -shortest -c:v mpeg4 -c:a aac "$work/clip.mp4"
if ! "$program/encx" -y -i "$work/clip.mp4" -vcodec mpeg4 -acodec aac -b 128 -s 176x144 -r 15 \
    -ab 64 -ac 1 -ar 22050 -f 3gp "$work/out.3gp" 2> "$work/encx.err"; then
  echo "the installed encx failed:" >&2
  tail -c 2000 "$work/encx.err" >&2
  exit 1
fi
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$work/out.3gp")
if ! awk -v d="$duration" 'BEGIN { exit !(d > 1.5 && d < 2.5) }'; then
  echo "the installed encx wrote a clip of '$duration' s from one of 2 s" >&2
  exit 1
fi
echo "the installed encx converts: $duration s written"

# The program's settings and the desktop's caches go to the work folder;
# power off and shell open are only written down.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime MOVARIN_SYSTEM_ACTIONS_LOG=$work/system-actions.log
# No session bus: a Movarin already running on one would be handed this
# start, and this one would end at once.
unset MOVARIN_APP_FOLDER QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$work" --on-display
