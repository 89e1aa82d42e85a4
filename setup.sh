#!/usr/bin/env bash
# Installs what Movarin needs on Debian 12, builds it, and then runs it or its tests.
#   ./setup.sh run             build and start Movarin
#   ./setup.sh test [FILE]     build and run the test suite; with FILE, also
#                              write its results there as JUnit XML
#   ./setup.sh test-sanitize   the same, built with AddressSanitizer and UBSan
#   ./setup.sh fuzz [seconds]  build the fuzz targets with clang and run each
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang clang-tidy
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libqt6opengl6-dev libgl-dev libegl-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev libavfilter-dev
  libavcodec-extra libmpv-dev
  ffmpeg xvfb xauth xdotool imagemagick
  dbus-daemon dbus-x11 fonts-dejavu-core fonts-liberation2 fonts-noto-cjk
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  desktop-file-utils appstream shared-mime-info debootstrap gir1.2-atspi-2.0
)

install_packages() {
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

run_tests() { # run_tests DIR [JUNIT_FILE]
  local junit=()
  if [ -n "${2:-}" ]; then
    # Whole outputs, passed tests' too: CI reads how each case ended from them.
    junit=(--output-junit "$(cd "$caller_dir" && realpath -m -- "$2")"
           --test-output-size-passed 100000000 --test-output-size-failed 100000000)
  fi
  ctest --test-dir "$1" --output-on-failure --timeout 900 "${junit[@]}"
}

cmd=${1:-run}
install_packages
case "$cmd" in
  run)
    build build
    exec build/Movarin/movarin ;;
  test)
    build build
    run_tests build "${2:-}" ;;
  test-sanitize)
    build build-sanitize -DMOVARIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    run_tests build-sanitize ;;
  fuzz)
    secs=${2:-60}
    build build-fuzz -DMOVARIN_FUZZ=ON -DMOVARIN_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    mkdir -p build-fuzz/corpus
    for f in build-fuzz/Fuzz/fuzz_*; do
      [ -x "$f" ] || continue
      name=$(basename "$f")
      mkdir -p "build-fuzz/corpus/$name"
      seeds=()
      [ -d "Tests/Fuzz/seeds/$name" ] && seeds+=("Tests/Fuzz/seeds/$name")
      # Seeds that are media files are made here, not kept in the source tree.
      if [ -x "Tests/Fuzz/${name}_seeds.sh" ]; then
        "Tests/Fuzz/${name}_seeds.sh" "build-fuzz/seeds/$name"
        seeds+=("build-fuzz/seeds/$name")
      fi
      # An input that takes longer than the timeout counts as a hang.
      "$f" -max_total_time="$secs" -timeout=20 -print_final_stats=1 "build-fuzz/corpus/$name" "${seeds[@]}"
    done ;;
  *)
    echo "usage: $0 run|test [junit-file]|test-sanitize|fuzz [seconds]" >&2; exit 2 ;;
esac
