#!/bin/sh
# Runs the game twice on one new data folder where consent applies, as `make run` does: the first run
# shows the consent panel, answers it with --consent and goes on to the first playable frame and the
# airport; the second run, after AWAY_SECONDS away, finds the answer stored, shows no panel, and
# shows and collects the offline earnings.
#   check-consent.sh GAME DATA_FOLDER FRAMES ANSWER EXPECTED_CHOICES AWAY_SECONDS
game=$1 data=$2 frames=$3 answer=$4 choices=$5 away=$6
rm -rf "$data"
first=$("$game" --data "$data" --fast --frames "$frames" --consent "$answer" 2>&1) || { printf 'first run failed:\n%s\n' "$first"; exit 1; }
second=$("$game" --data "$data" --fast --frames "$frames" --consent "$answer" --away "$away" 2>&1) ||
    { printf 'second run failed:\n%s\n' "$second"; exit 1; }
printf '%s\n%s\n' "$first" "$second"
consent1=$(printf '%s\n' "$first" | grep '^game: consent: ')
expected="game: consent: the panel showed and was answered ($answer): $choices; first playable frame reached"
[ "$consent1" = "$expected" ] || { printf 'the first run did not answer the consent panel:\nexpected: %s\ngot:      %s\n' "$expected" "$consent1"; exit 1; }
printf '%s\n' "$first" | grep -q '^game: airport: ' || { echo "the first run did not open the airport"; exit 1; }
printf '%s\n' "$first" | grep -q '^game: first session, .*, asset scene Airport$' || { echo "the first run did not reach the airport"; exit 1; }
printf '%s\n' "$second" | grep -q '^game: consent: ' && { echo "the second run showed the consent panel again"; exit 1; }
printf '%s\n' "$second" | grep -q '^game: later session, .*, asset scene Airport$' || { echo "the second run did not reach the airport"; exit 1; }
printf '%s\n' "$second" | grep -q '^game: offline earnings: the dialog showed [1-9][0-9]* and the collect paid it: ' ||
    { echo "the second run did not show and collect offline earnings"; exit 1; }
exit 0
