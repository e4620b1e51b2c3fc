#!/usr/bin/env bash
# A game controller in a real window: SDL's virtual joystick plugged into the
# game itself (murvello-controller-game, the game's own loop with a virtual
# controller whose buttons a pipe sets) takes it from the title to the setup
# screen, changes a count, starts a chase, and B leaves it for the title.
# Usage: controller_window_test.sh GAME_DIR XTOOL PAD_GAME OUT_DIR   (inside an X server)
set -uo pipefail
GAME_DIR=$1 XTOOL=$2 PAD_GAME=$3 OUT=$4
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$OUT"
title=$GAME_DIR/data/title.png

# Generous limits: the machine is shared. Each is counted from the button going down.
limit_s=10

pad=$OUT/pad
rm -f "$pad"
mkfifo "$pad" || fail "cannot make the pipe $pad"
exec 3<>"$pad"
export MURVELLO_PAD=$pad

start_game "$PAD_GAME"
expect_title "$title" "$OUT/pad-title.png"

# A button held until the window shows that the game took it.
hold_until() {
  local button=$1 what=$2
  shift 2
  echo "$button down" >&3
  wait_until "$limit_s" "$what" "$@"
  echo "$button up" >&3
}
# A short press: fewer frames than the repeat needs.
tap() {
  echo "$1 down" >&3
  sleep 0.2
  echo "$1 up" >&3
  sleep 0.1
}

hold_until a "setup heading after A" at_least 100 50 20 450 60 FFFFFF
wait_until "$limit_s" "cursor on the officers' row" cursor_on 0

# Officers 3 -> 4: the digits' white pixels change.
digits() { count 250 150 310 190 FFFFFF; }
before=$(digits)
count_changed() { [ "$(digits)" != "$before" ]; }
for _ in $(seq 1 10); do
  tap dpright
  for _ in $(seq 1 20); do count_changed && break; sleep 0.1; done
  count_changed && break
done
count_changed || fail "the officers' count did not change with the D-pad"

walk_to_decide_line tap dpup
hold_until start "chase field after Start" at_least 100000 0 0 640 480 404040
"$XTOOL" shot "$wid" "$OUT/pad-chase.png"
hold_until b "title after B in the chase" title_shown "$title"
"$XTOOL" shot "$wid" "$OUT/pad-back-to-title.png"
close_game
echo "the controller drove title, setup, chase and back to the title"
