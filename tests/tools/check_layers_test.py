#!/usr/bin/env python3
"""The layer check on small trees of its own: it must name every wrong edge,
pass a tree that keeps to its table, and refuse a table that loops."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_layers.py")

TABLE = """\
low:
mid:   low
mid/part: mid
high:  mid    # sees low through mid
front: *
"""


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.returncode, result.stdout


class CheckLayers(unittest.TestCase):
    def test_edges(self):
        cases = [
            # (what, files besides the table, exit code, lines expected in the report)
            ("down and through are fine",
             {"high/a.cpp": '#include "low/x.h"\n#include "mid/z.h"\n#include "a.moc"\n',
              "mid/part/y.h": '#include "mid/z.h"\n', "front/t.cpp": '#include "high/a.h"\n'},
             0, []),
            ("up is refused with file, line and edge",
             {"low/x.h": '#pragma once\n#include <QString>\n#include "high/a.h"\n'},
             1, ['low/x.h:3: low → high not allowed (#include "high/a.h")']),
            ("a subfolder is its own layer",
             {"mid/z.cpp": '#include "mid/part/y.h"\n'},
             1, ['mid/z.cpp:1: mid → mid/part not allowed (#include "mid/part/y.h")']),
            ("a folder missing from the table is refused",
             {"stray/s.cpp": "\n", "low/x.cpp": '#include "stray/s.h"\n'},
             1, ["low/x.cpp:1: includes stray/s.h, from a folder not in tools/layers.txt",
                 "stray/s.cpp: folder not in tools/layers.txt"]),
            ("a library linking upwards is refused",
             {"low/CMakeLists.txt": "gurnbox_module(lib_low DEPS Qt6::Core)\n",
              "high/CMakeLists.txt": "gurnbox_module(lib_high DEPS lib_low)\n",
              "mid/CMakeLists.txt": "add_library(lib_mid STATIC m.cpp)\n"
                                    "# target_link_libraries(lib_mid lib_high) in a comment counts for nothing\n"
                                    "target_link_libraries(lib_mid PRIVATE\n  lib_low lib_high)\n"},
             1, ["mid/CMakeLists.txt:3: lib_mid links lib_high: mid → high not allowed"]),
        ]
        for what, files, code, lines in cases:
            with self.subTest(what):
                got_code, out = run({"tools/layers.txt": TABLE, **files})
                self.assertEqual(got_code, code, out)
                self.assertEqual(out.splitlines(), lines)

    def test_a_looping_table_is_refused(self):
        code, out = run({"tools/layers.txt": "a: b\nb: c\nc: a\n"})
        self.assertEqual(code, 1)
        self.assertIn("tools/layers.txt: a builds on itself through the table", out)


if __name__ == "__main__":
    unittest.main()
