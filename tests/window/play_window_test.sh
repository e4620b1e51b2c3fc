#!/usr/bin/env bash
# Real key presses take the built game from the title through the setup
# screen into a chase; a close request during the chase ends it with 0.
# Usage: play_window_test.sh GAME_DIR XTOOL OUT_DIR   (inside an X server)
set -uo pipefail
GAME_DIR=$1 XTOOL=$2 OUT=$3
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$OUT"

start_game
expect_title "$GAME_DIR/data/title.png" "$OUT/title-window.png"
press_until Return "setup heading" at_least 100 50 20 450 60 FFFFFF
wait_until 10 "black setup background" at_least $((640 * 180)) 0 300 640 480 000000
"$XTOOL" shot "$wid" "$OUT/setup-window.png"
heading=$(count 50 20 450 60 FFFFFF)
officers=$(count 150 150 400 190 FFFFFF)
decide=$(count 150 250 230 290 FFFFFF)
[ "$heading" -gt 100 ] && [ "$officers" -gt 50 ] && [ "$decide" -gt 50 ] ||
  fail "setup texts missing (white pixels: heading $heading, officers $officers, decide $decide)"
[ "$(count 0 300 640 480 000000)" -eq $((640 * 180)) ] || fail "the setup screen's lower half is not black"

start_chase
"$XTOOL" shot "$wid" "$OUT/chase-window.png"
grey=$(count 0 0 640 480 404040)
[ "$grey" -gt $((640 * 480 / 2)) ] || fail "no grey field in the chase ($grey grey pixels)"
[ "$grey" -lt $((640 * 480)) ] || fail "the chase field shows no sprites"
close_game
echo "play window test passed"
