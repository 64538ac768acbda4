#!/usr/bin/env bash
# Starts the built program in a folder whose name is not UTF-8, as an older system may have written it, on a
# screen of its own with a window manager: the Open dialog starts there, and a program opened from it is
# compiled, run, saved and its temporary folder made and removed there, as in any other folder.
# It waits for conditions, never for a fixed time.   Usage: byte_names.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

fail() {
    echo "$*" >&2
    exit 1
}
# The main window may come back before it has taken the opened file's name.
has_opened_sum() { [[ $(active_title) == "Vorlan - "*sum.vln ]]; }

start_desktop
latin=$'caf\xe9'
mkdir "$latin"
cd "$latin"
write_sum_program
start_program
press_in "Vorlan - Untitled" ctrl+o
press_in "Open" s u m period v l n Return
await has_opened_sum
main=$(active_title)
press_in "$main" ctrl+End Return braceleft space s a v e d space braceright ctrl+s
await grep -q "{ saved }" sum.vln
press_in "$main" ctrl+F9 F9
press_in "Data Input" 4 Return
press_in "Vorlan" Return # the statistics
await is_showing "Execution and Output Form"
press_in "$main" alt+r e
await grep -q "sum  40" temp/outfvl.tmp
exit_program "$main"
[[ -e temp ]] && fail "The temporary folder is still there, with: $(ls -A temp)"
[[ -z $(find "$folder" -name 'caf?*' ! -name "$latin") ]] || fail "A folder of another name was made."
exit 0
