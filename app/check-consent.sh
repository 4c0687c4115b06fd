#!/bin/sh
# Runs the game twice on one new data folder where consent applies: the first run shows the consent
# panel, answers it with --consent and reaches the airport; the second run finds the answer stored,
# shows no panel and reaches the airport too.
#   check-consent.sh GAME DATA_FOLDER FRAMES ANSWER EXPECTED_CHOICES
game=$1 data=$2 frames=$3 answer=$4 choices=$5
rm -rf "$data"
first=$("$game" --data "$data" --fast --frames "$frames" --consent "$answer" 2>&1) || { printf 'first run failed:\n%s\n' "$first"; exit 1; }
second=$("$game" --data "$data" --fast --frames "$frames" 2>&1) || { printf 'second run failed:\n%s\n' "$second"; exit 1; }
printf '%s\n%s\n' "$first" "$second"
consent1=$(printf '%s\n' "$first" | grep '^game: consent: ')
expected="game: consent: the panel showed and was answered ($answer): $choices"
[ "$consent1" = "$expected" ] || { printf 'the first run did not answer the consent panel:\nexpected: %s\ngot:      %s\n' "$expected" "$consent1"; exit 1; }
printf '%s\n' "$first" | grep -q '^game: first session, .*, asset scene Airport$' || { echo "the first run did not reach the airport"; exit 1; }
printf '%s\n' "$second" | grep -q '^game: consent: ' && { echo "the second run showed the consent panel again"; exit 1; }
printf '%s\n' "$second" | grep -q '^game: later session, .*, asset scene Airport$' || { echo "the second run did not reach the airport"; exit 1; }
exit 0
