#!/usr/bin/env bash
# Takes the built program down the main road with real key presses, on a screen of its own with a window
# manager. It waits for conditions, never for a fixed time.   Usage: main_road.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

write_sum_program

start_desktop
start_program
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
exit_program "$main"
if [[ -e temp ]]; then
    echo "The temporary folder is still there, with: $(ls temp)" >&2
    exit 1
fi
if [[ -n $(find . -name QtProject.conf) ]]; then
    echo "A file dialog has written a settings file." >&2
    exit 1
fi
