#!/usr/bin/env bash
# Takes the pictures of the user guide and the README from the built program:
# starts it under Xvfb with a temporary program folder (system actions only
# recorded), adds three generated clips through its own Add Files dialog,
# opens the Options dialog and converts, photographing each step and cropping
# the pictures to the windows. Controls are pressed by their accessible names
# (press.py), so the script outlives changes to the window's layout.
#
#   Help/take-pictures.sh [BUILD_DIR]      (default: build)
#
# Needs xvfb, xdotool, imagemagick, ffmpeg, dbus and gir1.2-atspi-2.0.
# Writes Help/help-pictures/{main-window,options,converting}.png.
set -euo pipefail
[ -n "${MOVARIN_PICTURES_TRACE:-}" ] && set -x
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
out=$here/help-pictures

if [ -z "${MOVARIN_PICTURES_INSIDE:-}" ]; then
  # A display of our own and a session bus that carries the accessibility bus.
  export MOVARIN_PICTURES_INSIDE=1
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

mkdir -p "$work/app/Config" "$work/clips" "$work/out" "$out"
# The encoders are the built ones; settings, log and outputs stay in $work.
ln -s "$build/Movarin/encx" "$build/Movarin/mxenc" "$work/app/"
printf '\r\n[USRInfo]\r\nInitDir=%s/\r\nOutDir=%s\r\nSHWDDir=0\r\nSHUTDOWN=0\r\n' \
  "$work/clips" "$work/out" > "$work/app/Config/UserSettings.ini"
for clip in "holiday-beach.mp4:testsrc2" "birthday-party.avi:smptebars" "concert.mov:rgbtestsrc"; do
  ffmpeg -v error -y -f lavfi -i "${clip#*:}=size=640x360:rate=25" -f lavfi -i "sine=frequency=440" \
    -t 120 -c:v mpeg4 -q:v 4 -pix_fmt yuv420p "$work/clips/${clip%%:*}"
done

export MOVARIN_APP_FOLDER=$work/app
export MOVARIN_SYSTEM_ACTIONS_LOG=$work/actions.log
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$build/Movarin/movarin" > "$work/movarin.out" 2>&1 &
app_pid=$!

window_of() { # window_of TITLE-REGEX: the first window of ours with that title
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --all --pid "$app_pid" --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  echo "take-pictures: no window named $1" >&2
  return 1
}

shoot() { # shoot NAME TITLE-REGEX...: the smallest picture holding all the windows
  local x0=100000 y0=100000 x1=0 y1=0 X Y WIDTH HEIGHT title
  for title in "${@:2}"; do
    eval "$(xdotool getwindowgeometry --shell "$(window_of "$title")")"
    (( X < x0 )) && x0=$X; (( Y < y0 )) && y0=$Y
    (( X + WIDTH > x1 )) && x1=$((X + WIDTH)); (( Y + HEIGHT > y1 )) && y1=$((Y + HEIGHT))
  done
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$out/$1.png"
  echo "take-pictures: $out/$1.png"
}

# Past the splash, the main window; placed where the pictures expect it. Its
# first showing may make its X window anew (the preview's OpenGL surface), so
# windows are looked up by title each time they are needed.
main='^Movarin [0-9]'
window_of "$main" > /dev/null
sleep 2
xdotool windowmove "$(window_of "$main")" 20 20
sleep 1

# Add the three clips the way a user does: the dialog starts in their folder.
"$here/press.py" "Add files"
sleep 2  # the file dialog opens with the focus in its name field
xdotool type --delay 20 '"holiday-beach.mp4" "birthday-party.avi" "concert.mov"'
xdotool key Return
sleep 4  # the wait window reads the three files
shoot main-window "$main"

"$here/press.py" "Options"
options='^Options$'
window_of "$options" > /dev/null
sleep 1  # Qt places a dialog once it is shown; ours comes after
xdotool windowmove "$(window_of "$options")" 730 20
sleep 1
shoot options "$main" "$options"
"$here/press.py" "Cancel"

"$here/press.py" "Convert"
converting='^Converting$'
xdotool windowmove "$(window_of "$converting")" 150 120
sleep 5  # past the pause before the first file, into its encoding
shoot converting "$converting"
