#!/usr/bin/env bash
# Printing the source to a file whose name is that of a pipe, as one planted in a shared folder, is refused at
# once, and the program goes on; it must not wait for something to read the pipe.   Usage: print_to_pipe.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

write_sum_program
# The print dialog proposes the name of the source with ".pdf".
mkfifo sum.pdf

start_desktop
start_program
main="Vorlan - $folder/sum.vln"
press_in "Vorlan - Untitled" ctrl+o
press_in "Open" s u m period v l n Return
press_in "$main" alt+f p s
press_in "Print" Return
# A program held in the pipe would show no box at all; the others' waits allow for a heavy load.
deadline=$((SECONDS + 30))
until is_active "Error" &>/dev/null; do
    if ((SECONDS > deadline)); then
        echo "No box refused the pipe; showing: $(showing_titles)." >&2
        exit 1
    fi
    sleep 0.05
done
press_in "Error" Return
press_in "Print" Escape
exit_program "$main"
if [[ ! -p sum.pdf ]]; then
    echo "The pipe was replaced." >&2
    exit 1
fi
