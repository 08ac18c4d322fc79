#!/usr/bin/env bash
# Drives the bash completion for gurnbox in a subshell, as bash would on Tab:
# the words so far in COMP_WORDS, the last one being completed.
# Usage: completion.sh COMPLETION_SCRIPT BIN_DIR
set -euo pipefail
script=$1
export PATH=$2:$PATH
fail() { echo "FAIL: $*" >&2; exit 1; }

offers() {
    bash -c 'source "$0"
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _gurnbox
        printf "%s\n" "${COMPREPLY[@]}"' "$script" "$@"
}
expect() {
    local wanted=$1 got
    shift
    got=$(offers "$@")
    grep -qxF -- "$wanted" <<<"$got" || fail "'$*<Tab>' does not offer '$wanted'; offers: $(tr '\n' ' ' <<<"$got")"
}

[[ $(bash -c 'source "$0"; complete -p gurnbox' "$script") == "complete -F _gurnbox gurnbox" ]] ||
    fail "the script does not register itself for gurnbox"

commands=$(offers gurnbox "")
for command in apply effects library previews quota styles help; do
    grep -qxF "$command" <<<"$commands" || fail "commands offered lack $command: $commands"
done
junk=$(grep -vxE '[a-z][a-z0-9-]*' <<<"$commands" || true)
[[ -z $junk ]] || fail "offered as commands: $junk"

expect effects gurnbox ef
expect --resources gurnbox --r
expect styles gurnbox --data /tmp st
expect --json gurnbox effects --
expect --effect gurnbox apply --
expect --output gurnbox apply --o
expect "Big Nose" gurnbox apply --effect Big
expect "Big Nose" gurnbox apply --effect '"Big'
expect "Big Nose" gurnbox apply --effect 'Big\ N'
expect "Royal Portrait" gurnbox apply --style Roy
expect delete gurnbox library ""
expect export gurnbox library e

# Styles are items, not categories; a name from the wrong list is not offered.
[[ -z $(offers gurnbox apply --style "Big Nose") ]] || fail "--style offers an effect name"

# Options that take a value and plain arguments complete files.
folder=$(mktemp -d /tmp/gurnbox-completion.XXXXXX)
trap 'rm -rf "$folder"' EXIT
touch "$folder/face one.jpg"
expect "$folder/face one.jpg" gurnbox apply --effect "Big Nose" "$folder/fa"
expect "$folder/face one.jpg" gurnbox library export 3 -o "$folder/fa"
