#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang and runs each for a while on a
# corpus seeded with the game's generated data, fuzz/seeds/ and, where the
# build made them beside the data, the decode table's made sounds (FLAC,
# Opus, AIFF, 5.1 WAVE...).
#   fuzz/fuzz.sh FUZZ_BUILD_DIR DATA_DIR SECONDS [TARGET...]
#   (targets: image sound sweep_part key_script command_line)
# Findings land in FUZZ_BUILD_DIR/findings/<target>/; the exit status is
# non-zero when any target found one. Without clang or its libFuzzer runtime
# nothing is fuzzed: a line says so and the exit status is 0.
set -euo pipefail

build=$1 data=$2 seconds=$3
shift 3
targets=("$@")
[ $# -gt 0 ] || targets=(image sound sweep_part key_script command_line)

if ! command -v clang++ >/dev/null; then
  echo "fuzzing skipped: clang++ is not installed (Debian package clang)"
  exit 0
fi
runtime=$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")
if [ ! -f "$runtime" ]; then
  echo "fuzzing skipped: clang's libFuzzer runtime is missing (Debian package libclang-rt-dev or clang's own)"
  exit 0
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$(dirname "$0")" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >/dev/null

# Seeds larger than this (the long music track) make every run slow and add
# nothing the short impacts do not already cover.
max_len=65536

declare -A seeds=([image]="png" [sound]="wav ogg flac opus aiff")
# Hand-made seeds (and every fault found, kept as a case) for the text readers.
seed_dir=$(dirname "$0")/seeds

status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  for extension in ${seeds[$target]:-}; do
    find "$data" "$data/../made-sounds" -maxdepth 1 -name "*.$extension" -size -$((max_len + 1))c \
      -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
  done
  if [ -d "$seed_dir/$target" ]; then cp -n "$seed_dir/$target"/* "$corpus"/; fi
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz_$target" "$corpus" -max_total_time="$seconds" -max_len=$max_len -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$findings/" -close_fd_mask=1; then
    status=1
  fi
done
exit $status
