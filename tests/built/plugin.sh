#!/usr/bin/env bash
# Usage: plugin.sh HOST FOLDER NAME. Both formats of a product export only their entry points, say who they are,
# make sound, follow their parameters and bring them back from a saved state.
source "$(dirname "$0")/common.sh"
host=$1 folder=$2 name=$3
settings=$project/benchmarks/settings/$name/everything-on.txt

exports() { nm -D --defined-only --format=just-symbols "$1" | LC_ALL=C sort | xargs; }
[[ $(exports "$folder/$name.so") == "VSTPluginMain main" ]] || fail "the VST2's exports"
[[ $(exports "$folder/$name.vst3"/Contents/*/"$name.so") == "GetPluginFactory ModuleEntry ModuleExit" ]] ||
    fail "the VST3's exports"

rms() { samples "$1" | awk '/nan|inf/ { exit 1 } { sum += $1 * $1 } END { print sqrt(sum / NR) }'; }
parameters() { sed '1,/, latency /d' "$1" | cut -f2; }

cd "$scratch"
for plugin in "$folder/$name.vst3" "$folder/$name.so"; do
    "$host" "$plugin" --play --output defaults.wav --list >defaults.txt
    "$host" "$plugin" --play --settings "$settings" --output changed.wav --save-state state --list >changed.txt
    "$host" "$plugin" --load-state state --list >restored.txt

    grep -q "^$name 1\.0\.2.* by KIVO Audio" defaults.txt || fail "$plugin is: $(head -n1 defaults.txt)"
    defaults=$(rms defaults.wav)
    changed=$(rms changed.wav)
    awk "BEGIN { exit !($defaults > 0.02 && $defaults < 0.5) }" || fail "$plugin has a level of $defaults"
    awk "BEGIN { exit !(($changed / $defaults - 1) ^ 2 > 1e-4) }" || fail "$plugin ignores its parameters"
    diff <(parameters changed.txt) <(parameters restored.txt) || fail "$plugin loses settings"
done
