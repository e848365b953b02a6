"""From outside: started where there is no desktop (over ssh, on a console, with a display that
is gone), the program says in one line that it needs an X11 or Wayland desktop and which
variables it looked at, and ends with a plain failure status, not an abort and a core."""

import os
import subprocess
import sys
import tempfile
import unittest

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
LOOKED_AT = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM")


class WithoutADesktop(unittest.TestCase):
    def test_one_line_and_a_plain_failure(self):
        empty_runtime = self.enterContext(tempfile.TemporaryDirectory())
        cases = {
            "a console": {},
            "a display that is gone": {"DISPLAY": ":97"},
            "a Wayland display that is gone": {"WAYLAND_DISPLAY": "bafik-gone",
                                               "XDG_RUNTIME_DIR": empty_runtime},
            "Wayland asked for, none there": {"QT_QPA_PLATFORM": "wayland",
                                              "XDG_RUNTIME_DIR": empty_runtime},
            "both asked for in turn": {"QT_QPA_PLATFORM": "wayland;xcb", "DISPLAY": ":97"},
        }
        base = {key: value for key, value in os.environ.items() if key not in LOOKED_AT}
        for case, variables in cases.items():
            with self.subTest(case):
                run = subprocess.run([EXECUTABLE], env=dict(base, **variables),
                                     capture_output=True, text=True, timeout=30)
                self.assertEqual(run.returncode, 1, f"status {run.returncode}: {run.stderr}")
                lines = run.stderr.splitlines()
                self.assertEqual(len(lines), 1, run.stderr)
                self.assertIn("X11 alebo Wayland", lines[0])
                for variable in LOOKED_AT:
                    self.assertIn(variable, lines[0])
                for variable, value in variables.items():
                    self.assertIn(f"{variable}={value}", lines[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
