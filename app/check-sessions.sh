#!/bin/sh
# Runs the game twice on one new data folder and checks the second run's session line: a later
# session that read back the first run's save (the same player id and first launch time).
#   check-sessions.sh GAME DATA_FOLDER FRAMES
game=$1 data=$2 frames=$3
rm -rf "$data"
first=$("$game" --data "$data" --fast --frames "$frames" 2>&1) || { printf 'first run failed:\n%s\n' "$first"; exit 1; }
second=$("$game" --data "$data" --fast --frames "$frames" 2>&1) || { printf 'second run failed:\n%s\n' "$second"; exit 1; }
printf '%s\n%s\n' "$first" "$second"
line1=$(printf '%s\n' "$first" | grep '^game: .* session, ')
line2=$(printf '%s\n' "$second" | grep '^game: .* session, ')
case $line1 in "game: first session, "*", asset scene Airport") ;; *) echo "the first run is not a first session that reached the asset scene"; exit 1 ;; esac
case $line2 in "game: later session, "*", asset scene Airport") ;; *) echo "the second run is not a later session that reached the asset scene"; exit 1 ;; esac
facts1=${line1#*, player }
facts2=${line2#*, player }
[ "$facts1" = "$facts2" ] || { echo "the second run did not read back the first run's save"; exit 1; }
exit 0
