# Shared steps of the tests and measurements of the Windows programs under
# Wine, beside those of every window test (lib.sh); sourced with XTOOL set.
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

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
# for its window (wid). Wine starts slowly on a busy machine, and opens its
# display connections from several processes while this looks for the
# window; Xvfb fails a share of connections opened at the same moment, and
# a program that lost its own ends before its window. Such a start is made
# once more; a program that never opens its window still fails.
start_in() {
  local folder=$1
  shift
  for attempt in 1 2; do
    (cd "$folder" && exec "$@") &
    game_pid=$!
    window_before_exit 120 "$*" && return 0
    echo "$* ended before opening its window (start $attempt of 2)" >&2
  done
  fail "$* exited before opening its window"
}

# Share of the window equal to the picture: at least PERCENT.
shows() { [ "$("$XTOOL" match "$wid" "$2")" -ge "$1" ]; }

# The setup screen: its cursor on the first row.
setup_shown() { at_least 20 75 150 140 190 FFFFFF; }
