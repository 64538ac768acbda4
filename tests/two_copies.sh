#!/usr/bin/env bash
# Starts the built program twice in one folder, on a screen of its own with a window manager: the second copy
# says at once that the first uses the folder's temp/, and compiles, runs and leaves without touching a file of
# the first, whose run then goes on to its end. Then a teacher's copy holds a class folder's temp/ and a
# student's copy, started there as another user, names it as the teacher's and works in a folder of its own.
# It waits for conditions, never for a fixed time.   Usage: two_copies.sh PROGRAM
source "$(dirname "$0")/desktop.sh"

fail() {
    echo "$*" >&2
    exit 1
}
# Each copy that must make a folder of its own makes it here, so that it can be seen to go.
export TMPDIR=$folder/private
mkdir private
private_folders() { find "$TMPDIR" -mindepth 1 -maxdepth 1 -name "vorlan-*"; }
has_private_folder() { [[ -n $(private_folders) ]]; }
# A copy that finds the folder taken says so at once; it compiles and runs other.vln, whose main window has the
# title given, with the digit as the program's input, and writes the output into a folder of its own.
run_in_private_folder() {
    press_in "Warning" Return
    await has_private_folder
    press_in "Vorlan - Untitled" ctrl+o
    press_in "Open" o t h e r period v l n Return
    press_in "$1" ctrl+F9 F9
    press_in "Data Input" "$2" Return
    press_in "Vorlan" Return # the statistics
    await grep -q "sum  ${2}0" "$(private_folders)/resfvl.tmp"
}

write_sum_program
cp sum.vln other.vln
start_desktop
start_program
first=$vorlan
main="Vorlan - $folder/sum.vln"
press_in "Vorlan - Untitled" ctrl+o
press_in "Open" s u m period v l n Return
press_in "$main" ctrl+F9 F9
await is_showing "Data Input"
before=$(md5sum temp/*)

start_program
run_in_private_folder "Vorlan - $folder/other.vln" 5
press_in "Vorlan - $folder/other.vln" alt+r e alt+x
await has_ended "$vorlan"
has_private_folder && fail "The second copy left its folder: $(private_folders)"
[[ $(md5sum temp/*) == "$before" ]] || fail "The second copy changed the first one's files."

vorlan=$first
press_in "Data Input" 7 Return
press_in "Vorlan" Return
await is_showing "Execution and Output Form"
press_in "$main" alt+r e
await grep -q "sum  70" temp/outfvl.tmp
exit_program "$main"
[[ -e temp ]] && fail "The temporary folder is still there, with: $(ls -A temp)"

# The teacher is this user; the student another one, with no name, who may read the class folder and no more.
student=4321
if ! setpriv --reuid=$student --regid=$student --clear-groups true; then
    echo "Skipped the second user: setpriv cannot take another user's identity here." >&2
    exit 0
fi
chmod 711 "$folder"
mkdir class student teacher
chmod 700 teacher
export XDG_RUNTIME_DIR=$folder/teacher
chmod 755 class
chown $student:$student student private
chmod 700 student
cp sum.vln other.vln class/
cd class
start_program
teacher=$vorlan
press_in "Vorlan - Untitled" ctrl+o
press_in "Open" s u m period v l n Return
press_in "Vorlan - $folder/class/sum.vln" ctrl+F9 F9
await is_showing "Data Input"
before=$(ls -l --full-time temp; md5sum temp/*)

HOME=$folder/student XDG_CONFIG_HOME=$folder/student XDG_RUNTIME_DIR=$folder/student \
    setpriv --reuid=$student --regid=$student --clear-groups "$program" &
vorlan=$!
started+=("$vorlan")
run_in_private_folder "Vorlan - $folder/class/other.vln" 3
[[ $(stat -c %u "$(private_folders)") == "$student" ]] || fail "The student's folder is not the student's."
press_in "Vorlan - $folder/class/other.vln" alt+r e alt+x
await has_ended "$vorlan"
has_private_folder && fail "The student's copy left its folder: $(private_folders)"
[[ $(ls -l --full-time temp; md5sum temp/*) == "$before" ]] || fail "The student's copy touched the teacher's files."

vorlan=$teacher
press_in "Data Input" 2 Return
press_in "Vorlan" Return
await is_showing "Execution and Output Form"
exit_program "Vorlan - $folder/class/sum.vln"
[[ -e temp ]] && fail "The teacher's temporary folder is still there, with: $(ls -A temp)"
exit 0
