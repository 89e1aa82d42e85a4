#!/usr/bin/env bash
# Prints the windows' accessibility trees as a screen reader meets them:
# starts the built program under Xvfb with a temporary program folder and two
# generated clips, waits for the first to load, prints the main window's tree
# (atspi-tree.py), plays the clip for two seconds and prints it again, then
# the Options dialog's, and the progress dialog's and the main window's while
# and after the two files convert.
#
#   Help/atspi-tree.sh [BUILD_DIR] > tree.txt      (default: build)
#
# Needs xvfb, ffmpeg, dbus and gir1.2-atspi-2.0.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)

if [ -z "${MOVARIN_TREE_INSIDE:-}" ]; then
  export MOVARIN_TREE_INSIDE=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1400x800x24" "$0" "$build"
fi

work=$(mktemp -d)
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The accessibility bus, started the way a desktop session starts it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null

mkdir -p "$work/app/Config" "$work/Videos" "$work/out"
ln -s "$build/Movarin/encx" "$build/Movarin/mxenc" "$work/app/"
printf '\r\n[USRInfo]\r\nOutDir=%s\r\nSHWDDir=0\r\nSHUTDOWN=0\r\n' "$work/out" > "$work/app/Config/UserSettings.ini"
for clip in holiday-beach.mp4 concert.mov; do
  ffmpeg -v error -y -f lavfi -i testsrc2=size=320x180:rate=25 -t 30 -c:v mpeg4 -pix_fmt yuv420p "$work/Videos/$clip"
done

export MOVARIN_APP_FOLDER=$work/app
export MOVARIN_SYSTEM_ACTIONS_LOG=$work/actions.log
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$build/Movarin/movarin" "$work/Videos/holiday-beach.mp4" "$work/Videos/concert.mov" > "$work/movarin.out" 2>&1 &
app_pid=$!
sleep 6  # past the splash, the files read and the first one loaded

echo "== the main window, a file loaded"
"$here/atspi-tree.py" "Movarin"
"$here/press.py" "Play"
sleep 2
echo
echo "== the main window, two seconds into playing"
"$here/atspi-tree.py" "Movarin"

echo
echo "== the Options dialog"
"$here/press.py" "Options"
"$here/atspi-tree.py" "Options"
"$here/press.py" "Cancel"
sleep 1
"$here/press.py" "Convert"
sleep 6  # past the pause before the first file
echo
echo "== the progress dialog, the first file converting"
"$here/atspi-tree.py" "Converting"
for _ in $(seq 60); do
  grep -q "Conversion finished" <("$here/atspi-tree.py" "Movarin") && break
  sleep 1
done
echo
echo "== the main window after the batch"
"$here/atspi-tree.py" "Movarin"
