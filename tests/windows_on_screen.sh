#!/usr/bin/env bash
# Every window and dialog that the menus open starts whole on a small screen, at the scale factor 2 on
# 1366x768 and 800x600 and unscaled on 800x600: its size cut to the screen, its frame from title bar to bottom
# edge on the screen. Usage: windows_on_screen.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

cat >pass.vln <<'PROGRAM'
program Pass;
architecture ring(3);
var c: channel of integer; i: integer;
begin
  forall i := 1 to 2 do c := i;
  i := c;
  i := c;
end.
PROGRAM

# The window with that title, with the frame that the window manager gives it, lies within the screen.
is_framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; }
check_on_screen() {
    await is_showing "$1"
    local id
    id=$(is_showing "$1" | head -n 1)
    await is_framed "$id"
    local left right top bottom x y width height
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y width height < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    if ((x - left < 0 || y - top < 0 || x + width + right > screen_width ||
        y + height + bottom > screen_height)); then
        echo "At the scale factor $scale, '$1' is ${width}x$height at $x,$y in a frame of $left $right $top" \
            "$bottom (left right top bottom), which is not all on the ${screen_width}x$screen_height screen." >&2
        failed=1
    fi
}

# Checks the window that the keys (one word, split at blanks) open from the main window, and closes it with
# the last key.
check_opened() {
    # shellcheck disable=SC2086
    press_in "$main" $2
    check_on_screen "$1"
    press_in "$1" "$3"
}

failed=0
for screen in "1366 768 2" "800 600 1" "800 600 2"; do
    read -r screen_width screen_height scale <<<"$screen"
    rm -rf display desktop-ready temp
    start_desktop "${screen_width}x$screen_height"
    QT_SCALE_FACTOR=$scale start_program

    main="Vorlan - Untitled"
    check_on_screen "$main"
    check_opened "About" "alt+h a" Return
    press_in "$main" ctrl+o
    check_on_screen "Open"
    press_in "Open" p a s s period v l n Return
    main="Vorlan - $folder/pass.vln"
    check_opened "Save As" "alt+f a" Escape
    check_opened "Select Font" ctrl+f Escape
    check_opened "Print" "alt+f p s" Escape

    press_in "$main" ctrl+F9
    check_opened "Processor Speed Variation" "alt+p v" Escape
    check_opened "Time Alarm" "alt+p a" Escape
    check_opened "Communication Link Delay" "alt+p d" Escape
    check_opened "Memory Access Pattern Chart" "alt+p m m Return" Escape # after Message
    check_opened "Breakpoint List" "alt+d d" alt+F4

    press_in "$main" F9
    check_on_screen "Execution and Output Form"
    check_on_screen "Vorlan" # the statistics
    press_in "Vorlan" Return
    check_opened "Trace Variable" "alt+d r" Escape
    check_opened "Performance Metrics" "alt+v p" Return
    check_opened "Processor Channel Watches during Writes" "alt+v w" alt+F4
    check_opened "Save As" "alt+f v" Escape # the log

    press_in "$main" alt+r e # Program Reset
    check_opened "Process Activity Chart" "alt+c p" alt+F4
    check_opened "Process Creation TreeView" "alt+c t" alt+F4
    check_opened "Process Assignment Chart" "alt+c a" alt+F4
    check_opened "Processor Utilization" "alt+c u" alt+F4
    check_opened "Channel Communication Chart" "alt+c c" alt+F4
    check_opened "Channel Activity Chart" "alt+c h" alt+F4
    check_opened "Workpool Channels and Worker Processes" "alt+c w" alt+F4
    check_opened "Ring Multicomputer Topology" "alt+c m" alt+F4
    check_opened "Save Charts" "alt+f c" alt+F4
    check_opened "Load Charts" "alt+f l" alt+F4
    exit_program "$main"
done
exit "$failed"
