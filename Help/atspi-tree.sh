#!/usr/bin/env bash
# Prints the windows' accessibility trees as a screen reader meets them:
# starts the built program in a session of its own (private-session.sh) with
# two generated clips in ~/Videos, waits for the first to load, prints the
# main window's tree (atspi-tree.py), plays the clip for two seconds and
# prints it again, then the Options dialog's, and the progress dialog's and
# the main window's while and after the two files convert.
#
#   Help/atspi-tree.sh [BUILD_DIR] > tree.txt      (default: build)
#
# Needs xvfb, ffmpeg, dbus, util-linux and gir1.2-atspi-2.0.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)

# shellcheck source=Help/private-session.sh
. "$here/private-session.sh"
enter_private_session "$0" "$build"

for clip in "Holiday at the beach.mp4" "Concert.mov"; do
  make_clip "$HOME/Videos/$clip" "testsrc2=size=320x180:rate=25" 30
done
start_program "$HOME/Videos/Holiday at the beach.mp4" "$HOME/Videos/Concert.mov"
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
  # All of the tree is read: a reader that stops early breaks the printer's pipe.
  "$here/atspi-tree.py" "Movarin" | grep "Conversion finished" > /dev/null && break
  sleep 1
done
echo
echo "== the main window after the batch"
"$here/atspi-tree.py" "Movarin"
