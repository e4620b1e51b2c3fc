#!/usr/bin/env bash
# The game started from a folder without data/ still finds its own data: its
# window shows the title image, and a close request ends it with exit code 0.
# Usage: window_test.sh PROGRAM TITLE_IMAGE XTOOL SHOT_PNG   (inside an X server)
set -uo pipefail
PROGRAM=$1 TITLE=$2 XTOOL=$3 SHOT=$4
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$(dirname "$SHOT")"

GAME_DIR=$(mktemp -d)
trap 'rm -rf "$GAME_DIR"' EXIT

start_game "$PROGRAM"
expect_title "$TITLE" "$SHOT"
close_game
echo "window test passed"
