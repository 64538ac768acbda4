# Sourced by the tests that drive the built program in a real window: a screen of its own with a window
# manager, in a scratch folder that is removed at the end. They wait for conditions, never for a fixed time.
# The sourcing script gives PROGRAM as its first argument.
set -euo pipefail
program=$(realpath "$1")
known_leaks=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../fuzz/known_leaks.txt")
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
            echo "Gave up waiting for: $*. The active window is '$(active_title)'; showing: $(showing_titles)." >&2
            exit 1
        fi
        sleep 0.05
    done
}

active_title() { xdotool getactivewindow getwindowname; }
# The window with that title is the active one and has the keyboard. The desktop marks a window active as it
# asks the program to take the keyboard; keys pressed before the program has done so, as under a heavy load, go
# nowhere.
is_active() {
    local window
    window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == "$1" ]] &&
        [[ $(xdotool getwindowfocus) == "$window" ]]
}
showing_titles() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf "'%s' " "$(xdotool getwindowname "$window")"
    done
}
is_showing() { xdotool search --onlyvisible --name "^$1\$"; }
has_ended() { ! kill -0 "$1"; }

# Presses the keys as soon as the window with that title has the keyboard.
press_in() {
    await is_active "$1"
    xdotool key "${@:2}"
}

# Starts a screen of the given size (1280x1024 unless given) and a window manager on it.
start_desktop() {
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1280x1024}x24" 3>display &>/dev/null &
    started+=($!)
    await test -s display
    DISPLAY=:$(<display)
    export DISPLAY HOME=$folder XDG_CONFIG_HOME=$folder XDG_RUNTIME_DIR=$folder
    export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=generic
    openbox --sm-disable --startup "touch desktop-ready" &>/dev/null &
    started+=($!)
    await test -e desktop-ready
}

# Starts the program in the background; its process number is then in $vorlan.
start_program() {
    "$program" &
    vorlan=$!
    started+=("$vorlan")
}

# Leaves the program through Exit, from the main window with that title.
exit_program() {
    press_in "$1" alt+x
    await has_ended "$vorlan"
    wait "$vorlan"
}

# Writes sum.vln, a program that reads n and prints "sum" and 10 n, with processes on four processors.
write_sum_program() {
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
}

# For the sanitizer build: the libraries of the system that keep memory until the program ends.
export LSAN_OPTIONS=suppressions=$known_leaks
