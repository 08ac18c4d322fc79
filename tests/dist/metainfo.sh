#!/usr/bin/env bash
# The AppStream data validates offline, and every screenshot it names is a
# picture the screenshot tour takes.
# Usage: metainfo.sh METAINFO TOUR_SOURCE_DIR
set -euo pipefail
metainfo=$1 tour=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
shots=$(grep -oE '<image>[^<]*</image>' "$metainfo" | sed -E 's#.*/(phone|pad)/([^/<]+)\.png</image>#\2#')
[[ -n $shots ]] || fail "no screenshots named"
for shot in $shots; do
    grep -rqF "shot(\"$shot\"" "$tour" || fail "the screenshot tour takes no picture $shot"
done
