#!/usr/bin/env bash
# Usage: run.sh BUILD/bin/PROGRAM.exe [ARGUMENT]... Runs a program of a Windows build under Wine.
source "$(dirname "$0")/../built/common.sh"
source "$project/tests/built/display.sh"
source "$project/tests/windows/wine.sh" "$(dirname "$1")/.."
windows "$@"
