#!/usr/bin/env bash
# The built game opens a 640 × 480 window captioned Murvello that shows the
# title, and a close request ends it with exit code 0.
# Usage: title_window_test.sh GAME_DIR XTOOL OUT_DIR   (inside an X server)
set -uo pipefail
GAME_DIR=$1 XTOOL=$2 OUT=$3
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$OUT"

start_game
size=$("$XTOOL" size "$wid")
[ "$size" = "640x480" ] || fail "client area is $size, not 640x480"
expect_title "$GAME_DIR/data/title.png" "$OUT/title-window.png"
close_game
echo "title window test passed"
