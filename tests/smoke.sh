#!/usr/bin/env bash
# Runs the real program as a player would, on a display of its own: tests/smoke.sh PROGRAM
set -euo pipefail
program=$(readlink -f "$1")
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$program" --on-display

scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
# No sound device, so the game has to run silently. The system's display drivers leak, which is not ours to mend.
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "$*"; cat game.log 2>/dev/null; exit 1; }

# refuses TEXT COMMAND...: a failure status and one line, which holds the text.
refuses() {
  local said
  said=$(timeout 60 "${@:2}" 2>&1) && fail "${*:2} did not fail"
  [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} should say '$1' in one line, but said: $said"
}

# clicks X Y FILE TEXT: clicks that point of the window until the file in the save folder holds the text.
clicks() {
  local deadline=$((SECONDS + 120))
  until grep -qsF "$4" "data/treadfire/$3"; do
    ((SECONDS < deadline)) || fail "clicking at $1,$2 never wrote '$4' to $3"
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.2 mouseup 1 sleep 0.5 || fail "the window is gone"
  done
}

[[ $("$program" --version) == "Treadfire "[0-9]* ]] || fail "--version gives no version"
[[ $("$program" --help) == *--save-dir* ]] || fail "--help lists no flags"
refuses --bogus "$program" --bogus
refuses WxH "$program" --size 540x
refuses "whole number" "$program" --seed=-1
refuses "save folder" "$program" --save-dir /dev/null/save
refuses "no display" env -u DISPLAY "$program"
refuses "no display" env DISPLAY=:64000 "$program"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$program"

"$program" --seed 1 >game.log 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Treadfire$') || fail "no window opened"
[[ $(xdotool getwindowgeometry "$window") == *360x720* ]] || fail "the window does not fit the monitor"
refuses "another copy" "$program" --save-dir data/treadfire
# The title starts from a click anywhere, so the place of the terms' button serves for both. Battle comes next, and
# the same click is the run's first touch.
clicks 180 476 save.json Game::AgreeToTerms
clicks 180 580 analytics.jsonl game_started
xdotool windowsize "$window" 700 500 mousemove --window "$window" 350 100 click 1 sleep 1 || fail "the window is gone"

kill -TERM $game || fail "the game ended by itself"
timeout 60 tail --pid $game -s 0.1 -f /dev/null || fail "the game does not quit when asked"
wait $game || fail "the game ended with status $?"
game=
! grep -qiE '^(error|warning)' game.log || fail "the game logged a fault"
