#!/usr/bin/env bash
# The keys of the main menu work from the windows that stay above the main window: from the breakpoint list
# and from a chart, at the scale factors 1 and 2.   Usage: window_keys.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

write_sum_program

start_desktop
main="Vorlan - $folder/sum.vln"
for scale in 1 2; do
    rm -rf temp
    QT_SCALE_FACTOR=$scale start_program
    press_in "Vorlan - Untitled" ctrl+o
    press_in "Open" s u m period v l n Return
    press_in "$main" ctrl+F9 alt+d d # Display Breaks
    press_in "Breakpoint List" F9
    press_in "Data Input" 7 Return
    press_in "Vorlan" Return # the statistics
    await grep -q "sum  70" temp/resfvl.tmp

    press_in "$main" alt+r e alt+c p # Program Reset, and the process activity chart
    press_in "Process Activity Chart" ctrl+F9 F9
    press_in "Data Input" 8 Return
    press_in "Vorlan" Return
    await grep -q "sum  80" temp/resfvl.tmp
    exit_program "$main"
done
