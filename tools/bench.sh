#!/usr/bin/env bash
# Runs the benchmarks and prints every result as a ratio to its group's
# baseline measured in the same run.
set -euo pipefail
build="${1:-build-bench}"
out="$build/bench.json"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/gurnbox-runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/bin/gurnbox_bench" --benchmark_out="$out" --benchmark_out_format=json "${@:2}"
python3 "$(dirname "$0")/bench_ratios.py" "$out"
