#!/usr/bin/env bash
# Installs the game into a new prefix, starts it there in a window, and plays the first order with the mouse up to the
# cutting board. Usage, on an X display: window.sh BUILD_FOLDER
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/prefix" >/dev/null
test -f "$work/prefix/share/applications/itamae.desktop"
test -f "$work/prefix/share/icons/hicolor/scalable/apps/itamae.svg"

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$work/prefix/bin/itamae" --home "$work/home" --seed 1 &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Itamae$')

# Presses at a place in the 540x960 window, again and again, until the game has reported the event.
press_until() {
    local x=$1 y=$2 seconds=$3 event=$4 deadline=$((SECONDS + 300))
    until grep -qs "$event" "$work/home/analytics.jsonl"; do
        if ((SECONDS > deadline)) || ! kill -0 $game; then
            echo "The game never reported $event"
            exit 1
        fi
        xdotool mousemove --window "$window" "$x" "$y" sleep 0.3 mousedown 1 sleep "$seconds" mouseup 1
    done
}
press_until 270 875 0.1 '"trackLevelStarted"'
press_until 270 600 2 '"CutPhaseData"'

kill -TERM $game
wait $game
! grep '\[error\]' "$work/home/game.log"
