#!/usr/bin/env bash
# Benchmark (not a test): the job loop's own cost per file, beyond the
# specified pauses and the encoders' work, for a batch whose encoder ends at
# once and one whose real encoder outlasts the pause after its start.
# Usage: batch_overhead.sh BUILD_DIR [FILES]
set -euo pipefail
build=$(cd "$1" && pwd); files=${2:-3}
cmake --build "$build" --target bench_batchOverhead >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} MOVARIN_FIXTURE_DIR=${MOVARIN_FIXTURE_DIR:-$build/fixtures} \
  "$build/bench/bench_batchOverhead" "$files"
