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

# launch FLAG...: starts the game and waits for its window.
launch() {
  "$program" "$@" >game.log 2>&1 &
  game=$!
  awaits "a window" find_window
}
find_window() { window=$(xdotool search --onlyvisible --name '^Treadfire$' 2>/dev/null); }

# awaits WHAT COMMAND...: tries the command until it succeeds. The limit only ends a hang, so load cannot reach it.
awaits() {
  local deadline=$((SECONDS + 180))
  until "${@:2}"; do
    kill -0 $game 2>/dev/null || fail "the game ended before $1"
    ((SECONDS < deadline)) || fail "gave up waiting for $1"
    sleep 0.25
  done
}

# clicked X Y FILE PATTERN: whether that file of the save folder matches yet. If not, it clicks that point of the window.
clicked() {
  grep -qsE "$4" "data/treadfire/$3" && return
  xdotool mousemove --window "$window" "$1" "$2" click 1
  return 1
}

quit() {
  kill -TERM $game || fail "the game ended by itself"
  timeout 180 tail --pid $game -s 0.1 -f /dev/null || fail "the game does not quit when asked"
  wait $game || fail "the game ended with status $?"
  game=
  ! grep -qiE '^(error|warning)' game.log || fail "the game logged a fault"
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
refuses "no stage 9999" env SDL_AUDIODRIVER=dummy "$program" --preview-stage 9999

launch --preview-stage 1 --save-dir untouched
quit
[[ ! -e untouched ]] || fail "the preview wrote to the save folder"

launch --seed 1
[[ $(xdotool getwindowgeometry "$window") == *360x720* ]] || fail "the window does not fit the monitor"
refuses "another copy" "$program" --save-dir data/treadfire

# The files lag behind the screen, so each point must be harmless on the screens that follow. The first starts the
# title, is on the terms' button, and falls between the hub's chests.
awaits "the terms to be accepted" clicked 127 476 save.json '"Game::AgreeToTerms": *1'
awaits "Battle to start a run" clicked 180 580 analytics.jsonl '"game_started"'
awaits "the run to pause" clicked 30 28 analytics.jsonl '"paused": *true'
# Between side bars, the buttons are somewhere else.
xdotool windowsize "$window" 700 500
awaits "the run to go on in a wide window" clicked 350 303 analytics.jsonl '"paused": *false'
quit
