#!/usr/bin/env bash
# Uninstalling a prefix removes every file the install put there, and the
# game's own folders with them, and nothing of another prefix's install;
# a second uninstall says there is nothing to remove.
# Usage: uninstall_test.sh SOURCE_DIR BUILD_DIR PREFIX   (DATADIR set)
set -uo pipefail
SOURCE=$1 BUILD=$2 PREFIX=$3
other=$PREFIX-other

uninstall() { cmake -DBUILD="$BUILD" -DPREFIX="$1" -P "$SOURCE/dist/uninstall.cmake"; }
fail() { echo "FAIL: $*" >&2; rm -rf "$other"; exit 1; }

rm -rf "$other"
cmake --install "$BUILD" --prefix "$other" --component murvello >/dev/null || fail "install into $other"
uninstall "$PREFIX" >/dev/null || fail "uninstall"
left=$(find "$PREFIX" -type f)
[ -z "$left" ] || fail "files left behind: $left"
[ ! -e "$PREFIX/$DATADIR/murvello" ] || fail "$DATADIR/murvello is still there"
diff -r "$BUILD/data" "$other/$DATADIR/murvello/data" >&2 || fail "the other prefix's install was touched"

again=$(uninstall "$PREFIX") || fail "a second uninstall failed"
grep -q "Nothing to remove: nothing from .* is installed in $PREFIX" <<<"$again" || fail "a second uninstall says: $again"
uninstall "$other" >/dev/null || fail "uninstall of $other"
[ -z "$(find "$other" -type f)" ] || fail "files left in $other"
rm -rf "$PREFIX" "$other"
echo "uninstall test passed"
