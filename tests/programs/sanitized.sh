#!/usr/bin/env bash
# Plays a new game under the sanitizers. Twenty levels hold every type of order, the shop, the restaurant and the city.
# Usage: sanitized.sh BUILD_FOLDER LEVELS STYLE [pictures]
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

play="play $2 $3"
if [[ ${4:-} ]]; then
    play+=" $home/pictures"
    export ASAN_OPTIONS=detect_leaks=0 # The OpenGL driver keeps a few blocks of its own.
fi
answers=$("$1/itamae-drive" --home "$home" <<<"$play"$'\nstate')
if [[ $answers == *'"ok":false'* || $answers != *'"errors":0'* ]]; then
    echo "$answers"
    grep '\[error\]' "$home/game.log"
    exit 1
fi
