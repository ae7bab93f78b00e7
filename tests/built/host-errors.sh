#!/usr/bin/env bash
# Usage: host-errors.sh HOST PLUGIN. A mistake gets one clear line and a failing exit.
source "$(dirname "$0")/common.sh"
host=$1 plugin=$2

refuses() {
    local expected=$1 said
    shift
    if said=$("$host" "$@" 2>&1); then fail "accepted: $*"; fi
    [[ $said == "kivo-host: $expected"* && $said != *$'\n'* ]] || fail "$* gave: $said"
}

cd "$scratch"
echo text | tee text.wav >text.so

"$host" --help | grep -q '^Usage:' || fail "--help"
refuses "no such file" missing.vst3
refuses "not a plug-in" text.so
refuses "unknown parameter: Nothing" "$plugin" --set Nothing=1
refuses "Spank takes a number" "$plugin" --set Spank=loud
refuses "cannot open" "$plugin" --input missing.wav
refuses "not a mono or stereo WAV" "$plugin" --input text.wav
refuses "cannot write" "$plugin" --output missing/folder.wav
refuses "unknown argument" "$plugin" --loud
