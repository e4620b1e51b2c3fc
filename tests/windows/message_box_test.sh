#!/usr/bin/env bash
# With no console and no file to take what it says, the game shows a failing
# exit in a message box (a bad option here) with the words it would have
# printed, and ends when the box is closed.
# Usage: message_box_test.sh WINDOWS_GAME WINE_RUN XTOOL BOX_TEXT   (inside an X server)
set -uo pipefail
WINDOWS_GAME=$1 WINE_RUN=$2 XTOOL=$3 BOX_TEXT=$4
. "$(dirname "$0")/../../tools/xwindow/wine_lib.sh"
require_wine
said="murvello: unknown option '--no-such-option' (murvello --help lists the options)"

# Under Wine a character device stands for "no file": the game keeps what it says.
start_in "$(dirname "$WINDOWS_GAME")" "$WINE_RUN" "$WINDOWS_GAME" --no-such-option 2>/dev/null
# The box's words come a moment after its window.
box_says() { shown=$("$WINE_RUN" "$BOX_TEXT" Murvello 2>/dev/null | tr -d '\r') && [ -n "$shown" ]; }
wait_until 60 "text in the box" box_says
[ "$shown" = "$said" ] || fail "the box says '$shown', not '$said'"
xdotool windowfocus --sync "$wid" 2>/dev/null
press Return
expect_exit 20 2
echo "message box test passed"
