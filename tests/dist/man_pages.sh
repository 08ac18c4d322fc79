#!/usr/bin/env bash
# The manual pages render without a warning, and gurnbox(1) describes every
# command `gurnbox --help` lists.
# Usage: man_pages.sh GURNBOX COMPLETION_SCRIPT PAGE...
set -euo pipefail
gurnbox=$1 completion=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$page renders with warnings: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^NAME' || fail "$page has no NAME section"
done

# The commands as the completion reads them, so both agree on the list.
source "$completion"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$(dirname "$1")/gurnbox.1" 2>/dev/null)
commands=$(_gurnbox_commands "$gurnbox")
[[ -n $commands ]] || fail "gurnbox --help lists no commands"
for command in $commands; do
    grep -qE "^ {7}$command( |$)" <<<"$rendered" || fail "gurnbox(1) does not describe the command $command"
done
