#!/usr/bin/env bash
# Usage: plugin.sh BUILD LINUX_BUILD NAME. Each Windows plug-in of a product imports only system DLLs, exports only its
# entry points, restores a state that Linux saved and then renders what Linux does, and saves a state that Linux takes.
source "$(dirname "$0")/../built/common.sh"
source "$project/tests/built/display.sh"
source "$project/tests/windows/wine.sh" "$1"
linux=$2 name=$3
limit_db=-80

case $name in
    Kassomi) no_noise=(--set Static=0 --set Wash=0) ;;
    Rebondo) no_noise=(--set Cheap=0) ;;
    Vyrm) no_noise=(--set Noise=0) ;;
    *) no_noise=() ;;
esac

declare -A entry_points=([vst3]="ExitDll GetPluginFactory InitDll" [dll]=VSTPluginMain)
declare -A linux_suffix=([vst3]=vst3 [dll]=so)
system_dlls='advapi32|comctl32|comdlg32|dxgi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|shell32|shlwapi|user32|version'
system_dlls+='|wininet|winmm|ws2_32|wsock32'

imports() { objdump -p "$1" | sed -n 's/^\tDLL Name: //p'; }
exports() { objdump -p "$1" | sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/s/^\t\[.*\] //p' | xargs; }

# The largest difference between two WAVs, in dB below the peak of the first.
difference_db() {
    paste <(samples "$1") <(samples "$2") | awk '
        NF != 2 || /nan|inf/ { broken = 1 }
        $1 ^ 2 > peak { peak = $1 ^ 2 }
        ($1 - $2) ^ 2 > worst { worst = ($1 - $2) ^ 2 }
        END { print (broken || peak < 1e-4 ? 0 : int(10 * log(worst / peak + 1e-30) / log(10))) }'
}

# compare PLUGIN RATE [HOST OPTION]...: the options make the state.
compare() {
    local plugin=$1 twin=$linux/plugins/$name.${linux_suffix[${1##*.}]} state="état 音" difference
    local render=(--load-state "$state" --rate "$2" --play --list)

    "$linux/bin/kivo-host" "$twin" "${@:3}" "${no_noise[@]}" --save-state "$state"
    "$linux/bin/kivo-host" "$twin" "${render[@]}" --output linux.wav >linux.txt
    windows_host "$plugin" "${render[@]}" --output windows.wav --save-state "$state" >windows.txt ||
        fail "$plugin ends the host with status $?"
    diff linux.txt windows.txt || fail "$plugin differs from Linux in its latency or parameters"

    difference=$(difference_db linux.wav windows.wav)
    echo "${plugin##*/} at $2 Hz is $difference dB from Linux"
    ((difference <= limit_db)) || fail "that is more than $limit_db dB"

    "$linux/bin/kivo-host" "$twin" "${render[@]}" --output linux.wav | diff linux.txt - ||
        fail "Linux does not restore the state that $plugin saved"
}

cd "$scratch"
for plugin in "$windows_build/plugins/$name".*; do
    ! imports "$plugin" | grep -viE "^($system_dlls)\.dll$" || fail "$plugin imports a DLL that Windows lacks"
    [[ $(exports "$plugin") == "${entry_points[${plugin##*.}]}" ]] || fail "$plugin exports $(exports "$plugin")"

    compare "$plugin" 48000
    compare "$plugin" 44100 --settings "$project/benchmarks/settings/$name/everything-on.txt"
done
