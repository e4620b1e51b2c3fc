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
# A stray data folder holding one file of the game's names is passed over,
# and said to be; the installed data is read.
mkdir -p data && echo "not the game's" >data/title.png
"$LAB" render --seed 1 --max-frames 2 --out frames 2>stray.err || { echo "FAIL: render beside a stray data/:" >&2; cat stray.err >&2; exit 1; }
grep -q "reading the game's files from .*/murvello/data, not from $elsewhere/data: it holds 1 of the game's 16 files" stray.err ||
  { echo "FAIL: the stray data/ is not said to be passed over:" >&2; cat stray.err >&2; exit 1; }
echo "lab test passed"
