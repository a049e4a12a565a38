#!/usr/bin/env bash
# Kills the game at random moments of play. Each restart must find a whole save that is no further back than the last.
# Usage: killed.sh BUILD_FOLDER
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
drive=("$1/itamae-drive" --home "$home")

fail() {
    echo "$1"
    exit 1
}

level=1
for round in {1..16}; do
    # Without --foreground, timeout kills itself along with the game and returns before the game has finished dying,
    # so the next start would find its save still in use.
    timeout --foreground --signal KILL "$((RANDOM % 4)).$((RANDOM % 90 + 10))" "${drive[@]}" --seed "$round" <<<'play 999 good' \
        >"$home/answer" || true
    [[ ! -s $home/answer ]] || fail "Round $round ended before the kill: $(<"$home/answer")"

    state=$("${drive[@]}" <<<$'wait 3\nstate' | tail -n 1)
    [[ $state =~ \"level\":([0-9]+).*\"errors\":0 ]] || fail "After kill $round: $state"
    ((BASH_REMATCH[1] >= level)) || fail "Kill $round went back from level $level: $state"
    level=${BASH_REMATCH[1]}
done

answers=$("${drive[@]}" <<<$'play 2 good\nstate')
[[ $answers != *'"ok":false'* && $answers == *'"errors":0'* ]] || fail "The game does not go on: $answers"
! grep '\[error\]' "$home/game.log"
