#!/usr/bin/env bash
# Every window starts whole on a screen that is smaller than the windows' given sizes at the scale factor 2:
# its size cut to the screen, its frame from title bar to bottom edge on the screen.
# Usage: windows_on_screen.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

cat >pass.vln <<'PROGRAM'
program Pass;
architecture ring(3);
var c: channel of integer; i: integer;
begin
  c := 7;
  i := c;
end.
PROGRAM

screen_width=1600
screen_height=1000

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
        echo "'$1' is ${width}x$height at $x,$y in a frame of $left $right $top $bottom (left right top" \
            "bottom), which is not all on the ${screen_width}x$screen_height screen." >&2
        failed=1
    fi
}

failed=0
start_desktop "${screen_width}x$screen_height"
QT_SCALE_FACTOR=2 start_program
main="Vorlan - $folder/pass.vln"

check_on_screen "Vorlan - Untitled"
press_in "Vorlan - Untitled" ctrl+o
press_in "Open" p a s s period v l n Return
press_in "$main" ctrl+F9 F9
press_in "Vorlan" Return # the statistics
check_on_screen "Execution and Output Form"
press_in "$main" alt+v p
check_on_screen "Performance Metrics"
press_in "Performance Metrics" Return # its OK
press_in "$main" alt+d d
check_on_screen "Breakpoint List"
press_in "Breakpoint List" alt+F4

press_in "$main" alt+r e # Program Reset
press_in "$main" alt+c c
check_on_screen "Channel Communication Chart"
press_in "Channel Communication Chart" alt+F4
press_in "$main" alt+c m
check_on_screen "Ring Multicomputer Topology"
press_in "Ring Multicomputer Topology" alt+F4
press_in "$main" alt+f c
check_on_screen "Save Charts"
press_in "Save Charts" alt+F4
exit_program "$main"
exit "$failed"
