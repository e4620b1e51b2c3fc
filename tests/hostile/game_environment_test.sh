#!/usr/bin/env bash
# The built game in a hostile environment, from outside:
#   no-display          no DISPLAY or WAYLAND_DISPLAY: a clear line on stderr and exit 1
#   no-audio            no usable sound device: runs a chase silently
#   no-font             fontconfig finds no font: says so once and runs without text
#   close-title|close-setup|close-chase
#                       a close request on that screen: exit 0 at the next frame
#   display-lost        the X server goes away under a chase: the game ends
#                       (it once spun forever tearing down its window)
# Usage: game_environment_test.sh MODE GAME_DIR XTOOL OUT_DIR
# Inside an X server, except no-display and display-lost (which starts its own).
set -uo pipefail
MODE=$1 GAME_DIR=$2 XTOOL=$3 OUT=$4
. "$(dirname "$0")/../window/lib.sh"
mkdir -p "$OUT"
log=$OUT/$MODE.stderr

# The close request is answered at the next frame gate; the rest is the
# platform's shutdown. Generous: a busy machine may stall a frame.
max_close_ms=5000

# Every step waits for what it needs to see, from the first frame on;
# to_chase starts on the setup screen.
title=$GAME_DIR/data/title.png
to_title() { expect_title "$title" "$OUT/$MODE-title.png"; }
to_setup() { to_title; press_until Return "setup screen" setup_shown; }
chase_shown() { at_least 100000 0 0 640 480 404040; }
to_chase() {
  if [ "$MODE" = no-font ]; then
    no_font_to_chase
    return
  fi
  press_until Down "cursor on the thieves" cursor_on 1
  press_until Down "cursor on the decide line" cursor_on 2
  press_until Return "chase field" chase_shown
}
# No text, so no cursor to watch: Down, then Enter, until Enter lands on
# the decide line. Enter does nothing on the other rows, and Down cycles.
no_font_to_chase() {
  local attempt deadline
  for attempt in $(seq 1 12); do
    press_long Down
    press_long Return
    deadline=$(($(date +%s%N) + 3000000000))
    while [ "$(date +%s%N)" -lt "$deadline" ]; do
      chase_shown && return 0
      sleep 0.05
    done
  done
  fail "no chase field after 12 tries of Down and Enter"
}
# Long enough for a slow frame, shorter than the key repeat.
press_long() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
  sleep 0.2
}
# The setup screen's lower half is black (with no font, its texts are not drawn).
setup_shown() { at_least $((640 * 180)) 0 300 640 480 000000; }

# Closes the window and expects exit code 0 within max_close_ms.
close_quickly() {
  local start now code=0
  start=$(date +%s%N)
  "$XTOOL" close "$wid"
  while kill -0 "$game_pid" 2>/dev/null; do
    now=$(date +%s%N)
    [ $(((now - start) / 1000000)) -le 10000 ] || fail "still running 10 s after the close request"
    sleep 0.002
  done
  now=$(date +%s%N)
  wait "$game_pid" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after the close request"
  local ms=$(((now - start) / 1000000))
  echo "ended ${ms} ms after the close request"
  [ "$ms" -le "$max_close_ms" ] || fail "took ${ms} ms to end (limit ${max_close_ms} ms)"
}

expect_running() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself: $(cat "$log")"
}

case $MODE in
  no-display)
    code=0
    (cd "$GAME_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 ./murvello) 2>"$log" || code=$?
    [ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "exit code $code without a display"
    grep -q '^murvello: cannot open the game window' "$log" || fail "no clear error line: $(cat "$log")"
    ;;
  no-audio)
    export SDL_AUDIODRIVER=none
    start_game 2>"$log"
    to_setup
    to_chase
    sleep 2
    expect_running
    close_quickly
    ;;
  no-font)
    echo '<fontconfig></fontconfig>' >"$OUT/empty-fonts.conf"
    export FONTCONFIG_FILE=$OUT/empty-fonts.conf
    start_game 2>"$log"
    to_setup
    [ "$(count 0 0 640 480 FFFFFF)" -eq 0 ] || fail "text drawn although no font was found"
    to_chase
    expect_running
    [ "$(grep -c 'no usable font' "$log")" -eq 1 ] || fail "the missing font is not reported once: $(cat "$log")"
    close_quickly
    ;;
  display-lost)
    exec 3>"$OUT/display-number"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
    server_pid=$!
    exec 3>&-
    for _ in $(seq 1 200); do [ -s "$OUT/display-number" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$OUT/display-number")
    start_game 2>"$log"
    to_setup
    to_chase
    kill "$server_pid"
    for _ in $(seq 1 200); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$game_pid" 2>/dev/null; then
      kill -9 "$game_pid"
      fail "still running 10 s after the display went away"
    fi
    code=0
    wait "$game_pid" || code=$?
    [ "$code" -ne 0 ] || fail "exit code 0 although the display went away"
    ;;
  close-title) start_game; to_title; close_quickly ;;
  close-setup) start_game; to_setup; close_quickly ;;
  close-chase) start_game; to_setup; to_chase; close_quickly ;;
  *) fail "unknown mode $MODE" ;;
esac
echo "$MODE passed"
