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
#   no-font-library     fontconfig cannot be loaded (a file that is no library,
#                       then a library without its calls, found first through
#                       LD_LIBRARY_PATH): the title shows, the loader's reason
#                       is said once and the texts come from the glyph atlas
#   close-title|close-setup|close-chase
#                       a close request on that screen: exit 0 at the next frame
#   display-lost        the X server is killed under a chase: within 2 s the
#                       game ends with exit 1 and one line naming the display
#                       (it once spun forever tearing down its window)
#   display-lost-box    the same with the message box open (no data folder)
#   display-cut-box     the server cuts the game's connection (xkill) while the
#                       box is open: the same, and the box goes with the game
# Usage: game_environment_test.sh MODE GAME_DIR XTOOL OUT_DIR
# Inside an X server, except no-display, unreachable-display and the display
# modes (which start their own).
set -uo pipefail
MODE=$1 GAME_DIR=$2 XTOOL=$3 OUT=$4
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
mkdir -p "$OUT"
log=$OUT/$MODE.stderr
# Its title is UTF-8, which the X tool's lookup (XFetchName) does not read.
box_shown() { xwininfo -name "Murvello cannot run as it should" >/dev/null 2>&1; }

# The close request is answered at the next frame gate; the rest is the
# platform's shutdown, which stops the background decodes rather than wait for
# them. Generous, from the close request: on a busy machine the game's threads
# may wait seconds for a processor.
max_close_ms=20000

# Every step waits for what it needs to see, from the first frame on;
# start_chase (tools/xwindow/lib.sh) starts on the setup screen.
title=$GAME_DIR/data/title.png
to_title() { expect_title "$title" "$OUT/$MODE-title.png"; }
to_setup() { to_title; press_until Return "setup screen" setup_shown; }
# The setup screen's lower half is black (with no font, its texts are not drawn).
setup_shown() { at_least $((640 * 180)) 0 300 640 480 000000; }

# Waits for the game to end, at most LIMIT ms after START (date +%s%N) when
# WHAT happened; end_ms is then the time it took, end_code its exit status.
wait_for_end() {
  local start=$1 limit=$2 what=$3 now
  while kill -0 "$game_pid" 2>/dev/null; do
    now=$(date +%s%N)
    [ $(((now - start) / 1000000)) -le "$limit" ] || fail "still running ${limit} ms after $what"
    sleep 0.002
  done
  now=$(date +%s%N)
  end_code=0
  wait "$game_pid" || end_code=$?
  end_ms=$(((now - start) / 1000000))
  echo "ended ${end_ms} ms after $what, exit status $end_code"
  [ "$end_ms" -le "$limit" ] || fail "took ${end_ms} ms to end after $what (limit ${limit} ms)"
}

# Closes the window and expects exit code 0 within max_close_ms.
close_quickly() {
  local start
  start=$(date +%s%N)
  "$XTOOL" close "$wid"
  wait_for_end "$start" "$max_close_ms" "the close request"
  [ "$end_code" -eq 0 ] || fail "exit code $end_code after the close request"
}

# Generous, from the moment the display goes: the game should need well under 1 s.
max_lost_ms=2000

# Every process under PID, children first.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1"); do
    descendants "$child"
    echo "$child"
  done
}

# PID runs: a process ended but not yet reaped (a zombie, whose parent ended
# too and which the machine's first process may never reap) does not.
running() {
  local state
  state=$(ps -o stat= -p "$1") && [ "${state#Z}" = "$state" ]
}

# The game on an Xvfb of the test's own, started from FOLDER; the X server's
# own PID in server_pid (a subshell's PID would leave the server running).
start_on_own_display() {
  local folder=$1
  exec 3>"$OUT/$MODE-display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
  server_pid=$!
  exec 3>&-
  trap 'kill "$server_pid" 2>/dev/null' EXIT
  for _ in $(seq 1 200); do [ -s "$OUT/$MODE-display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$OUT/$MODE-display")
  GAME_DIR=$folder start_game 2>"$log"
}

# Takes the display away under a running chase (HOW: kill the server, or cut
# the game's connection) and checks the end: exit status 1 and one line on
# stderr naming the display within max_lost_ms of it, no process left.
lose_display() {
  local how=$1 before processes start now
  before=$(wc -l <"$log")
  processes=$(descendants "$game_pid")
  start=$(date +%s%N)
  case $how in
    kill-server) kill "$server_pid" ;;
    cut-connection) xkill -id "$wid" >/dev/null ;;
  esac
  wait_for_end "$start" "$max_lost_ms" "the display went ($how)"
  [ "$end_code" -eq 1 ] || fail "exit status $end_code after the display went"
  local said
  said=$(tail -n +$((before + 1)) "$log")
  [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] && [ "$said" = "murvello: lost the display \"$DISPLAY\": its X server ended or cut the connection" ] ||
    fail "not one line naming the display $DISPLAY: $said"
  for pid in $processes; do
    while running "$pid"; do
      now=$(date +%s%N)
      [ $(((now - start) / 1000000)) -le "$max_lost_ms" ] ||
        fail "process $pid of the game still there ${max_lost_ms} ms after the display went: $(ps -o args= -p "$pid")"
      sleep 0.01
    done
  done
}

# The program alone in a folder: no data beside it, none installed near it.
empty_folder() {
  local empty=$OUT/$MODE-folder
  rm -rf "$empty" && mkdir -p "$empty"
  cp "$GAME_DIR/murvello" "$empty/"
  echo "$empty"
}

# No font to draw with: said once at start-up, on the title, which draws no
# text; the texts come from the glyph atlas the build made, with no message box.
expect_texts_from_atlas() {
  wait_until 10 "word at start-up of the missing font" grep -q 'no usable font' "$log"
  grep -q 'drawn from the glyph atlas .*data/glyphs.bin instead (install fonts-ipafont-gothic' "$log" ||
    fail "the atlas in the font's place is not said: $(cat "$log")"
  to_setup
  [ "$(count 0 0 640 480 FFFFFF)" -gt 0 ] || fail "no text drawn from the glyph atlas"
  start_chase
  expect_running
  [ "$(grep -c 'no usable font' "$log")" -eq 1 ] || fail "the missing font is not reported once: $(cat "$log")"
  ! box_shown || fail "a message box although the texts are drawn"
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
    empty=$(empty_folder)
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
    expect_texts_from_atlas
    close_quickly
    ;;
  no-font-library)
    shadow=$OUT/$MODE-libraries
    # What stands in fontconfig's place, and the loader's reason it gives.
    while read -r stand_in reason; do
      rm -rf "$shadow" && mkdir -p "$shadow"
      case $stand_in in
        text) echo "no library" >"$shadow/libfontconfig.so.1" ;;
        empty) cp "$EMPTY_LIBRARY" "$shadow/libfontconfig.so.1" ;;
      esac
      LD_LIBRARY_PATH=$shadow start_game 2>"$log"
      expect_texts_from_atlas
      said="murvello: libfontconfig.so.1 could not be loaded ($shadow/libfontconfig.so.1: $reason); no font can be looked up (install libfontconfig1)"
      [ "$(grep -cFx "$said" "$log")" -eq 1 ] && [ "$(grep -c 'libfontconfig' "$log")" -eq 1 ] ||
        fail "with $stand_in in fontconfig's place, not said once: \"$said\": $(cat "$log")"
      close_quickly
    done <<'CASES'
text file too short
empty undefined symbol: FcInitLoadConfigAndFonts
CASES
    ;;
  display-lost)
    start_on_own_display "$GAME_DIR"
    to_setup
    start_chase
    lose_display kill-server
    ;;
  display-lost-box | display-cut-box)
    start_on_own_display "$(empty_folder)"
    wait_until 10 "message box" box_shown
    [ -n "$(descendants "$game_pid")" ] || fail "no process of the message box under the game"
    press_until Return "setup heading" at_least 100 50 20 450 60 FFFFFF
    start_chase
    if [ "$MODE" = display-lost-box ]; then lose_display kill-server; else lose_display cut-connection; fi
    ;;
  close-title) start_game; to_title; close_quickly ;;
  close-setup) start_game; to_setup; close_quickly ;;
  close-chase) start_game; to_setup; start_chase; close_quickly ;;
  *) fail "unknown mode $MODE" ;;
esac
echo "$MODE passed"
