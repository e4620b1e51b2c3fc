#!/usr/bin/env bash
# The player's keys and the window's icon, in a real window under a window
# manager (openbox: fullscreen needs one):
#   the window carries the game's icon (_NET_WM_ICON);
#   F11 and Alt+Enter fill the screen and give back the 640 × 480 window,
#   and are no input to the title screen;
#   taps shorter than a frame are taken: Enter opens the setup screen, Esc
#   there brings back the title, the keypad's Enter opens the setup screen;
#   Esc during a chase shows the title at once, and Esc on the title ends
#   the game with exit code 0.
# Usage: keys_window_test.sh GAME_DIR XTOOL OUT_DIR   (inside an X server)
set -uo pipefail
GAME_DIR=$1 XTOOL=$2 OUT=$3
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$OUT"
title=$GAME_DIR/data/title.png

# Generous limits: the machine is shared. Each is counted from the key event.
limit_s=10

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null' EXIT
wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }
for _ in $(seq 1 100); do wm_running && break; sleep 0.05; done
wm_running || fail "openbox did not start"
screen=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')

start_game
xdotool windowactivate --sync "$wid" 2>/dev/null
expect_title "$title" "$OUT/keys-title.png"
size_is() { [ "$("$XTOOL" size "$wid")" = "$1" ]; }

icon=$(xprop -id "$wid" _NET_WM_ICON)
grep -q 'Icon (64 x 64)' <<<"$icon" || fail "the window carries no 64 x 64 icon: ${icon:0:200}"

for keys in F11 alt+Return; do
  xdotool key "$keys"
  wait_until "$limit_s" "$screen window after $keys" size_is "$screen"
  xdotool key "$keys"
  wait_until "$limit_s" "640x480 window after $keys again" size_is 640x480
  # The keys are no input to the screens: the title stays.
  wait_until "$limit_s" "title after $keys" title_shown "$title"
done

# Each key is held until the window shows that the game took it: a loaded
# machine may take longer than any fixed press between two frame ends.
hold_until() {
  local key=$1 what=$2
  shift 2
  xdotool keydown "$key"
  wait_until "$limit_s" "$what" "$@"
  xdotool keyup "$key"
}
# Taps as remote desktops and automation tools send them: down and up at
# once, between two frame ends.
setup_heading=(at_least 100 50 20 450 60 FFFFFF)
xdotool key --delay 0 Return
wait_until "$limit_s" "setup heading after a tap of Enter" "${setup_heading[@]}"
xdotool key --delay 0 Escape
wait_until "$limit_s" "title after a tap of Esc on the setup screen" title_shown "$title"
xdotool key --delay 0 KP_Enter
wait_until "$limit_s" "setup heading after a tap of the keypad's Enter" "${setup_heading[@]}"
start_chase

esc_start=$(date +%s%N)
hold_until Escape "title after Esc in the chase" title_shown "$title"
echo "the title showed $((($(date +%s%N) - esc_start) / 1000000)) ms after Esc went down (the headless test holds it to the same frame)"
"$XTOOL" shot "$wid" "$OUT/title-after-esc.png"
# Long enough for a slow frame end to see Esc released before the next press.
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the Esc that left the chase also ended the game"

xdotool keydown Escape
start=$(date +%s%N)
while kill -0 "$game_pid" 2>/dev/null; do
  [ $((($(date +%s%N) - start) / 1000000000)) -lt "$limit_s" ] || fail "Esc on the title did not end the game"
  sleep 0.02
done
xdotool keyup Escape
code=0
wait "$game_pid" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after Esc on the title"
echo "keys window test passed"
