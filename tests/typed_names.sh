#!/usr/bin/env bash
# A name typed in a file dialog is taken as typed, double quotes and all: Save As, Save Log File As and Open
# neither take a quoted part for the name nor ask about a file that the user never named.
# Usage: typed_names.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

write_sum_program
echo "planted by someone else" >victim.vln

failed=0
expect_file() {
    if [[ ! -f $1 ]]; then
        echo "No file '$1'; the folder holds: $(ls -A | tr '\n' ' ')" >&2
        failed=1
    fi
}
expect_no_file() {
    if [[ -e $1 ]]; then
        echo "'$1' was written, but no one named it." >&2
        failed=1
    fi
}

# Types the name into the dialog with that title and takes it; then the main window has the title given.
type_name() {
    await is_active "$1"
    xdotool type --delay 30 "$2"
    xdotool key Return
    await is_showing "$3"
}

start_desktop
start_program
press_in "Vorlan - Untitled" ctrl+o
type_name "Open" sum.vln "Vorlan - $folder/sum.vln"

press_in "Vorlan - $folder/sum.vln" alt+f a
type_name "Save As" 'my "best" prog.vln' "Vorlan - $folder/my \"best\" prog.vln"
expect_file 'my "best" prog.vln'
expect_no_file best.vln

# No question about victim.vln, which would leave the title as it was.
press_in "Vorlan - $folder/my \"best\" prog.vln" alt+f a
type_name "Save As" 'draft "victim" 2.vln' "Vorlan - $folder/draft \"victim\" 2.vln"
expect_file 'draft "victim" 2.vln'
[[ $(<victim.vln) == "planted by someone else" ]] || { echo "victim.vln was replaced." >&2; failed=1; }

press_in "Vorlan - $folder/draft \"victim\" 2.vln" ctrl+o
type_name "Open" 'my "best" prog.vln' "Vorlan - $folder/my \"best\" prog.vln"

main="Vorlan - $folder/my \"best\" prog.vln"
press_in "$main" ctrl+F9 F9
press_in "Data Input" 7 Return
press_in "Vorlan" Return # the statistics
press_in "$main" alt+f v # Save Log File As
await is_active "Save As"
xdotool type --delay 30 'log "x".rtf'
xdotool key Return
await test -f 'log "x".rtf.txt'
expect_no_file .rtf.txt
expect_no_file x.txt
grep -q "sum  70" 'log "x".rtf.txt' || { echo "The log lacks the program's output." >&2; failed=1; }

press_in "$main" alt+r e
exit_program "$main"
exit "$failed"
