#!/usr/bin/env bash
# The installed lab tool runs a whole chase from a folder that has nothing of
# the game in it.
# Usage: lab_test.sh LAB_PROGRAM
set -uo pipefail
LAB=$1
THIEVES=3

elsewhere=$(mktemp -d)
trap 'rm -rf "$elsewhere"' EXIT
cd "$elsewhere" || exit 1

output=$("$LAB" chase --seed 1 --officers 10 --thieves "$THIEVES") || { echo "FAIL: exit code $?" >&2; exit 1; }
captures=$(grep -c '^capture ' <<<"$output")
if [ "$captures" -ne "$THIEVES" ] || ! grep -q '^allCaughtFrame [0-9]' <<<"$output"; then
  echo "FAIL: not a whole chase of $THIEVES captures:" >&2
  echo "$output" >&2
  exit 1
fi
echo "lab test passed"
