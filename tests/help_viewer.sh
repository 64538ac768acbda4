#!/usr/bin/env bash
# Presses F1 in the built program, on a screen of its own with a window manager: without the help file a box
# says where it was looked for (a copy of the program is started, away from the help file beside it), and with it one viewer is started however often F1 is pressed while it runs,
# which stays open after the program has ended.
# A stand-in viewer first on the PATH records each start. It waits for conditions, never for a fixed time.
# Usage: help_viewer.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

viewer_starts() { [[ -e viewer-starts ]] && wc -l <viewer-starts || echo 0; }
has_started() { (($(viewer_starts) == $1)); }
# The stand-ins outlive the program, so the end kills them too.
trap 'started+=($(cat viewer-starts 2>/dev/null)); clean_up' EXIT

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
mkdir bin
cp "$program" bin/
program=$folder/bin/$(basename "$program")

start_desktop
start_program
main="Vorlan - Untitled"

press_in "$main" F1
press_in "Error" Return
if ! has_started 0; then
    echo "A viewer was started for a help file that is not there." >&2
    exit 1
fi
printf 'ITSF' >VorlanHelp.chm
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

exit_program "$main"
# The viewer is the desktop's: it stays open after the program has ended.
if has_ended "$(tail -n 1 viewer-starts)"; then
    echo "The viewer ended with the program." >&2
    exit 1
fi
