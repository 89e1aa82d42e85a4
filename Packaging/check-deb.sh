#!/usr/bin/env bash
# Proves that the Debian package installs and starts on a plain Debian 12:
# makes a minimal bookworm system in a folder (debootstrap, once; kept for
# the next run), installs the package there with apt-get and nothing else,
# then, as an ordinary user and under Xvfb, starts Movarin with its desktop
# entry's Exec line and takes a screenshot.
#
#   sudo Packaging/check-deb.sh build/movarin_<version>_amd64.deb [WORK_DIR]
#
# WORK_DIR (default build/deb-check) receives the system (root/), the list of
# packages the install brought in, the program's output and screenshot.png.
# Needs root for chroot and mounts, debootstrap, imagemagick and the mirror.
set -euo pipefail
deb=$(realpath "$1")
work=$(realpath -m "${2:-build/deb-check}")
root=$work/root
mirror=http://deb.debian.org/debian

if [ ! -x "$root/usr/bin/apt-get" ]; then
  mkdir -p "$work"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi
# The point releases and security updates a Debian 12 machine has.
cat > "$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"

mounted=()
for fs in proc sys dev dev/pts; do
  mount --bind "/$fs" "$root/$fs"
  mounted=("$root/$fs" "${mounted[@]}")
done
# What ran inside may take a moment to let go of /dev.
cleanup() {
  for m in "${mounted[@]}"; do
    for _ in 1 2 3 4 5; do umount "$m" 2>/dev/null && break; sleep 1; done
  done
}
trap cleanup EXIT
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

cp "$deb" "$root/tmp/"
in_root dpkg-query -W -f '${Package}\n' | sort > "$work/packages-before.txt"
in_root apt-get update -q
# Depends only: what a Recommends would bring must not be needed to start.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")"
in_root dpkg-query -W -f '${Package}\n' | sort > "$work/packages-after.txt"
comm -13 "$work/packages-before.txt" "$work/packages-after.txt" > "$work/packages-brought.txt"
echo "check-deb: the package brought in $(wc -l < "$work/packages-brought.txt") packages"

# Only for this check: a display and a way to photograph it.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xauth x11-apps
in_root id tester > /dev/null 2>&1 || in_root useradd --create-home tester

desktop=$(ls "$root"/usr/share/applications/*.desktop)
# As a menu starts it: with no files, so the field code for them goes.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ %F$//')
echo "check-deb: starting the desktop entry's Exec line: $exec_line"
cat > "$root/tmp/start-movarin.sh" <<START
#!/bin/sh
# Runs as tester inside Xvfb: start Movarin as the menu would, photograph it.
export MOVARIN_SYSTEM_ACTIONS_LOG=/tmp/actions.log
$exec_line > /tmp/movarin.out 2>&1 &
pid=\$!
sleep 10
xwd -root -silent > /tmp/screenshot.xwd
if kill -0 \$pid 2>/dev/null; then echo running > /tmp/movarin.state; else echo ended > /tmp/movarin.state; fi
kill \$pid 2>/dev/null || true
START
chmod 755 "$root/tmp/start-movarin.sh"
rm -f "$root"/tmp/movarin.state "$root"/tmp/screenshot.xwd
in_root su tester -c 'xvfb-run -a -s "-screen 0 1024x768x24" /tmp/start-movarin.sh'

cp "$root/tmp/movarin.out" "$work/movarin.out"
convert "xwd:$root/tmp/screenshot.xwd" "$work/screenshot.png"
echo "check-deb: Movarin was $(cat "$root/tmp/movarin.state") 10 s after its start; screenshot $work/screenshot.png"
echo "check-deb: the user's program folder:"
in_root ls -l /home/tester/.local/share/Movarin
[ "$(cat "$root/tmp/movarin.state")" = running ]
