#!/usr/bin/env bash
# Reads how the cases that depend on file permissions ended from the suite's
# JUnit results (./setup.sh test FILE), lists them, and fails unless every one
# of them passed. As root those cases run again as "nobody"; where root cannot
# drop to that user they skip, and a skip proves nothing about permissions.
#   .ci/permission-cases.sh RESULTS.xml
set -euo pipefail
results=$1
[ -s "$results" ] || { echo "permission cases: no results in $results" >&2; exit 1; }

cases=(unreadableFileFailsWithTheOpenError readOnlyProfileFileKeepsProfiles readOnlySettingsKeepTheirValues
       readOnlyFolder unwritableFolder)
# QtTest's result lines, e.g. "PASS   : IniFileTest::readOnlyFolder(profile file)".
result_line='^(PASS|SKIP|FAIL!|XFAIL|XPASS|BPASS|BFAIL|BXPASS|BXFAIL) *: [A-Za-z0-9_]+::'

failed=0
for name in "${cases[@]}"; do
  lines=$(grep -E "${result_line}${name}\(" "$results" || true)
  if [ -z "$lines" ]; then
    echo "permission cases: $name did not run"
    failed=1
    continue
  fi
  printf '%s\n' "$lines"
  if grep -qvE '^PASS ' <<<"$lines"; then failed=1; fi
done
# A permission case this list does not know yet still says why it skipped.
known=$(IFS='|'; echo "${cases[*]}")
if grep -F 'root cannot drop to the user' "$results" | grep -vE "::($known)\("; then failed=1; fi

if [ "$failed" -ne 0 ]; then
  echo "permission cases: not all of them passed" >&2
  exit 1
fi
echo "permission cases: all passed"
