#!/usr/bin/env python3
"""Prints Google Benchmark results named "<group>:<variant>" as ratios to the
group's "<group>:baseline" from the same run (real time per iteration)."""
import json
import sys
from collections import OrderedDict


def main(path):
    with open(path) as f:
        runs = [b for b in json.load(f)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    groups = OrderedDict()
    for b in runs:
        # Google Benchmark appends "/iterations:N/manual_time" and the like.
        group, _, variant = b["name"].split("/")[0].partition(":")
        groups.setdefault(group, OrderedDict())[variant or b["name"]] = b
    print()
    print(f"{'benchmark':48} {'time':>14} {'x baseline':>11}")
    for group, variants in groups.items():
        base = variants.get("baseline")
        for variant, b in variants.items():
            t = b["real_time"]
            unit = b.get("time_unit", "ns")
            ratio = f"{t / base['real_time']:.2f}" if base and base["real_time"] > 0 else "-"
            extra = ""
            if "items_per_second" in b:
                extra = f"  {b['items_per_second']:.1f}/s"
            print(f"{group + ':' + variant:48} {t:11.3f} {unit:>2} {ratio:>11}{extra}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
