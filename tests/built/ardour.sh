#!/usr/bin/env bash
# Usage: ardour.sh FOLDER NAME... Ardour scans both formats of each product, and then plays them all in one project.
source "$(dirname "$0")/common.sh"
folder=$1
shift

ardour=/usr/lib/ardour7
export LD_LIBRARY_PATH=$ardour LXVST_PATH=$HOME/.vst
mkdir "$HOME/.vst3" "$HOME/.vst"

# quietly COMMAND...: shows its output only if it fails.
quietly() {
    timeout 300 "$@" &>"$scratch/log" || fail "$*: $(cat "$scratch/log")"
}

for name in "$@"; do
    # The copies keep their dates, or Ardour might take a scan in the same second for stale.
    cp -a "$folder/$name.vst3" "$HOME/.vst3"
    cp -a "$folder/$name.so" "$HOME/.vst"
    quietly "$ardour/ardour-vst3-scanner" -f "$HOME/.vst3/$name.vst3"
    quietly "$ardour/ardour-vst-scanner" -f "$HOME/.vst/$name.so"
done

quietly ardour7-lua "$project/tests/built/ardour.lua" "$@"
grep ' dBFS' "$scratch/log"
