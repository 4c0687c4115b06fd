#!/bin/sh
# Runs the game twice on one new data folder, the second time after a simulated absence, and checks
# that the second run's main menu showed the offline earnings dialog and that its collect raised
# the currency (the first run has no absence and shows none).
#   check-offline.sh GAME DATA_FOLDER FRAMES AWAY_SECONDS
game=$1 data=$2 frames=$3 away=$4
rm -rf "$data"
first=$("$game" --data "$data" --fast --frames "$frames" 2>&1) || { printf 'first run failed:\n%s\n' "$first"; exit 1; }
second=$("$game" --data "$data" --fast --frames "$frames" --away "$away" 2>&1) || { printf 'second run failed:\n%s\n' "$second"; exit 1; }
printf '%s\n%s\n' "$first" "$second"
if printf '%s\n' "$first" | grep -q '^game: offline earnings: '; then echo "the first run showed offline earnings"; exit 1; fi
line=$(printf '%s\n' "$second" | grep '^game: offline earnings: ')
[ -n "$line" ] || { echo "the second run showed no offline earnings dialog"; exit 1; }
# "game: offline earnings: the dialog showed X and the collect paid it: currency A -> B"
shown=${line#*showed }
shown=${shown%% *}
before=${line#*currency }
before=${before%% *}
after=${line##* }
[ "$shown" -gt 0 ] || { echo "the dialog showed no earnings"; exit 1; }
[ "$after" -gt "$before" ] || { echo "the collect did not raise the currency"; exit 1; }
exit 0
