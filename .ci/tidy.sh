#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the sources a change
# touched, using the build's compilation database; any finding fails CI.
#   MOVARIN_TIDY_RANGE=BASE..HEAD .ci/tidy.sh BUILD_DIR
# A fresh clone has no upstream to compare with, so the range comes from
# whoever starts CI (the pushed commits). Without it every file of Code/ is
# checked, with a short list of checks that keeps this to a few minutes on
# two cores: the whole list takes several seconds per file there.
set -euo pipefail
build=$1
database=$build/compile_commands.json
[ -s "$database" ] || { echo "clang-tidy: no $database" >&2; exit 1; }

# The checks of .clang-tidy that find faults rather than style, for the
# whole-tree run.
ShortChecks='-*,bugprone-use-after-move,bugprone-dangling-handle,bugprone-undefined-memory-manipulation,bugprone-infinite-loop,bugprone-sizeof-expression,bugprone-string-constructor,bugprone-unused-return-value,modernize-use-override,cppcoreguidelines-pro-type-member-init'

checks=()
if [ -n "${MOVARIN_TIDY_RANGE:-}" ]; then
  # A changed header is checked through its own source file and through
  # every changed file that includes it (HeaderFilterRegex).
  # A range git cannot read fails here, rather than checking nothing.
  changed=$(git diff --name-only --diff-filter=d "$MOVARIN_TIDY_RANGE" -- \
    'Code/*.cpp' 'Code/*.h' 'Encoder/*.cpp' 'Encoder/*.h' 'Tests/*.cpp' 'Tests/*.h')
  files=()
  while read -r f; do
    source=${f%.h}
    source=${source%.cpp}.cpp
    if [ -n "$f" ] && [ -f "$source" ]; then files+=("$source"); fi
  done <<<"$changed"
  scope="changed in $MOVARIN_TIDY_RANGE"
else
  mapfile -t files < <(git ls-files 'Code/*.cpp')
  checks=(--checks="$ShortChecks")
  scope="of Code/ (short check list)"
fi

# Only files the build compiles have the flags clang-tidy needs. The build's
# -Werror is gcc's: clang's own warnings are not findings here.
root=$(pwd)
mapfile -t files < <(printf '%s\n' "${files[@]}" | sort -u |
  while read -r f; do [ -n "$f" ] && grep -qF "\"file\": \"$root/$f\"" "$database" && echo "$f"; done)
echo "clang-tidy: ${#files[@]} files $scope"
[ "${#files[@]}" -gt 0 ] || exit 0
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" --quiet --warnings-as-errors='*' --extra-arg=-Wno-error "${checks[@]}"
echo "clang-tidy: quiet"
