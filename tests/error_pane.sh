#!/usr/bin/env bash
# A listing that wraps in the error pane leaves the idle program idle, at the window's first size and at the
# scale factors 1 and 2.   Usage: error_pane.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

# Its listing is one long line, which wraps to about the height of the pane. Lines 6 to 11 begin with a tab.
sed 's/<tab>/\t/g' >colours.vln <<'PROGRAM'
PROGRAM Colours;
(* begin inside a comment, and a string: 'x' *)
VAR beginning, my_var: INTEGER;
    r: REAL; c: CHAR; b: BOOLEAN;
BEGINZq
<tab>beginning := 1;<tab>{ begin in braces }
<tab>my_var := beginning DIV 2 MOD 3;
<tab>Begin
<tab><tab>WRITELN('begin end : 1', my_var:4, %MYID)
<tab>end;
<tab>IF (my_var > 0) AND NOT (r = 1.5) THEN c := 'A' ELSE b := TRUE
END.
PROGRAM

processor_ticks() { awk '{ print $14 + $15 }' "/proc/$vorlan/stat"; }

start_desktop
main="Vorlan - $folder/colours.vln"
idle_seconds=2
# A quarter of one processor. A pane whose scroll bars come and go keeps it nearly busy.
most_ticks=$(($(getconf CLK_TCK) * idle_seconds / 4))
for scale in 1 2; do
    rm -rf temp
    QT_SCALE_FACTOR=$scale start_program
    press_in "Vorlan - Untitled" ctrl+o
    press_in "Open" c o l o u r s period v l n Return
    press_in "$main" ctrl+F9
    await test -s temp/errorfvl.tmp
    await is_active "$main"
    before=$(processor_ticks)
    sleep "$idle_seconds"
    ticks=$(($(processor_ticks) - before))
    if ((ticks > most_ticks)); then
        echo "At scale $scale the idle program used $ticks ticks of the processor in $idle_seconds s." >&2
        exit 1
    fi
    exit_program "$main"
done
