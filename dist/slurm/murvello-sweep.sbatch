#!/usr/bin/env bash
# A murvello-lab sweep on a Slurm cluster: a job array runs one shard per
# task, and a merge job that waits for the whole array puts the parts
# together. DIR must be a folder every node sees (a shared file system).
#
#   jobid=$(sbatch --parsable --array=1-N --cpus-per-task=C murvello-sweep.sbatch shard DIR SWEEP-OPTIONS...)
#   sbatch --dependency=afterok:$jobid murvello-sweep.sbatch merge DIR
#
# SWEEP-OPTIONS: --officers A..B --thieves C..D --seeds S..T [--max-frames F].
# Task K runs shard K of N into DIR/part-K.csv with the CPUs Slurm gave it; a
# task requeued after a node failure, or the array submitted again, skips the
# parts already complete (--resume). A task whose lab is killed (SIGKILL: the
# kernel's out-of-memory killer, an administrator) requeues itself, at most
# MURVELLO_REQUEUES times (default 3), and starts its shard again. The merge
# writes DIR/sweep.png and DIR/sweep.csv. MURVELLO_LAB names the program when
# it is not on PATH.
#SBATCH --job-name=murvello-sweep
#SBATCH --requeue
#SBATCH --open-mode=append
set -euo pipefail

lab=${MURVELLO_LAB:-murvello-lab}
requeues=${MURVELLO_REQUEUES:-3}
killed=$((128 + 9))
mode=${1:-}
dir=${2:-}
[ -n "$dir" ] || { echo "usage: murvello-sweep.sbatch shard DIR SWEEP-OPTIONS... | merge DIR" >&2; exit 2; }
shift 2

case $mode in
  shard)
    if [ -z "${SLURM_ARRAY_TASK_ID:-}" ] || [ "${SLURM_ARRAY_TASK_MIN:-}" != 1 ]; then
      echo "murvello-sweep.sbatch: shard runs as a job array numbered from 1 (sbatch --array=1-N)" >&2
      exit 2
    fi
    mkdir -p "$dir"
    # The lab takes at most 64 workers.
    cpus=${SLURM_CPUS_PER_TASK:-${SLURM_CPUS_ON_NODE:-1}}
    status=0
    "$lab" sweep "$@" --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_MAX" \
      --csv "$dir/part-$SLURM_ARRAY_TASK_ID.csv" --resume --jobs "$((cpus < 64 ? cpus : 64))" || status=$?
    # A cancelled task ends on SIGTERM with the script: only a lab killed
    # alone comes back here.
    if [ "$status" -eq "$killed" ] && [ "${SLURM_RESTART_COUNT:-0}" -lt "$requeues" ]; then
      echo "murvello-sweep.sbatch: shard $SLURM_ARRAY_TASK_ID was killed; requeued" >&2
      scontrol requeue "$SLURM_JOB_ID"
    fi
    exit "$status"
    ;;
  merge)
    exec "$lab" merge "$dir"/part-*.csv --out "$dir/sweep.png" --csv "$dir/sweep.csv"
    ;;
  *)
    echo "murvello-sweep.sbatch: '$mode' is neither shard nor merge" >&2
    exit 2
    ;;
esac
