# Shared steps of the tests and measurements of the Windows programs under Wine; sourced.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exit status 77: ctest counts the test as skipped, with the reason said.
skip() {
  echo "SKIPPED: $*"
  exit 77
}

require_wine() {
  command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ] ||
    skip "Wine is not installed (scripts/install-deps windows installs it)"
}

# Starts PROGRAM ARGS... from FOLDER in the background (game_pid) and waits
# for its window captioned Murvello (wid). Wine starts slowly on a busy machine.
start_in() {
  local folder=$1
  shift
  (cd "$folder" && exec "$@") &
  game_pid=$!
  for _ in $(seq 1 1200); do
    if wid=$("$XTOOL" find Murvello 2>/dev/null); then return 0; fi
    kill -0 "$game_pid" 2>/dev/null || fail "$* exited before opening its window"
    sleep 0.1
  done
  fail "no window captioned Murvello appeared for $*"
}

# Polls COMMAND every 50 ms until it succeeds; fails with WHAT after SECONDS.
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

# Share of the window equal to the picture: at least PERCENT.
shows() { [ "$("$XTOOL" match "$wid" "$2")" -ge "$1" ]; }

# Pixels of a colour in a region at least MIN: at_least MIN X1 Y1 X2 Y2 RRGGBB.
at_least() {
  local min=$1
  shift
  [ "$("$XTOOL" count "$wid" "$@")" -ge "$min" ]
}

# The setup screen: its cursor on the first row.
setup_shown() { at_least 20 75 150 140 190 FFFFFF; }

# Held for a fifth of a second, as a person presses it.
press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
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
