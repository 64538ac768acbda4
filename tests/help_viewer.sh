#!/usr/bin/env bash
# Presses F1 in the built program, on a screen of its own with a window manager: without the help file a box
# says where it was looked for, and with it one viewer is started however often F1 is pressed while it runs,
# which stays open after the program has ended.
# A stand-in viewer first on the PATH records each start. It waits for conditions, never for a fixed time.
# Usage: help_viewer.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
folder=$(realpath "$(mktemp -d)")
started=()

clean_up() {
    kill "${started[@]}" $(cat "$folder/viewer-starts" 2>/dev/null) 2>/dev/null || true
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
has_ended() { ! kill -0 "$1"; }
viewer_starts() { [[ -e viewer-starts ]] && wc -l <viewer-starts || echo 0; }
has_started() { (($(viewer_starts) == $1)); }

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

# The stand-in opens no window, so the keyboard stays with the main window. Each start adds its process id.
mkdir viewer
cat >viewer/xchm <<VIEWER
#!/bin/sh
[ "\$1" = "$folder/VorlanHelp.chm" ] || exit 1
echo \$\$ >>"$folder/viewer-starts"
exec sleep 600
VIEWER
chmod +x viewer/xchm
export PATH=$folder/viewer:$PATH

echo "leak:libdbus-1.so" >known-leaks
export LSAN_OPTIONS=suppressions=$folder/known-leaks

start_desktop
"$program" &
vorlan=$!
started+=("$vorlan")
main="Vorlan - Untitled"

press_in "$main" F1
press_in "Error" Return
if ! has_started 0; then
    echo "A viewer was started for a help file that is not there." >&2
    exit 1
fi
touch VorlanHelp.chm
press_in "$main" F1
await has_started 1
# The About box comes after the second F1, so that F1 has been handled once it shows.
press_in "$main" F1 alt+h a
press_in "About" Return
if ! has_started 1; then
    echo "A second F1 started another viewer while the first one ran." >&2
    exit 1
fi

# Once the viewer has gone, F1 starts a new one.
kill "$(head -n 1 viewer-starts)"
await has_ended "$(head -n 1 viewer-starts)"
press_in "$main" F1
await has_started 2

press_in "$main" alt+x
await has_ended "$vorlan"
wait "$vorlan"
# The viewer is the desktop's: it stays open after the program has ended.
if has_ended "$(tail -n 1 viewer-starts)"; then
    echo "The viewer ended with the program." >&2
    exit 1
fi
