"""From outside: the clock and the date in the formats of other languages, on a real X desktop at
the scales 1 and 1.5, stand whole inside their frames, clear of them on both sides, where a text
too wide for its box would be cut; each language's letters come from the face that the test
set-up installs for its script."""

import os
import subprocess
import sys
import unittest

from desktop import CLIENT, desktop, program, wait_for, wait_until_drawn

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from texts_on_screen import game_labels, ink_columns  # noqa: E402

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
# Each with the script its texts need a face for, beyond Tahoma's Latin.
LOCALES = {"sk_SK": None, "en_US": None, "de_DE": None, "ja_JP": "ja", "ar_EG": "ar"}
SCALES = ("1", "1.5")
# A Central European zone, whose name ar_EG's time carries.
ZONE = "Europe/Bratislava"


def like(colour):
    return lambda pixel: all(abs(a - b) < 70 for a, b in zip(pixel, colour))


class ClockOfEveryLanguage(unittest.TestCase):
    def test_the_clock_and_the_date_stand_whole_inside_their_frames(self):
        labels = [label for label in game_labels() if label.name in ("Label3", "Label4")]
        self.assertEqual(len(labels), 2, "the design has no clock and date labels")
        for locale, script in LOCALES.items():
            if script:
                faces = subprocess.run(["fc-list", f":lang={script}", "family"],
                                       capture_output=True, text=True, check=True).stdout
                self.assertTrue(faces.strip(), f"no face for {script} (scripts/install-packages "
                                "test installs one)")
            for scale in SCALES:
                factor = float(scale)
                environment = {"LC_ALL": f"{locale}.UTF-8", "LANG": f"{locale}.UTF-8",
                               "TZ": ZONE, "QT_SCALE_FACTOR": scale}
                with desktop() as screen, program(screen, EXECUTABLE, environment):
                    window = screen.find_window("Bafík")
                    wait_until_drawn(screen, window)
                    _, height = screen.client_size(window)
                    menu_bar = height - round(CLIENT[1] * factor)
                    for label in labels:
                        with self.subTest(locale=locale, scale=scale, label=label.name):
                            self.assertWhole(screen, window, label, factor, menu_bar)

    def assertWhole(self, screen, window, label, factor, menu_bar):
        left, top, right, bottom = label.scaled(factor)
        # The frame's line, as many pixels as the scale makes one, then a pixel clear of it.
        line = max(1, round(factor))
        # The frame's top and bottom lines are left out, a pixel more for the menu bar's height,
        # rounded at a fractional scale.
        top, bottom = top + menu_bar + line + 1, bottom + menu_bar - line - 1
        clear_left, clear_right = left + line, right - 1 - line
        is_ink = like(label.colour)

        # The clock's first reading is drawn a moment after the window.
        def ink():
            columns = ink_columns(screen.screenshot(window), (clear_left, top, clear_right + 1,
                                                              bottom), is_ink)
            return columns if columns and columns[-1] - columns[0] > 10 else None
        columns = wait_for(ink, timeout=30, message="no text in the label")
        print(f"{label.name} at {factor}: ink {columns[0]}..{columns[-1]}, clear of the frame "
              f"at {clear_left} and {clear_right}", file=sys.stderr)
        self.assertGreater(columns[0], clear_left, "the text reaches the frame on the left")
        self.assertLess(columns[-1], clear_right, "the text reaches the frame on the right")
        self.assertGreater(columns[-1] - columns[0], (clear_right - clear_left) // 2,
                           "the text is set smaller than it must be")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
