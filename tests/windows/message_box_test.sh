#!/usr/bin/env bash
# With no console and no file to take what it says, the game shows a failing
# exit in a message box (a bad option here), and ends when it is closed.
# Usage: message_box_test.sh WINDOWS_GAME WINE_RUN XTOOL   (inside an X server)
set -uo pipefail
WINDOWS_GAME=$1 WINE_RUN=$2 XTOOL=$3
. "$(dirname "$0")/../../tools/xwindow/wine_lib.sh"
require_wine

# Under Wine a character device stands for "no file": the game keeps what it says.
start_in "$(dirname "$WINDOWS_GAME")" "$WINE_RUN" "$WINDOWS_GAME" --no-such-option 2>/dev/null
xdotool windowfocus --sync "$wid" 2>/dev/null
press Return
expect_exit 20 2
echo "message box test passed"
