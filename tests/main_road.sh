#!/usr/bin/env bash
# Takes the built program down the main road with real key presses, on a screen of its own with a window
# manager. It waits for conditions, never for a fixed time.   Usage: main_road.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
folder=$(realpath "$(mktemp -d)")
started=()

clean_up() {
    kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$folder"
}
trap clean_up EXIT
cd "$folder"

await() {
    local deadline=$((SECONDS + 120))
    until "$@" &>/dev/null; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting for: $*. The active window is '$(active_title)'." >&2
            exit 1
        fi
        sleep 0.05
    done
}

active_title() { xdotool getactivewindow getwindowname; }
is_active() { [[ $(active_title) == "$1" ]]; }
is_showing() { xdotool search --onlyvisible --name "^$1\$"; }
has_ended() { ! kill -0 "$1"; }

# Presses the keys as soon as the window with that title has the keyboard.
press_in() {
    await is_active "$1"
    xdotool key "${@:2}"
}

start_desktop() {
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>display &>/dev/null &
    started+=($!)
    await test -s display
    DISPLAY=:$(<display)
    export DISPLAY HOME=$folder XDG_CONFIG_HOME=$folder XDG_RUNTIME_DIR=$folder
    export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=generic
    openbox --sm-disable --startup "touch desktop-ready" &>/dev/null &
    started+=($!)
    await test -e desktop-ready
}

cat >sum.vln <<'PROGRAM'
program Sum;
var i, n: integer;
    part: array [1..4] of integer;
begin
  read(n);
  forall i := 1 to 4 do part[i] := n * i;
  writeln('sum', part[1] + part[2] + part[3] + part[4]:4)
end.
PROGRAM

# For the sanitizer build: the desktop bus library, which Qt loads, never frees one block.
echo "leak:libdbus-1.so" >known-leaks
export LSAN_OPTIONS=suppressions=$folder/known-leaks

start_desktop
"$program" &
vorlan=$!
started+=("$vorlan")
main="Vorlan - $folder/sum.vln"

press_in "Vorlan - Untitled" ctrl+o
press_in "Open" s u m period v l n Return
press_in "$main" ctrl+F9 F9
press_in "Data Input" 7 Return
press_in "Vorlan" Return # the statistics
await is_showing "Execution and Output Form"

press_in "$main" alt+r e # Program Reset
await grep -q "sum  70" temp/outfvl.tmp
press_in "$main" alt+c p
press_in "Process Activity Chart" alt+F4
press_in "$main" alt+x

await has_ended "$vorlan"
wait "$vorlan"
if [[ -e temp ]]; then
    echo "The temporary folder is still there, with: $(ls temp)" >&2
    exit 1
fi
if [[ -n $(find . -name QtProject.conf) ]]; then
    echo "A file dialog has written a settings file." >&2
    exit 1
fi
