#!/bin/sh
# Runs the game once and compares its exit code and its whole output (standard output and error
# together) with the expected ones. An expected output holding a '*' is a shell pattern that has to
# match the whole output: each '*' stands for any text (a varying time or count), so one ending in
# '*' only has to start the output.
#   check-game.sh GAME EXPECTED_EXIT_CODE EXPECTED_OUTPUT [ARGUMENT...]
game=$1 code=$2 expected=$3
shift 3
actual=$("$game" "$@" 2>&1)
status=$?
case $expected in
*'*'*) case $actual in $expected) matched=yes ;; esac ;;
*) [ "$actual" = "$expected" ] && matched=yes ;;
esac
[ "$status" = "$code" ] && [ "${matched:-no}" = yes ] && exit 0
printf 'expected exit code %s and:\n%s\n\ngot exit code %s and:\n%s\n' "$code" "$expected" "$status" "$actual"
exit 1
