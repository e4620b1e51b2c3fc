#!/usr/bin/env bash
# The built game in a hostile environment, from outside:
#   no-display          no DISPLAY or WAYLAND_DISPLAY: a clear line on stderr and exit 1
#   unreachable-display DISPLAY names a display with no server: the message
#                       names it, exit 1
#   empty-folder        started from an empty folder with no data anywhere:
#                       says which files are missing and where it looked, runs on
#   no-audio            no usable sound device: one line says so, none of the
#                       sound library's own, and a chase runs silently
#   no-font             fontconfig finds no font: says so once and draws the
#                       texts from the glyph atlas
#   close-title|close-setup|close-chase
#                       a close request on that screen: exit 0 at the next frame
#   display-lost        the X server goes away under a chase: the game ends
#                       (it once spun forever tearing down its window)
# Usage: game_environment_test.sh MODE GAME_DIR XTOOL OUT_DIR
# Inside an X server, except no-display, unreachable-display and display-lost
# (which starts its own).
set -uo pipefail
MODE=$1 GAME_DIR=$2 XTOOL=$3 OUT=$4
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$OUT"
log=$OUT/$MODE.stderr
# Its title is UTF-8, which the X tool's lookup (XFetchName) does not read.
box_shown() { xwininfo -name "Murvello cannot run as it should" >/dev/null 2>&1; }

# The close request is answered at the next frame gate; the rest is the
# platform's shutdown. Generous: a busy machine may stall a frame.
max_close_ms=5000

# Every step waits for what it needs to see, from the first frame on;
# start_chase (tools/xwindow/lib.sh) starts on the setup screen.
title=$GAME_DIR/data/title.png
to_title() { expect_title "$title" "$OUT/$MODE-title.png"; }
to_setup() { to_title; press_until Return "setup screen" setup_shown; }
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
    # Unset, and set but empty (which names no display either).
    for display in unset empty; do
      code=0
      if [ "$display" = unset ]; then unset DISPLAY; else export DISPLAY=; fi
      (cd "$GAME_DIR" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 ./murvello) 2>"$log" || code=$?
      [ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "exit code $code with DISPLAY $display"
      [ "$(cat "$log")" = "murvello: cannot open the game window: no display: neither DISPLAY nor WAYLAND_DISPLAY names one" ] ||
        fail "not one clear line with DISPLAY $display: $(cat "$log")"
    done
    ;;
  unreachable-display)
    # A display number far above those that xvfb-run -a hands out.
    for n in $(seq 599 699); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
    code=0
    (cd "$GAME_DIR" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$n" timeout 10 ./murvello) 2>"$log" ||
      code=$?
    [ "$code" -eq 1 ] || fail "exit code $code with DISPLAY=:$n unreachable"
    grep -q "^murvello: cannot open the game window: .*\":$n\"" "$log" ||
      fail "the message does not name :$n: $(cat "$log")"
    # The game's line alone: none of libwayland's about XDG_RUNTIME_DIR before it.
    [ "$(wc -l <"$log")" -eq 1 ] || fail "more than the game's line: $(cat "$log")"
    ;;
  empty-folder)
    # The program alone in a folder: no data beside it, none installed near it.
    empty=$OUT/empty-folder
    rm -rf "$empty" && mkdir -p "$empty"
    cp "$GAME_DIR/murvello" "$empty/"
    GAME_DIR=$empty
    start_game 2>"$log"
    wait_until 10 "word on stderr of the missing data" grep -q '^murvello:   data/pit.wav' "$log"
    grep -q "^murvello: no data folder with the game's files in $empty/data" "$log" ||
      fail "no summary naming the folders looked in: $(cat "$log")"
    [ "$(grep -c '^murvello:   data/.*: missing$' "$log")" -eq 16 ] ||
      fail "not every one of the 16 files is named missing: $(cat "$log")"
    # Said in a message box too, for a player with no terminal; it goes with the game.
    wait_until 10 "message box" box_shown
    close_game
    ! box_shown || fail "the message box outlived the game"
    ;;
  no-audio)
    # ALSA with an empty configuration fails on every machine, sound card or not.
    : >"$OUT/empty-alsa.conf"
    export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$OUT/empty-alsa.conf
    start_game 2>"$log"
    to_setup
    start_chase
    sleep 2
    expect_running
    [ "$(grep -c '^murvello: no sound device .*the game runs silent$' "$log")" -eq 1 ] ||
      fail "the silent start is not said in one line: $(cat "$log")"
    ! grep -q 'ALSA lib' "$log" || fail "the sound library's own messages reach stderr: $(cat "$log")"
    close_quickly
    ;;
  no-font)
    echo '<fontconfig></fontconfig>' >"$OUT/empty-fonts.conf"
    export FONTCONFIG_FILE=$OUT/empty-fonts.conf
    start_game 2>"$log"
    # Said at start-up, on the title, which draws no text; the texts come
    # from the glyph atlas the build made.
    wait_until 10 "word at start-up of the missing font" grep -q 'no usable font' "$log"
    grep -q 'drawn from the glyph atlas .*data/glyphs.bin instead (install fonts-ipafont-gothic' "$log" ||
      fail "the atlas in the font's place is not said: $(cat "$log")"
    to_setup
    [ "$(count 0 0 640 480 FFFFFF)" -gt 0 ] || fail "no text drawn from the glyph atlas"
    start_chase
    expect_running
    [ "$(grep -c 'no usable font' "$log")" -eq 1 ] || fail "the missing font is not reported once: $(cat "$log")"
    ! box_shown || fail "a message box although the texts are drawn"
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
    start_chase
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
  close-chase) start_game; to_setup; start_chase; close_quickly ;;
  *) fail "unknown mode $MODE" ;;
esac
echo "$MODE passed"
