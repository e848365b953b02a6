"""From outside: the desktop's menu entry starts the game as the desktop does (gtk-launch), from a
session whose PATH has no games folder, and the game it starts plays and quits as usual."""

import os
import subprocess
import sys
import tempfile
import unittest

from desktop import desktop, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

BUILD = os.environ["BAFIK_BUILD_DIR"]


class TheMenuEntry(unittest.TestCase):
    def test_starts_the_installed_game_whatever_the_path(self):
        with tempfile.TemporaryDirectory() as prefix, desktop() as screen:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                           capture_output=True)
            env = dict(screen.env, PATH="/usr/bin:/bin", XDG_DATA_DIRS=os.path.join(prefix, "share"),
                       XDG_DATA_HOME=os.path.join(prefix, "nothing"))
            # The game inherits what gtk-launch was given: no pipe that would wait for it.
            with tempfile.TemporaryFile(mode="w+") as errors:
                launched = subprocess.run(["gtk-launch", "org.example.Bafik"], env=env,
                                          stdout=subprocess.DEVNULL, stderr=errors)
                errors.seek(0)
                self.assertEqual(launched.returncode, 0, errors.read())
            window = screen.find_window(expected.WINDOW_TITLE)
            found = subprocess.run(["pgrep", "-f", "-x", os.path.join(prefix, "games", "bafik")],
                                   capture_output=True, text=True).stdout.split()
            self.assertEqual(len(found), 1, "the installed program is not what runs")
            screen.keys(window, "ctrl+k")
            screen.keys(screen.find_window(expected.QUIT_TITLE), "Return")
            wait_for(lambda: not os.path.exists(f"/proc/{found[0]}"), timeout=10)
            self.assertFalse(os.path.exists(f"/proc/{found[0]}"), "Áno did not end the game")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
