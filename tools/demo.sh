#!/usr/bin/env bash
# The main job on a bundled face: every effect's launch-time preview, one
# contact sheet of every effect on the sample face, and one styled face,
# written into out/. The sheet's path is the last line.
set -euo pipefail
build="${1:-build}"
gurnbox="$build/bin/gurnbox"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/gurnbox-runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p out
data="out/data"
face="resources/faces/Face1.jpg"

"$gurnbox" --data "$data" previews -o out/previews
"$gurnbox" --data "$data" sheet -o out/effects.png

# The first of these the catalogue offers.
effect=""
for candidate in Bigmouth "Big Eyes" Normal; do
  if "$gurnbox" --data "$data" effects | grep -qi "^  $candidate "; then effect="$candidate"; break; fi
done
"$gurnbox" --data "$data" apply --effect "$effect" "$face" -o out/face1-styled.png

echo
echo "Previews of every effect: $(pwd)/out/previews/{distortions,filters}/"
echo "$face with \"$effect\":   $(pwd)/out/face1-styled.png"
echo "Every effect on one sheet: $(pwd)/out/effects.png"
