#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the programs, the
# data folder and what a desktop needs to list the game are all in place.
# Usage: install_test.sh BUILD_DIR PREFIX   (BINDIR, DATADIR, MANDIR set)
set -uo pipefail
BUILD=$1 PREFIX=$2
# The 16 pictures and sounds, the window's icon and the glyph atlas.
DATA_FILE_COUNT=18
ICON_SIZES=(16 32 48 64 128 192 256 512)

rm -rf "$PREFIX"
cmake --install "$BUILD" --prefix "$PREFIX" --component murvello >/dev/null || { echo "FAIL: install"; exit 1; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for program in murvello murvello-lab; do
  [ -x "$PREFIX/$BINDIR/$program" ] || fail "$BINDIR/$program is missing or not executable"
done
for file in "$DATADIR/applications/murvello.desktop" \
            "$DATADIR/metainfo/net.murvello.murvello.metainfo.xml" \
            "$MANDIR/man6/murvello.6" "$MANDIR/man6/murvello-lab.6"; do
  [ -f "$PREFIX/$file" ] || fail "$file is missing"
done
for size in "${ICON_SIZES[@]}"; do
  icon="$DATADIR/icons/hicolor/${size}x${size}/apps/murvello.png"
  cmp -s "$BUILD/icons/hicolor/${size}x${size}/apps/murvello.png" "$PREFIX/$icon" || fail "$icon is missing or differs"
done

data="$PREFIX/$DATADIR/murvello/data"
diff -r "$BUILD/data" "$data" >&2 || fail "the installed data folder differs from the built one"
count=$(find "$data" -type f | wc -l)
[ "$count" -eq "$DATA_FILE_COUNT" ] || fail "$count data files installed, not $DATA_FILE_COUNT"

[ "$failures" -eq 0 ] || exit 1
echo "install test passed"
