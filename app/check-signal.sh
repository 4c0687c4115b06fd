#!/bin/sh
# Starts the game in real time, sends it a signal once it has started, and checks that it ends by
# itself through its quit steps: exit code 0 and the end line naming the signal.
#   check-signal.sh GAME SIGNAL DATA_FOLDER
game=$1 signal=$2 data=$3
out=$(mktemp)
"$game" --data "$data" --realtime --seconds 60 >"$out" 2>&1 &
pid=$!
# Wait for the start line, at most 10 s.
i=0
while [ $i -lt 100 ] && ! grep -q '^game: scene' "$out"; do sleep 0.1; i=$((i + 1)); done
kill -"$signal" "$pid"
wait "$pid"
status=$?
# The end line (the session line of the start-up follows it).
last=$(grep '^game: [0-9]* frames' "$out" | tail -n 1)
cat "$out"
rm -f "$out"
[ "$status" = 0 ] || { echo "expected exit code 0, got $status"; exit 1; }
case $last in
*", stopped by SIG$signal") exit 0 ;;
*) echo "expected the end line to name SIG$signal"; exit 1 ;;
esac
