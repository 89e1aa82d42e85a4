#!/usr/bin/env bash
# Takes the pictures of the user guide and the README from the built program:
# starts it in a session of its own (private-session.sh) under a window
# manager, with four generated clips in ~/Videos, adds them through its own
# Add Files dialog, previews the first, opens the Options dialog and converts,
# photographing each step once the batch's bars have moved. Each picture is
# cropped to its windows, frames included, and the desktop around them is made
# transparent, so the rounded main window shows no corners of another colour.
# Controls are pressed by their accessible names (press.py), so the script
# outlives changes to the window's layout.
#
#   Help/take-pictures.sh [BUILD_DIR]      (default: build)
#
# Needs xvfb, openbox, x11-utils, xdotool, imagemagick, ffmpeg, dbus,
# util-linux and gir1.2-atspi-2.0.
# Writes Help/help-pictures/{main-window,options,converting}.png.
set -euo pipefail
[ -n "${MOVARIN_PICTURES_TRACE:-}" ] && set -x
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
out=$here/help-pictures

# shellcheck source=Help/private-session.sh
. "$here/private-session.sh"
enter_private_session "$0" "$build"
mkdir -p "$out"

# A desktop of one colour that no window draws, made transparent in the
# pictures wherever it reaches their edges; set once the window manager runs,
# which clears it.
start_window_manager
desktop='#3d6b8c'
convert -size 8x8 "xc:$desktop" "$work/desktop.png"
display -window root "$work/desktop.png" || true # it sets the ground, then reports 1
import -window root -crop 1x1+0+0 "$work/ground.png"
[ "$(convert "$work/ground.png" -format '%[hex:p{0,0}]' info:)" = "$(tr a-f A-F <<< "${desktop#\#}")" ] || {
  echo "take-pictures: the desktop did not take its colour" >&2
  exit 1
}

# Clips named as a camera and a phone name them, one of them upright: the
# first long enough to photograph its conversion partway.
videos=$HOME/Videos
make_clip "$videos/Holiday at the beach.mp4" \
  "gradients=size=640x360:rate=25:c0=0x87ceeb:c1=0x1e6fa8:c2=0xf4d9a0:c3=0xe8c07a:nb_colors=4:x0=320:y0=0:x1=320:y1=360:speed=0.005" 160
make_clip "$videos/Birthday party 2026.avi" \
  "life=size=640x360:rate=25:mold=10:ratio=0.1:life_color=0xffd24a:death_color=0xc8324b:mold_color=0x2a1040" 75
make_clip "$videos/Concert.mov" \
  "gradients=size=640x360:rate=25:c0=0x2a0845:c1=0xd4145a:c2=0xfbb03b:nb_colors=3:type=radial:speed=0.05" 185
make_clip "$videos/VID_20261108_141522.mp4" \
  "gradients=size=360x640:rate=25:c0=0x6dd5ed:c1=0x2193b0:speed=0.03" 48

# shellcheck disable=SC2119 # the program starts with no file to open
start_program

window_of() { # window_of TITLE-REGEX: the first window of ours with that title
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --all --pid "$app_pid" --onlyvisible --name "$1" 2> /dev/null | head -1) || true
    [ -n "$id" ] && {
      echo "$id"
      return 0
    }
    sleep 0.2
  done
  echo "take-pictures: no window named $1" >&2
  return 1
}

shoot() { # shoot NAME TITLE-REGEX...: the smallest picture holding all the windows with their frames
  local x0=100000 y0=100000 x1=0 y1=0 X Y WIDTH HEIGHT title id left right top bottom
  for title in "${@:2}"; do
    id=$(window_of "$title")
    # The window's place on the screen (xdotool counts a frame's title bar twice).
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF }
      /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
      sed 's/.*= //;s/.*not found.*/0 0 0 0/')
    ((X - left < x0)) && x0=$((X - left))
    ((Y - top < y0)) && y0=$((Y - top))
    ((X + WIDTH + right > x1)) && x1=$((X + WIDTH + right))
    ((Y + HEIGHT + bottom > y1)) && y1=$((Y + HEIGHT + bottom))
  done
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$work/shot.png"
  # The desktop is cleared from a border of its colour, so what is cleared is
  # what touches the picture's edges, never a pixel of that colour in a window.
  convert "$work/shot.png" -bordercolor "$desktop" -border 1 -fill none -draw 'color 0,0 floodfill' \
    -trim +repage "$out/$1.png"
  echo "take-pictures: $out/$1.png"
}

bar() { # bar NAME: the value and the maximum of the progress window's bar of that name
  "$here/atspi-tree.py" "Converting" | sed -n "s/.*\[progress bar\] '$1' value=\([0-9]*\) range=0\.\.\([0-9]*\).*/\1 \2/p"
}

# Past the splash, the main window; placed where the pictures expect it. Its
# first showing may make its X window anew (the preview's OpenGL surface), so
# windows are looked up by title each time they are needed.
main='^Movarin [0-9]'
window_of "$main" > /dev/null
sleep 2
xdotool windowmove "$(window_of "$main")" 20 20
sleep 1

# Add the clips the way a user does: the dialog starts in ~/Videos.
"$here/press.py" "Add files"
sleep 2 # the file dialog opens with the focus in its name field
xdotool type --delay 20 \
  '"Holiday at the beach.mp4" "Birthday party 2026.avi" "Concert.mov" "VID_20261108_141522.mp4"'
xdotool key Return
sleep 4 # the wait window reads the files
# The first file, a few seconds into its preview.
"$here/press.py" "Play"
sleep 4
"$here/press.py" "Pause"
sleep 1
shoot main-window "$main"

"$here/press.py" "Options"
options='^Options$'
window_of "$options" > /dev/null
sleep 1 # the window manager places a dialog once it is shown; ours comes after
xdotool windowmove "$(window_of "$options")" 740 60
sleep 1
shoot options "$main" "$options"
"$here/press.py" "Cancel"

"$here/press.py" "Convert"
converting='^Converting$'
xdotool windowmove "$(window_of "$converting")" 150 120
bars_moved() { # both bars visibly filled: the file's at least a third of the way
  local file file_end all
  read -r file file_end < <(bar "Current file progress") || return 1
  read -r all _ < <(bar "Total progress") || return 1
  [ "${all:-0}" -gt 0 ] && [ "${file_end:-0}" -gt 0 ] && [ $((3 * ${file:-0})) -ge "$file_end" ]
}
for _ in $(seq 300); do
  bars_moved && break
  sleep 0.2
done
bars_moved || {
  echo "take-pictures: the progress bars did not move" >&2
  exit 1
}
shoot converting "$converting"
