#!/usr/bin/env bash
# The zip unpacked into a folder named ゲーム: it holds what a Windows user
# needs, and both programs run from there, started from another folder.
# Usage: zip_test.sh ZIP CMAKE WINE_RUN XTOOL OUT_DIR   (inside an X server)
set -uo pipefail
ZIP=$1 CMAKE=$2 WINE_RUN=$3 XTOOL=$4 OUT=$5
. "$(dirname "$0")/../../tools/xwindow/wine_lib.sh"
require_wine

rm -rf "$OUT" && mkdir -p "$OUT/ゲーム" "$OUT/elsewhere"
(cd "$OUT/ゲーム" && "$CMAKE" -E tar xf "$ZIP") || fail "cannot unpack $ZIP"
folder=$(echo "$OUT"/ゲーム/Murvello-*-windows-x64)
for file in murvello.exe murvello-lab.exe libsndfile.dll libsoxr.dll data/glyphs.bin data/title.png README.txt \
            licenses/murvello/LICENSE licenses/libsndfile/copyright licenses/libsdl2/copyright; do
  [ -f "$folder/$file" ] || fail "the zip holds no $file"
done

# One version everywhere: the folder's name, README.txt's first line, --version.
version=${folder##*/Murvello-}
version=${version%-windows-x64}
[ "$(head -n 1 "$folder/README.txt")" = "Murvello $version for Windows"$'\r' ] ||
  fail "README.txt does not name version $version: $(head -n 1 "$folder/README.txt")"

cd "$OUT/elsewhere" || exit 1
"$WINE_RUN" "$folder/murvello-lab.exe" --version | grep -qF "$version" || fail "murvello-lab.exe --version does not name $version"
output=$("$WINE_RUN" "$folder/murvello-lab.exe" chase --seed 1 --officers 10 --thieves 3) ||
  fail "the lab failed from ゲーム"
[ "$(grep -c '^capture ' <<<"$output")" -eq 3 ] || fail "not a whole chase of 3 captures: $output"
"$WINE_RUN" "$folder/murvello-lab.exe" shot --out shots >/dev/null || fail "the lab's shot failed from ゲーム"
[ -n "$(find shots -name '*.png')" ] || fail "the lab wrote no screenshot"

start_in "$OUT/elsewhere" "$WINE_RUN" "$folder/murvello.exe"
wait_until 60 "title from ゲーム" shows 99 "$folder/data/title.png"
press Escape
expect_exit 20 0
echo "zip test passed"
