#!/usr/bin/env bash
# The sound device goes away under a chase and comes back. A PulseAudio
# server of the test's own, in a temporary folder, plays into a null sink
# whose monitor is recorded; the sink is unloaded (the device goes away) and
# loaded again (a device is back). The game must go on, its picture and pace
# unchanged, say once that it runs silent, and play again on the new sink:
# the music where it would have been had it never stopped, and the next crash
# sound heard (sound_check.py finds both in the recording).
# Usage: sound_device_test.sh GAME_DIR XTOOL SOUND_GAME LAB OUT_DIR
# Inside an X server; exit 77: skipped.
set -uo pipefail
GAME_DIR=$1 XTOOL=$2 SOUND_GAME=$3 LAB=$4 OUT=$5
. "$(dirname "$0")/../../tools/xwindow/lib.sh"
check=$(dirname "$0")/sound_check.py
mkdir -p "$OUT"

# A seed whose chase (3 officers, 20 thieves) catches a thief every few
# seconds for a minute: crash sounds before the loss and after the return.
seed=4
silent_seconds=6
# Generous limits, each from the event it follows.
ready_seconds=30
notice_seconds=10
back_seconds=20
crash_seconds=30

for program in pulseaudio pactl parec; do
  command -v "$program" >/dev/null || { echo "SKIPPED: $program is missing (Debian: pulseaudio, pulseaudio-utils)"; exit 77; }
done

dir=$(mktemp -d /tmp/murvello-sound.XXXXXX)
pids=()
stop_all() {
  local status=$?
  trap - EXIT INT TERM
  local k
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null; done
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  wait 2>/dev/null
  [ "$status" -eq 0 ] || { echo "---- sound server log"; tail -n 20 "$dir/server.log"; }
  rm -rf "$dir"
  exit "$status"
}
trap stop_all EXIT INT TERM
now_ns() { echo "${EPOCHREALTIME/./}000"; }

# The server, its socket and everything it writes in the folder; the game
# told to use it (SDL would take ALSA first otherwise).
export XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/pulse HOME=$dir PULSE_SERVER=unix:$dir/pulse/native
# No session bus: the server would start a dbus-launch that outlives it.
export SDL_AUDIODRIVER=pulseaudio DBUS_SESSION_BUS_ADDRESS=disabled:
printf '%s\n' 'load-module module-native-protocol-unix' 'load-module module-null-sink sink_name=game' >"$dir/server.pa"
pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  --log-target="file:$dir/server.log" &
pids+=($!)
deadline=$(($(now_ns) + ready_seconds * 1000000000))
until pactl list short sinks 2>/dev/null | grep -q game; do
  [ "$(now_ns)" -lt "$deadline" ] || fail "the sound server did not start within $ready_seconds s"
  sleep 0.1
done

# Every change on the server, with the time it was seen (bash's own clock:
# a date process per line would fall behind on a busy machine).
pactl subscribe | while read -r line; do echo "${EPOCHREALTIME/./}000 $line"; done >"$dir/events" &
pids+=($!)
# Written twice a second (a shorter wait drops sound on a busy machine):
# what is still buffered is lost when it is stopped.
record() { parec -d game.monitor --latency-msec=500 --raw --format=s16le --rate=44100 --channels=2 >"$1" 2>/dev/null & pids+=($!); }
record "$OUT/before.raw"

frames=$OUT/frames.txt sounds=$OUT/sounds.txt log=$OUT/sound-device.stderr
rm -f "$frames" "$sounds"
start_game "$SOUND_GAME" "$seed" "$frames" "$sounds" 2>"$log"
expect_title "$GAME_DIR/data/title.png" "$OUT/sound-title.png"
press_until Return "setup heading" at_least 100 50 20 450 60 FFFFFF
start_chase

# The music (the one sound played in a loop) and a crash sound after it.
crash_after() { [ -f "$sounds" ] && awk -v f="$1" '$2 == "start" && $4 == 3 { m = $3 } m != "" && $2 == "start" && $4 == 1 && $3 > m && $3 <= m + 4 && $1 > f { found = 1 } END { exit !found }' "$sounds"; }
last_frame() { tail -n 1 "$frames" | cut -d' ' -f1; }
wait_until "$crash_seconds" "crash sound after the music" crash_after 0
# Long enough for that crash sound to be whole in the recording before the
# loss (sound_check.py takes the last one 2.5 s or more before it).
sleep 3

gone_at=$(now_ns)
pactl unload-module "$(pactl list short modules | awk '$2 == "module-null-sink" { print $1 }')"
said_silent() { grep -q 'sound device went away' "$log"; }
wait_until "$notice_seconds" "word that the game runs silent" said_silent
noticed_at=$(now_ns)

# While silent the game goes on: the chase moves in the window.
"$XTOOL" shot "$wid" "$OUT/silent-1.png"
sleep "$silent_seconds"
"$XTOOL" shot "$wid" "$OUT/silent-2.png"
at_least 100000 0 0 640 480 404040 || fail "no chase field in the window while silent"
cmp -s "$OUT/silent-1.png" "$OUT/silent-2.png" && fail "the picture stood still while silent"

back_at=$(now_ns)
pactl load-module module-null-sink sink_name=game >/dev/null
record "$OUT/after.raw"
stream_back() { awk -v t="$back_at" '$1 > t && /new. on sink-input/ { found = 1 } END { exit !found }' "$dir/events"; }
wait_until "$back_seconds" "the game's sound on the new device" stream_back
resumed_at=$(awk -v t="$back_at" '$1 > t && /new. on sink-input/ { print $1; exit }' "$dir/events")
wait_until "$crash_seconds" "crash sound after the device came back" crash_after "$(last_frame)"
sleep 4
close_game
# The recorders and the event log end here; the server stays for stop_all.
for ((k = ${#pids[@]} - 1; k >= 1; k--)); do kill "${pids[k]}" 2>/dev/null; done

echo "device gone to word on stderr: $(((noticed_at - gone_at) / 1000000)) ms (from the unload command)"
echo "device back to the game's stream on it: $(((resumed_at - back_at) / 1000000)) ms (from the load command)"
[ "$(grep -c . "$log")" -eq 1 ] && grep -qx 'murvello: the sound device went away; the game goes on silent until one is back' "$log" ||
  fail "not one line on stderr saying the game runs silent: $(cat "$log")"
echo "--gone $gone_at --back $resumed_at" >"$OUT/times.txt"
/usr/bin/python3 "$check" --frames "$frames" --sounds "$sounds" --lab "$LAB" --data "$GAME_DIR/data" \
  --before "$OUT/before.raw" --after "$OUT/after.raw" --gone "$gone_at" --back "$resumed_at" ||
  fail "the recording does not hold what the game played"
echo "sound device test passed"
