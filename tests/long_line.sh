#!/usr/bin/env bash
# A source line of a million characters holds the window up for no more than a moment at any step: open,
# compile with the listing that shows the line again, and a click on the listing's error line, at the scale
# factors 1 and 2. Each step must be done, and the window ready for the next command, within a moment.
# Usage: long_line.sh PROGRAM [MILLISECONDS]
source "$(dirname "$0")/desktop.sh"

# Statements with no program heading: the listing begins with "(1):" and the whole line.
awk 'BEGIN { for (i = 0; i < 25000; ++i) printf "begin x := (1 + 2) * 3; writeln(\x27a\x27) end; " }' >long.vln
echo >>long.vln

most_milliseconds=${2:-1500}
now() { date +%s%N; }
step_began=0
# Waits until the window has done the step and opens the Open dialog, then closes that again.
window_answers() {
    local deadline=$((step_began + most_milliseconds * 1000000))
    xdotool key ctrl+o
    until is_active "Open" &>/dev/null; do
        if (($(now) > deadline)); then
            echo "At scale $scale, $1 held the window up for more than $most_milliseconds ms." >&2
            exit 1
        fi
        sleep 0.05
    done
    press_in "Open" Escape
    await is_active "$main"
}
# The share of the screen's points that are yellow.
yellow_share() { import -window root png:- | convert - -fill black +opaque yellow -format "%[fx:mean]" info:; }

start_desktop
main="Vorlan - $folder/long.vln"
for scale in 1 2; do
    rm -rf temp
    QT_SCALE_FACTOR=$scale start_program
    press_in "Vorlan - Untitled" ctrl+o
    await is_active "Open"
    xdotool type long.vln
    step_began=$(now)
    xdotool key Return
    await is_active "$main"
    window_answers "opening the file"

    step_began=$(now)
    xdotool key ctrl+F9
    window_answers "compiling it"
    grep -q "^(1):  begin x := (1 + 2) \* 3; writeln('a') end; begin" temp/errorfvl.tmp

    # The listing's first line is at the top of the error pane, above the status bar.
    eval "$(xdotool getactivewindow getwindowgeometry --shell)"
    before=$(yellow_share)
    step_began=$(now)
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 50 * scale)) click 1
    window_answers "a click on the error line"
    after=$(yellow_share)
    if ! awk "BEGIN { exit !($after > $before) }"; then
        echo "At scale $scale the click on the error line highlighted no line." >&2
        exit 1
    fi
    exit_program "$main"
done
