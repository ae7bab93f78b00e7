#!/usr/bin/env bash
# Usage: editor.sh HOST FOLDER NAME. In both formats, while audio runs, a product's editor opens, takes a real click or
# drag, and closes cleanly, also with its list, an alert or a dialog open. A Windows host runs under Wine.
#
# editors/NAME.sh says where things are, in the pixels of the window as it first opens:
#   gesture=(X Y [X Y])          a click or a drag,
#   parameter="Host Name"        and what it changes
#   preset_list=(X Y)            these three only if the product has them
#   preset_next=(X Y)
#   preset_save=(X Y)
#   themes=(LABEL NAME=VALUE...) for scripts/screenshots, if it has several
#   pose=(HOST OPTION...)        for scripts/screenshots, if the defaults show little
source "$(dirname "$0")/common.sh"
source "$project/tests/built/display.sh"
host=$1 folder=$2 name=$3
source "$project/tests/built/editors/$name.sh"

vst2=so data=$XDG_DATA_HOME
if [[ $host == *.exe ]]; then
    source "$project/tests/windows/wine.sh" "$folder/.."
    host=windows_host vst2=dll data=$WINEPREFIX/drive_c/ProgramData
fi

presets="$data/KIVO Audio/presets/$name"
mkdir -p "$presets"
echo "Another product" >"$presets/brings up the alert.kivo"

setting() { grep "^$parameter=" | cut -f1; }

for plugin in "$folder/$name.vst3" "$folder/$name.$vst2"; do
    before=$("$host" "$plugin" --list | setting) || fail "$plugin has no parameter \"$parameter\""

    open_editor "$host" "$plugin" --list
    use_mouse "${gesture[@]}"
    [[ ! -v preset_next ]] || use_mouse "${preset_next[@]}"
    [[ ! -v preset_list ]] || use_mouse "${preset_list[@]}"
    close_editor
    [[ $(setting <"$scratch/host.txt") != "$before" ]] || fail "the mouse leaves $plugin at $before"

    [[ -v preset_save ]] || continue
    open_editor "$host" "$plugin"
    use_mouse "${preset_save[@]}"
    wait_for xdotool search --name "Save preset" || fail "$plugin opens no dialog"
    close_editor
done
