#!/usr/bin/env bash
# The Windows lab under Wine gives what the Linux lab gives, byte for byte:
# traces on every processor path this machine runs, stats, the screenshots,
# a played frame and its sound log, rendered frames, decoded data files (the
# Ogg Vorbis music within one step of a sample: the two builds' libvorbis
# may round differently).
# Usage: lab_compare_test.sh WINDOWS_LAB LINUX_LAB WINE_RUN KEY_SCRIPT OUT_DIR
set -uo pipefail
WINDOWS_LAB=$1 LINUX_LAB=$2 WINE_RUN=$3 KEYS=$4 OUT=$5
. "$(dirname "$0")/../../tools/xwindow/wine_lib.sh"
require_wine

rm -rf "$OUT" && mkdir -p "$OUT/linux" "$OUT/windows"
windows_dir=$(dirname "$WINDOWS_LAB")
linux_dir=$(dirname "$LINUX_LAB")

# Runs the same lab command on both, each from its own folder (with data/),
# stdout into SIDE/NAME.out; file arguments name files under SIDE/.
both() {
  local name=$1
  shift
  (cd "$linux_dir" && "$LINUX_LAB" "${@//@/$OUT/linux/}" >"$OUT/linux/$name.out") ||
    fail "Linux lab $* failed"
  (cd "$windows_dir" && "$WINE_RUN" "$WINDOWS_LAB" "${@//@/$OUT/windows/}" >"$OUT/windows/$name.out") ||
    fail "Windows lab $* failed"
}

same() {
  local file=$1
  cmp -s "$OUT/linux/$file" "$OUT/windows/$file" || fail "$file differs between Linux and Windows"
}

# Seeds × sizes, on every path: the rare fall-backs to the maths library
# come up in long, crowded chases.
paths=(plain)
grep -qw avx2 /proc/cpuinfo && paths+=(avx2)
grep -qw avx512f /proc/cpuinfo && paths+=(avx512)
for path in "${paths[@]}"; do
  for chase in "7 1 1" "1 3 20" "42 20 20" "2024 50 50"; do
    read -r seed officers thieves <<<"$chase"
    name=trace-$path-$seed-$officers-$thieves
    MURVELLO_CPU=$path both "$name" trace --seed "$seed" --officers "$officers" --thieves "$thieves" --frames 3000
    same "$name.out"
  done
done
echo "traces equal on: ${paths[*]}"

both stats stats --seeds 1..300 --officers 10 --thieves 10 --csv
same stats.out

both shot shot --out @shots
for file in "$OUT"/linux/shots/*.png; do same "shots/$(basename "$file")"; done

both play play --seed 5 --script "$KEYS" --frame 1500 --out @play.png --sounds @sounds.log
same play.png
same sounds.log

both render render --seed 9 --officers 5 --thieves 5 --every 150 --max-frames 900 --out @frames
for file in "$OUT"/linux/frames/*.png; do same "frames/$(basename "$file")"; done

for file in "$linux_dir"/data/*; do
  name=$(basename "$file")
  [ "$name" = glyphs.bin ] && continue
  both "decode-$name" decode "data/$name" --out "@$name.decoded"
  case $name in
    *.ogg) /usr/bin/python3 "$(dirname "$0")/wave_close.py" "$OUT/linux/$name.decoded" "$OUT/windows/$name.decoded" 1 ||
             fail "$name decodes differently" ;;
    *) same "$name.decoded" ;;
  esac
done

echo "Windows lab test passed"
