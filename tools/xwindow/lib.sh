# Shared steps of the real-window tests; sourced with XTOOL and the game folder set.

# Xvfb fails a share of X connections opened at the same moment as another
# one: look at the display only once the game holds its own connections.
wait_for_x_connections() {
  for _ in $(seq 1 3000); do
    [ "$(find "/proc/$game_pid/fd" -lname 'socket:*' 2>/dev/null | wc -l)" -ge 2 ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before connecting to the display"
    sleep 0.01
  done
  fail "the game did not connect to the display"
}

# Waits up to SECONDS for the window captioned Murvello (wid) of the program
# started (game_pid), named WHAT in a failure; status 1 if the program ended
# first.
window_before_exit() {
  local seconds=$1 what=$2
  for _ in $(seq 1 $((seconds * 10))); do
    if wid=$("$XTOOL" find Murvello 2>/dev/null); then return 0; fi
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  fail "no window captioned Murvello appeared for $what"
}

wait_for_window() { window_before_exit "$@" || fail "$2 exited before opening its window"; }

# Starts the game (./murvello, or the program given, with any arguments
# after it) from GAME_DIR in the background and waits for its window.
start_game() {
  local program=${1:-./murvello}
  [ $# -gt 0 ] && shift
  (cd "$GAME_DIR" && exec "$program" "$@") &
  game_pid=$!
  wait_for_x_connections
  wait_for_window 30 "the game"
}

# Polls COMMAND every 50 ms until it succeeds; fails with WHAT after SECONDS.
# Time limits here are generous: the machine may be busy with other work.
wait_until() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$(($(date +%s%N) + seconds * 1000000000))
  until "$@"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended while waiting for $what"
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "no $what within $seconds s"
    sleep 0.05
  done
}

title_shown() { [ "$("$XTOOL" match "$wid" "$1")" -ge 99 ]; }

# Waits for the game's first frames to show the title image TITLE (at least
# 99 % of the window equal to it) and saves the window as SHOT. Later steps
# time themselves from here, not from the window's appearance: the game
# loads its files before its first frame.
expect_title() {
  local title=$1 shot=$2
  wait_until 30 "title image in the window" title_shown "$title"
  "$XTOOL" shot "$wid" "$shot"
}

# Pixels of a colour in a region at least MIN: at_least MIN X1 Y1 X2 Y2 RRGGBB.
at_least() {
  local min=$1
  shift
  [ "$(count "$@")" -ge "$min" ]
}

# Waits up to SECONDS for the program to end with exit code CODE.
expect_exit() {
  local seconds=$1 code=$2 status=0
  for _ in $(seq 1 $((seconds * 20))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" || status=$?
      [ "$status" -eq "$code" ] || fail "exit code $status, not $code"
      return 0
    fi
    sleep 0.05
  done
  kill "$game_pid" 2>/dev/null
  fail "the program did not end within $seconds s"
}

# Sends a close request and expects exit code 0 within 5 s.
close_game() {
  "$XTOOL" close "$wid"
  expect_exit 5 0
}

fail() {
  echo "FAIL: $*" >&2
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  exit 1
}

# Presses KEY the way a person does (held for a fifth of a second: fewer
# frames than the key repeat needs, however fast the game runs) and waits
# until the window shows what it should do (PREDICATE and its arguments).
press_until() {
  local key=$1 what=$2
  shift 2
  press "$key"
  wait_until 10 "$what after $key" "$@"
}

# The setup screen's cursor on ROW (0 officers, 1 thieves, 2 decide).
cursor_on() {
  local top=$((150 + 50 * $1))
  at_least 20 75 "$top" 140 $((top + 40)) FFFFFF
}

# A short press: fewer frames than the key repeat needs.
press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
  sleep 0.1
}

# Pixels of a colour in a region of the window: count X1 Y1 X2 Y2 RRGGBB.
count() { "$XTOOL" count "$wid" "$@"; }

# The row (0 to 2) of the setup screen's cursor, found by its left arrow;
# "none" while no cursor shows (without a font no text is drawn).
cursor_row() {
  local row
  for row in 0 1 2; do
    at_least 20 70 $((150 + 50 * row)) 145 $((190 + 50 * row)) FFFFFF && { echo "$row"; return; }
  done
  echo none
}
cursor_moved_from() { [ "$(cursor_row)" != "$1" ]; }

# Walks the setup screen's cursor onto the decide line with the command
# given (a short press of Up: from the first row it wraps round), looking
# after each press.
walk_to_decide_line() {
  local row
  for _ in $(seq 1 10); do
    row=$(cursor_row)
    [ "$row" = 2 ] && return 0
    "$@"
    for _ in $(seq 1 20); do cursor_moved_from "$row" && break; sleep 0.1; done
  done
  [ "$(cursor_row)" = 2 ] || fail "the cursor did not reach the decide line"
}

# From the setup screen to a running chase. A short press moves the cursor
# one row (a key repeats only after half a second held): the cursor is walked
# with Up (from the first row it wraps round to the decide line) and looked at
# after each press. Enter is then held until
# the chase shows; a held Enter is taken once. Without a font no cursor shows:
# then Up and a held Enter are tried in turn until the chase starts (Enter on
# another row does nothing).
start_chase() {
  if [ "$(cursor_row)" = none ]; then
    for _ in $(seq 1 8); do
      press Up
      xdotool keydown Return
      for _ in $(seq 1 20); do at_least 100000 0 0 640 480 404040 && break; sleep 0.1; done
      xdotool keyup Return
      at_least 100000 0 0 640 480 404040 && return 0
    done
    fail "no chase field after Up and Enter on every row"
  fi
  walk_to_decide_line press Up
  xdotool keydown Return
  wait_until 10 "chase field" at_least 100000 0 0 640 480 404040
  xdotool keyup Return
}
