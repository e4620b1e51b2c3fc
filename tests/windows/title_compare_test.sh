#!/usr/bin/env bash
# The Windows game under Wine shows the title exactly as the Linux game does,
# pixel for pixel; Enter opens the setup screen, and Esc there and again on
# the title ends it with exit code 0.
# Usage: title_compare_test.sh WINDOWS_GAME LINUX_GAME WINE_RUN XTOOL OUT_DIR   (inside an X server)
set -uo pipefail
WINDOWS_GAME=$1 LINUX_GAME=$2 WINE_RUN=$3 XTOOL=$4 OUT=$5
. "$(dirname "$0")/../../tools/xwindow/wine_lib.sh"
require_wine
mkdir -p "$OUT"
linux_dir=$(dirname "$LINUX_GAME")

start_in "$linux_dir" "$LINUX_GAME"
wait_until 30 "title on Linux" shows 99 "$linux_dir/data/title.png"
"$XTOOL" shot "$wid" "$OUT/title-linux.png"
"$XTOOL" close "$wid"
expect_exit 10 0

start_in "$(dirname "$WINDOWS_GAME")" "$WINE_RUN" "$WINDOWS_GAME"
size=$("$XTOOL" size "$wid")
[ "$size" = 640x480 ] || fail "the Windows game's client area is $size, not 640x480"
wait_until 60 "the Linux title under Wine" shows 100 "$OUT/title-linux.png"
"$XTOOL" shot "$wid" "$OUT/title-windows.png"
cmp -s "$OUT/title-linux.png" "$OUT/title-windows.png" || fail "the titles differ"

press Return
wait_until 20 "setup screen after Enter" setup_shown
press Escape
wait_until 20 "title after Esc" shows 100 "$OUT/title-linux.png"
press Escape
expect_exit 20 0
echo "Windows title test passed"
