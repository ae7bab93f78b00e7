# Sourced after common.sh. Starts a display of its own, and works an editor on it with the real pointer.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 2400x1400x24 -noreset 3>"$scratch/display" &>/dev/null &
display_process=$!
at_exit 'kill "$display_process" ${editor_process:-} 2>/dev/null'
read -r display_number <"$scratch/display" || fail "Xvfb does not start"
export DISPLAY=:$display_number

# wait_for COMMAND...
wait_for() {
    local deadline=$((SECONDS + 90))
    until "$@" &>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Succeeds if the editor's window shows a picture.
is_painted() {
    (($(import -window root -crop 200x200+0+0 -format %k info:) > 8))
}

# open_editor HOST PLUGIN [OPTION]...: the host's output goes to $scratch/host.txt.
open_editor() {
    rm -f "$scratch/close" "$scratch/host.txt"
    xdotool mousemove 2399 1399
    "$@" --play --editor 240 --close-on "$scratch/close" >"$scratch/host.txt" &
    editor_process=$!
    wait_for grep -q '^editor open' "$scratch/host.txt" || fail "the editor of $2 does not open"
    wait_for is_painted || fail "the editor of $2 stays blank"
}

close_editor() {
    touch "$scratch/close"
    wait "$editor_process" || fail "the host ends with status $? as the editor closes"
    editor_process=
}

# use_mouse X Y [X Y]: a click, or a drag to the second point.
use_mouse() {
    xdotool mousemove "$1" "$2" sleep 0.15 mousedown 1 sleep 0.1
    (($# == 2)) || xdotool mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.1 mousemove "$3" "$4" sleep 0.1
    xdotool mouseup 1 sleep 0.5
}

# screenshot FILE
screenshot() {
    import -window root -crop "$(sed -n 's/^editor open: \([0-9]*\) x \([0-9]*\).*/\1x\2/p' "$scratch/host.txt")+0+0" +repage -strip "$1"
}
