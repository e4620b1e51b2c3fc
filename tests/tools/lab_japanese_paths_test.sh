#!/usr/bin/env bash
# Every lab command that takes a path, on files and folders named in
# Japanese, with the programs unpacked into a folder named ゲーム and started
# from another folder (the paths given as the system writes them: Z:\... under
# Wine). Narrow paths are read in the ANSI code page on Windows, where these
# names are lost.
#   lab_japanese_paths_test.sh PROGRAM_FOLDER LAB WORK [RUNNER]
# PROGRAM_FOLDER holds LAB, its libraries and data/; RUNNER (scripts/wine-run
# for the Windows build) runs it, nothing for the Linux build.
set -euo pipefail
. "$(dirname "$0")/../../tools/xwindow/wine_lib.sh"

programs=$(cd "$1" && pwd)
lab_name=$2
work=$3
runner=${4:-}
[ -z "$runner" ] || require_wine

rm -rf "$work"
game=$work/ゲーム
elsewhere=$work/よそ
mkdir -p "$game" "$elsewhere"
cp -r "$programs/$lab_name" "$programs/data" "$game/"
find "$programs" -maxdepth 1 -name '*.dll' -exec cp {} "$game/" \;
cp -r "$game/data" "$game/データ"
cd "$elsewhere"

# A path as the program's system writes it.
system_path() {
  if [ -n "$runner" ]; then echo "Z:${1//\//\\}"; else echo "$1"; fi
}

# Runs the lab with ARGS, expecting exit status 0; its output in $out.
lab() {
  local status=0
  out=$($runner "$game/$lab_name" "$@" 2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "murvello-lab $* exited with $status: $out"
}

# FILE is a PNG of WIDTH x HEIGHT.
expect_png() {
  local file=$1 size
  [ -f "$file" ] || fail "$file was not written"
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$size" = "$2" ] || fail "$file is $size, not $2"
}

ok_lines() { grep -c ' ok$' <<<"$out" || true; }

# data: the folder beside the program, then a folder named in Japanese.
lab data
[ "$(ok_lines)" -eq 16 ] || fail "data found $(ok_lines) of 16 files beside the program:
$out"
lab data "$(system_path "$game/データ")"
[ "$(ok_lines)" -eq 16 ] || fail "data found $(ok_lines) of 16 files in データ:
$out"
grep -q "データ" <<<"$out" || fail "data does not print the folder's name: $out"

# decode: a sound and a picture from the Japanese folder, into Japanese names.
lab decode "$(system_path "$game/データ/pi.wav")" --out 音.wav
[ "$(head -c 4 音.wav)" = RIFF ] || fail "decode wrote no WAVE file 音.wav"
lab decode "$(system_path "$game/データ/D.png")" --out 絵.png
[ -f 絵.png ] || fail "decode wrote no 絵.png"

# render and shot into folders named in Japanese.
lab render --seed 1 --max-frames 2 --out 描画 --apng 動画.png
expect_png 描画/frame-000000.png 640x480
expect_png 動画.png 640x480
lab shot --out 画面
for name in title setup chase result; do expect_png "画面/$name.png" 640x480; done

# play: a key script and a sound log named in Japanese.
# Enter on the title, down twice to 決定 and Enter: the countdown beeps.
printf '%s\n' '30 enter down' '31 enter up' '40 down down' '41 down up' '50 down down' '51 down up' \
  '60 enter down' '61 enter up' >キー.keys
lab play --seed 1 --script "$(system_path "$elsewhere/キー.keys")" --frame 90 --out 再生.png --sounds 音の記録.txt
expect_png 再生.png 640x480
grep -q ' start ' 音の記録.txt || fail "play logged no sound start in 音の記録.txt"

# sweep in one go, then in shards merged.
sweep=(--officers 1..2 --thieves 1..2 --seeds 1..2 --max-frames 600 --jobs 1)
lab sweep "${sweep[@]}" --out 地図.png --csv 結果.csv
[ -f 地図.png ] || fail "sweep wrote no 地図.png"
[ "$(head -n 1 結果.csv)" = "officers,thieves,chases,ended,medianSeconds,neverEndedShare" ] ||
  fail "sweep wrote no 結果.csv"
lab sweep "${sweep[@]}" --shard 1/2 --csv 部分1.csv
lab sweep "${sweep[@]}" --shard 2/2 --csv 部分2.csv
lab merge 部分1.csv 部分2.csv --out 合併.png --csv 合併.csv
cmp -s 地図.png 合併.png || fail "merge's 合併.png differs from the sweep's 地図.png"
cmp -s 結果.csv 合併.csv || fail "merge's 合併.csv differs from the sweep's 結果.csv"
echo "every lab command read and wrote its files named in Japanese"
