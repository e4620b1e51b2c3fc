#!/usr/bin/env bash
# Runs one test that opens windows under Wine on an X display of its own, in
# a Wine prefix kept for such tests. Wine's desktop process stays bound to the
# display it first met, so the test's Wine session ends with it.
#   on_display.sh TEST_SCRIPT [ARGS...]
set -u
export WINEPREFIX=${MURVELLO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/murvello}/wine-prefix-windows
xvfb-run -a -s "-screen 0 1024x768x24" "$@"
status=$?
if [ -x /usr/lib/wine/wineserver ]; then /usr/lib/wine/wineserver -k 2>/dev/null; fi
exit $status
