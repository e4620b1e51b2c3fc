#!/usr/bin/env bash
# The player's keys and the window's icon, in a real window under a window
# manager (openbox: fullscreen needs one):
#   the window carries the game's icon (_NET_WM_ICON);
#   F11 and Alt+Enter fill the screen and give back the 640 × 480 window,
#   and are no input to the title screen;
#   Esc during a chase shows the title at once, and Esc on the title ends
#   the game with exit code 0.
# Usage: keys_window_test.sh GAME_DIR XTOOL OUT_DIR   (inside an X server)
set -uo pipefail
GAME_DIR=$1 XTOOL=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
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
shows_title() { [ "$("$XTOOL" match "$wid" "$title")" -ge 99 ]; }
size_is() { [ "$("$XTOOL" size "$wid")" = "$1" ]; }
wait_until "$limit_s" "the title did not show after the window appeared" shows_title

icon=$(xprop -id "$wid" _NET_WM_ICON)
grep -q 'Icon (64 x 64)' <<<"$icon" || fail "the window carries no 64 x 64 icon: ${icon:0:200}"

for keys in F11 alt+Return; do
  xdotool key "$keys"
  wait_until "$limit_s" "$keys did not fill the $screen screen" size_is "$screen"
  xdotool key "$keys"
  wait_until "$limit_s" "$keys again did not restore the 640x480 window" size_is 640x480
  wait_until "$limit_s" "the title is not shown after $keys (it must be no input to the screens)" shows_title
done

# Each key is held until the screen shows that the game took it: a loaded
# machine may take longer than any fixed press between two frame ends.
hold_until() {
  local key=$1 what=$2
  shift 2
  xdotool keydown "$key"
  wait_until "$limit_s" "$what" "$@"
  xdotool keyup "$key"
}
setup_shown() { [ "$(count 50 20 450 60 FFFFFF)" -gt 100 ]; }
# The row (0 to 2) of the cursor's left arrow on the setup screen.
cursor_row() {
  local row
  for row in 0 1 2; do
    [ "$(count 70 $((150 + 50 * row)) 145 $((190 + 50 * row)) FFFFFF)" -gt 20 ] && { echo "$row"; return; }
  done
  echo none
}
cursor_left() { [ "$(cursor_row)" != "$1" ]; }
chase_shown() { [ "$(count 0 0 640 480 404040)" -gt $((640 * 480 / 2)) ]; }
hold_until Return "Enter on the title did not open the setup screen" setup_shown
# Up from the first row wraps round to the decide line. A held key repeats
# after half a second, which a slow look at the window may miss: look again.
for _ in 1 2 3 4 5 6; do
  row=$(cursor_row)
  [ "$row" = 2 ] && break
  hold_until Up "Up did not move the cursor" cursor_left "$row"
  sleep 0.3
done
[ "$(cursor_row)" = 2 ] || fail "the cursor did not reach the decide line"
hold_until Return "Enter on the decide line did not start the chase" chase_shown

esc_start=$(date +%s%N)
hold_until Escape "Esc during the chase did not bring the title" shows_title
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
