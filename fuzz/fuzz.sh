#!/usr/bin/env bash
# Builds the loaders' fuzz targets with clang and runs each for a while on a
# corpus seeded with the game's generated data.
#   fuzz/fuzz.sh FUZZ_BUILD_DIR DATA_DIR SECONDS [TARGET...]   (targets: image wave vorbis)
# Findings land in FUZZ_BUILD_DIR/findings/<target>/; the exit status is
# non-zero when any target found one.
set -euo pipefail

build=$1 data=$2 seconds=$3
shift 3
targets=("$@")
[ $# -gt 0 ] || targets=(image wave vorbis)

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$(dirname "$0")" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >/dev/null

# Seeds larger than this (the long music track) make every run slow and add
# nothing the short impacts do not already cover.
max_len=65536

declare -A suffix=([image]=png [wave]=wav [vorbis]=ogg)

status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  find "$data" -maxdepth 1 -name "*.${suffix[$target]}" -size -$((max_len + 1))c -exec cp -n {} "$corpus"/ \;
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz_$target" "$corpus" -max_total_time="$seconds" -max_len=$max_len -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$findings/" -close_fd_mask=1; then
    status=1
  fi
done
exit $status
