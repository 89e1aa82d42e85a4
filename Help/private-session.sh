# shellcheck shell=bash
# Sourced by the Help scripts that drive the built program (take-pictures.sh,
# atspi-tree.sh): a desktop session of their own, apart from the machine's.
#
#   . "$here/private-session.sh"
#   enter_private_session "$0" "$build"   # runs the script anew inside; returns there
#   make_clip "$HOME/Videos/Concert.mov" "mandelbrot=size=640x360:rate=25" 60
#   start_window_manager                  # only where windows should be framed
#   start_program [FILE...]               # sets app_pid
#
# Inside there are an X display (Xvfb, 1400x800), a session bus that carries the
# accessibility bus, a temporary folder $work, removed at the end with every
# process started here ended, and a home folder $work/home with Videos/ in it,
# which the buses, the display and the program all take for theirs.
# Where the system grants the script a mount namespace of its own, that home is
# seen as /home/sam (a folder under a /home that only the namespace sees), so
# paths read as a user's do; elsewhere HOME is $work/home. The program gets a
# temporary program folder ($work/app) whose encoders are the built ones and
# whose settings open the Add Files dialog in ~/Videos and never power off;
# its system actions are only recorded ($work/actions.log).

enter_private_session() { # enter_private_session SCRIPT BUILD_DIR
  if [ -z "${MOVARIN_PRIVATE_SESSION:-}" ]; then
    # The buses and the display keep their files in the temporary home too.
    local namespace=()
    export MOVARIN_PRIVATE_SESSION=shared-home
    if unshare --map-root-user --mount true 2> /dev/null; then
      namespace=(unshare --map-root-user --mount --propagation private --)
      MOVARIN_PRIVATE_SESSION=own-home
    fi
    work=$(mktemp -d)
    mkdir -p "$work/home/Videos" "$work/home/.config" "$work/runtime" "$work/app/Config"
    chmod 700 "$work/runtime"
    export MOVARIN_PRIVATE_WORK=$work HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
    use_home_folders
    exec "${namespace[@]}" dbus-run-session -- xvfb-run -a -s "-screen 0 1400x800x24" "$@"
  fi

  work=$MOVARIN_PRIVATE_WORK
  app_pid=
  wm_pid=
  trap end_private_session EXIT
  session_build=$2

  # The namespace's own /home: nothing put there reaches the machine's.
  if [ "$MOVARIN_PRIVATE_SESSION" = own-home ] && mount -t tmpfs -o mode=755 tmpfs /home &&
    mkdir /home/sam && mount --bind "$work/home" /home/sam; then
    HOME=/home/sam
    use_home_folders
  fi
  # shellcheck disable=SC2016 # the file names the home as $HOME
  printf 'XDG_VIDEOS_DIR="$HOME/Videos"\n' > "$HOME/.config/user-dirs.dirs"

  # The accessibility bus, started the way a desktop session starts it.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null

  ln -s "$session_build/Movarin/encx" "$session_build/Movarin/mxenc" "$work/app/"
  printf '\r\n[USRInfo]\r\nInitDir=%s/\r\nSHWDDir=0\r\nSHUTDOWN=0\r\n' "$HOME/Videos" \
    > "$work/app/Config/UserSettings.ini"
  export MOVARIN_APP_FOLDER=$work/app
  export MOVARIN_SYSTEM_ACTIONS_LOG=$work/actions.log
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

use_home_folders() {
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
}

end_private_session() {
  local pid
  for pid in $app_pid $wm_pid; do kill "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}

make_clip() { # make_clip PATH LAVFI-SOURCE SECONDS: a clip with a tone
  ffmpeg -v error -y -f lavfi -i "$2" -f lavfi -i "sine=frequency=440" -t "$3" \
    -c:v mpeg4 -q:v 4 -pix_fmt yuv420p "$1"
}

start_window_manager() {
  # Framed and placed windows, as on a desktop, with a configuration of our own.
  mkdir -p "$work/openbox"
  cat > "$work/openbox/rc.xml" << 'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <placement><policy>Smart</policy><center>yes</center></placement>
</openbox_config>
EOF
  openbox --sm-disable --config-file "$work/openbox/rc.xml" > "$work/openbox/out" 2>&1 &
  wm_pid=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "private-session: the window manager did not start" >&2
  return 1
}

start_program() { # start_program [FILE...]
  "$session_build/Movarin/movarin" "$@" > "$work/movarin.out" 2>&1 &
  app_pid=$!
}
