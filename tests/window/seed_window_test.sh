#!/usr/bin/env bash
# `murvello --seed 7` in a real window: a chase started with the first counts
# (3 officers, 20 thieves) and sped up with F reaches its result, whose
# window title names the seed; back on the title screen it is "Murvello" again.
# Usage: seed_window_test.sh GAME_DIR XTOOL OUT_DIR   (inside an X server)
set -uo pipefail
GAME_DIR=$1 XTOOL=$2 OUT=$3
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$OUT"
title=$GAME_DIR/data/title.png

start_game ./murvello --seed 7
expect_title "$title" "$OUT/seed-title.png"
caption_is() { [ "$(xdotool getwindowname "$wid" 2>/dev/null)" = "$1" ]; }
caption_is Murvello || fail "the window is not captioned Murvello at the start"

press_until Return "setup heading" at_least 100 50 20 450 60 FFFFFF
start_chase
# x8: this chase's last capture comes at chase frame 4895 (82 s at x1).
for _ in 1 2 3; do press f; done
wait_until 150 "window title naming the seed" caption_is "Murvello — seed 7"
"$XTOOL" shot "$wid" "$OUT/seed-result.png"
wait_until 30 "title screen after the result" title_shown "$title"
caption_is Murvello || fail "the caption did not return to Murvello with the title screen"
close_game
echo "the result of the seed's chase named the seed in the window's title"
