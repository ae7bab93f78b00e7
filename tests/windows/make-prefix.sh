#!/usr/bin/env bash
# Usage: make-prefix.sh BUILD. Leaves in BUILD/wine the Wine prefix that the other tests start from.
[[ ! -d $1/wine ]] || exit 0
source "$(dirname "$0")/../built/common.sh"
source "$project/tests/built/display.sh"
source "$project/tests/windows/wine.sh" "$1"

stop_wine # Which writes out the registry.

# The desktop and its like are links to this script's home, which will be gone. A file dialog needs them.
find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;

rm -rf "$model_prefix.part"
cp -a "$WINEPREFIX" "$model_prefix.part"
mv "$model_prefix.part" "$model_prefix"
