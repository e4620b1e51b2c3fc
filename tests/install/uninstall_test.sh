#!/usr/bin/env bash
# Uninstalling removes every file the install put in place, and the game's
# own folders with them.
# Usage: uninstall_test.sh SOURCE_DIR MANIFEST PREFIX   (DATADIR set)
set -uo pipefail
SOURCE=$1 MANIFEST=$2 PREFIX=$3

cmake -DMANIFEST="$MANIFEST" -P "$SOURCE/dist/uninstall.cmake" >/dev/null || { echo "FAIL: uninstall" >&2; exit 1; }
left=$(find "$PREFIX" -type f)
[ -z "$left" ] || { echo "FAIL: files left behind:" >&2; echo "$left" >&2; exit 1; }
[ ! -e "$PREFIX/$DATADIR/murvello" ] || { echo "FAIL: $DATADIR/murvello is still there" >&2; exit 1; }
rm -rf "$PREFIX"
echo "uninstall test passed"
