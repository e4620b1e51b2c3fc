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

# Starts the game (./murvello, or the program given) from GAME_DIR in the
# background and waits for its window.
start_game() {
  local program=${1:-./murvello}
  (cd "$GAME_DIR" && exec "$program") &
  game_pid=$!
  wait_for_x_connections
  for _ in $(seq 1 300); do
    if wid=$("$XTOOL" find Murvello 2>/dev/null); then return 0; fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before opening its window"
    sleep 0.1
  done
  fail "no window captioned Murvello appeared"
}

# Polls COMMAND every 50 ms until it succeeds; fails with WHAT after SECONDS.
# Time limits here are generous: the machine may be busy with other work.
wait_until() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$(($(date +%s%N) + seconds * 1000000000))
  until "$@"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $what"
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

# Sends a close request and expects exit code 0 within 5 s.
close_game() {
  "$XTOOL" close "$wid"
  for _ in $(seq 1 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      local code=0
      wait "$game_pid" || code=$?
      [ "$code" -eq 0 ] || fail "exit code $code after the close request"
      return 0
    fi
    sleep 0.05
  done
  kill "$game_pid" 2>/dev/null
  fail "the game did not end within 5 s of the close request"
}

fail() {
  echo "FAIL: $*" >&2
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  exit 1
}

# Presses a key the way a person does. Held for a fifth of a second so that
# a frame slowed by a loaded machine still sees it down at two frame ends.
press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
  sleep 0.1
}

# Pixels of a colour in a region of the window: count X1 Y1 X2 Y2 RRGGBB.
count() { "$XTOOL" count "$wid" "$@"; }

# Runs COMMAND... every 20 ms until it succeeds; fails with WHAT once LIMIT
# seconds have passed since the call (the event it follows).
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$(($(date +%s%N) + limit * 1000000000))
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "$what within $limit s"
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited while waiting: $what"
    sleep 0.02
  done
}
