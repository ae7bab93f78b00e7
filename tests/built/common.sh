# Sourced by the tests of the built plug-ins. Gives them a scratch folder, which is also their home.
set -euo pipefail
project=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../..")
scratch=$(mktemp -d)
export HOME=$scratch XDG_DATA_HOME=$scratch/data

# Without a display JUCE would join the first that it finds, perhaps another test's, and die when that one closes.
export DISPLAY=none

# at_exit COMMAND: the latest runs first.
at_exit() {
    exit_commands="{ $1; } || true; ${exit_commands:-}"
    trap "$exit_commands" EXIT
}
at_exit 'rm -rf "$scratch"'

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The samples of a WAV that the host wrote, one to a line.
samples() {
    local start
    start=$(grep -abo -m1 data "$1" | awk -F: 'NR == 1 { print $1 }')
    od -An -v -f -w4 -j $((start + 8)) "$1"
}
