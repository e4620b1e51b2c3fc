#!/usr/bin/env bash
# A real one-node Slurm cluster on this machine runs dist/slurm's job array
# and merge three times: undisturbed, with one running task killed by
# SIGKILL, and with slurmd stopped in the middle of the array and started
# again. Each time the merge must run only once every part is complete, and
# the merged picture and CSV must equal a one-process sweep byte for byte.
# munge runs with a key of its own, slurmctld and slurmd with a generated
# slurm.conf; every file lives in a temporary folder (nothing under /etc) and
# every daemon started here is stopped, whatever happens.
# Usage: slurm_sweep_test.sh LAB SBATCH-SCRIPT   (exit 77: skipped)
set -euo pipefail

lab=$(realpath "$1")
script=$(realpath "$2")
# Small, with cells that end and cells that never do; three shards.
sweep=(--officers 1..4 --thieves 1..5 --seeds 7..10 --max-frames 5000)
shards=3
# Generous: each array and its merge take about 15 s here.
ready_seconds=60
job_seconds=240
# The shard whose task the faults hit, held at its start until the fault is done.
held_shard=2

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "munged and slurmd must run as root here"
export PATH=$PATH:/usr/sbin:/sbin
for program in munged slurmctld slurmd sbatch sinfo squeue scancel; do
  command -v "$program" >/dev/null || skip "$program is missing (Debian: slurm-wlm, munge)"
done

dir=$(mktemp -d /tmp/murvello-slurm.XXXXXX)
# munged wants every folder above its socket open to all.
chmod 711 "$dir"
pids=()
submitted=()
conf=$dir/slurm.conf

show_logs() {
  for log in "$dir"/*.log "$dir"/jobs/*.out; do
    [ -f "$log" ] || continue
    echo "---- $log"
    tail -n 20 "$log"
  done
}

stop_all() {
  local status=$?
  trap - EXIT INT TERM
  if [ ${#submitted[@]} -gt 0 ]; then
    SLURM_CONF=$conf scancel "${submitted[@]}" 2>/dev/null || true
  fi
  # Daemons last started stop first.
  local k pid
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do
    pid=${pids[k]}
    kill -TERM "$pid" 2>/dev/null || continue
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
      echo "FAILED: process $pid still runs" >&2
      status=1
    fi
  done
  [ "$status" -eq 0 ] || show_logs
  rm -rf "$dir"
  exit "$status"
}
trap stop_all EXIT INT TERM

# The pid a daemon wrote, once it has.
started() {
  local pidfile=$1
  for _ in $(seq $((ready_seconds * 10))); do
    if [ -s "$pidfile" ]; then
      pids+=("$(cat "$pidfile")")
      return 0
    fi
    sleep 0.1
  done
  echo "FAILED: no $pidfile" >&2
  return 1
}

free_port() {
  local port
  for port in $(shuf -i 20000-60000 -n 50); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

# munge: a key of its own, its socket in the folder.
# The socket's folder must let everyone through to it.
mkdir -m 711 "$dir/munge"
mkdir -m 700 "$dir/state" "$dir/spool" "$dir/jobs"
dd if=/dev/urandom of="$dir/munge/key" bs=1024 count=1 status=none
chmod 400 "$dir/munge/key"
munged --key-file "$dir/munge/key" --socket "$dir/munge/socket" --pid-file "$dir/munge/pid" \
  --log-file "$dir/munge.log" --seed-file "$dir/munge/seed"
started "$dir/munge/pid"

host=$(hostname -s)
node=$(slurmd -C | head -n 1)
cat >"$conf" <<CONF
ClusterName=murvellotest
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$dir/munge/socket
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/slurmctld.log
SlurmdLogFile=$dir/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
JobCompType=jobcomp/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
MailProg=/bin/true
ReturnToService=2
DependencyParameters=kill_invalid_depend
$node NodeAddr=127.0.0.1 State=UNKNOWN
PartitionName=sweep Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF=$conf
slurmctld -f "$conf"
started "$dir/slurmctld.pid"
slurmd -f "$conf"
started "$dir/slurmd.pid"

for _ in $(seq $((ready_seconds * 2))); do
  [ "$(sinfo -h -o %t 2>/dev/null)" = idle ] && break
  sleep 0.5
done
[ "$(sinfo -h -o %t)" = idle ] || { echo "FAILED: the node is not idle: $(sinfo -h -o '%t %E')" >&2; exit 1; }

"$lab" sweep "${sweep[@]}" --jobs 1 --out "$dir/one.png" --csv "$dir/one.csv" >/dev/null

# The lab as the tasks see it: the held shard's first attempt waits (as a
# long shard would be running) until the case's fault is done, then runs.
cat >"$dir/lab" <<'LAB'
#!/usr/bin/env bash
if [[ " $* " == *" --shard $HELD_SHARD/"* ]] && mkdir "$CASE_DIR/attempted" 2>/dev/null; then
  echo $$ >"$CASE_DIR/held.pid"
  until [ -e "$CASE_DIR/go" ]; do sleep 0.1; done
fi
exec "$REAL_LAB" "$@"
LAB
chmod 755 "$dir/lab"
export MURVELLO_LAB=$dir/lab REAL_LAB=$lab HELD_SHARD=$held_shard

held_pid() {
  for _ in $(seq $((job_seconds * 10))); do
    [ -s "$CASE_DIR/held.pid" ] && { cat "$CASE_DIR/held.pid"; return 0; }
    sleep 0.1
  done
  echo "FAILED: shard $held_shard's task never started" >&2
  return 1
}

# Faults, each run while the held task waits.
undisturbed() { :; }

# Slurm holds a requeued job back for about two minutes (its begin time);
# the test lets it go at once.
kill_task() {
  kill -KILL "$(held_pid)"
  local task=${array}_$held_shard
  for _ in $(seq $((ready_seconds * 10))); do
    if [ "$(squeue -h -j "$task" -o %r 2>/dev/null)" = BeginTime ]; then
      scontrol update JobId="$task" StartTime=now
      return 0
    fi
    sleep 0.1
  done
}

restart_slurmd() {
  held_pid >/dev/null
  local slurmd_pid
  slurmd_pid=$(cat "$dir/slurmd.pid")
  kill -TERM "$slurmd_pid"
  for _ in $(seq $((ready_seconds * 10))); do
    kill -0 "$slurmd_pid" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$slurmd_pid" 2>/dev/null || { echo "FAILED: slurmd did not stop" >&2; return 1; }
  sleep 2
  rm -f "$dir/slurmd.pid"
  slurmd -f "$conf"
  started "$dir/slurmd.pid"
}

# As the README says: the array, then the merge waiting for it; the fault
# strikes while the array runs.
run_case() {
  local name=$1 fault=$2
  export CASE_DIR=$dir/$name
  local out=$CASE_DIR/sweep
  mkdir -p "$CASE_DIR"
  cd "$CASE_DIR"
  local submitted_at
  submitted_at=$(date +%s.%N)
  array=$(sbatch --parsable --array=1-$shards --output="$CASE_DIR/shard-%a.out" \
    "$script" shard "$out" "${sweep[@]}")
  submitted+=("$array")
  sbatch --parsable --dependency=afterok:"$array" --output="$CASE_DIR/merge.out" \
    "$script" merge "$out" >"$CASE_DIR/merge.id"
  submitted+=("$(cat "$CASE_DIR/merge.id")")
  "$fault"
  touch "$CASE_DIR/go"
  local merge
  merge=$(cat "$CASE_DIR/merge.id")
  local until=$((SECONDS + job_seconds))
  while [ "$SECONDS" -lt "$until" ] && squeue -h -j "$array,$merge" 2>/dev/null | grep -q .; do
    sleep 0.5
  done
  awk -v from="$submitted_at" -v to="$(date +%s.%N)" -v name="$name" \
    'BEGIN { printf "%s: array and merge done %.1f s after submitting\n", name, to - from }'

  for part in $(seq 1 $shards); do
    grep -q '^# complete' "$out/part-$part.csv" || { echo "FAILED: $name: part $part is not complete" >&2; return 1; }
  done
  grep -q "from $shards parts" "$CASE_DIR/merge.out" || { echo "FAILED: $name: no merge" >&2; return 1; }
  cmp "$dir/one.csv" "$out/sweep.csv"
  cmp "$dir/one.png" "$out/sweep.png"
  echo "$name: the cluster's merged sweep equals the one-process sweep (CSV and PNG)"
}

run_case undisturbed undisturbed
run_case killed-task kill_task
grep -q "shard $held_shard was killed; requeued" "$dir/killed-task/shard-$held_shard.out" ||
  { echo "FAILED: the killed task was not requeued" >&2; exit 1; }
run_case slurmd-restarted restart_slurmd
