"""From outside: the real program opens its fixed-size window with the photograph on a real
X desktop, in any locale."""

import os
import sys
import unittest

from desktop import CLIENT, desktop, program, wait_until_drawn

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
SCREENSHOT = os.environ.get("BAFIK_SCREENSHOT")


class GameWindowOnTheDesktop(unittest.TestCase):
    def test_window_is_found_by_its_title_with_its_fixed_size_and_picture(self):
        with desktop() as screen, program(screen, EXECUTABLE) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            width, height = screen.client_size(window)
            # The client area under the menu bar.
            self.assertEqual(width, CLIENT[0])
            self.assertGreater(height, CLIENT[1] + 10)
            self.assertLess(height, CLIENT[1] + 40)
            hints = screen.size_hints(window)
            self.assertIn(f"program specified minimum size: {width} by {height}", hints)
            self.assertIn(f"program specified maximum size: {width} by {height}", hints)

            # A window is mapped before the program has drawn it.
            wait_until_drawn(screen, window)
            shot = screen.screenshot(window)
            if SCREENSHOT:
                shot.save(SCREENSHOT)
            photo = shot.crop((0, height - CLIENT[1] + 100, CLIENT[0], height - CLIENT[1] + 230))
            # A photograph has many colours; a blank or flat window has a handful.
            self.assertGreater(len(photo.getcolors(maxcolors=1 << 20)), 1000)
            self.assertIsNone(game.poll(), "the program ended on its own")

    def test_starts_in_every_locale(self):
        for locale in ("C", "sk_SK.UTF-8", "en_US.UTF-8"):
            with self.subTest(locale=locale), desktop() as screen, \
                    program(screen, EXECUTABLE, {"LC_ALL": locale, "LANG": locale}) as game:
                screen.find_window(expected.WINDOW_TITLE)
                self.assertIsNone(game.poll())

    def test_at_fractional_scales_the_window_is_as_large_as_its_size_limit(self):
        for scale in ("1.1", "1.25", "1.75"):
            with self.subTest(scale=scale), desktop() as screen, \
                    program(screen, EXECUTABLE, {"QT_SCALE_FACTOR": scale}):
                window = screen.find_window(expected.WINDOW_TITLE)
                width, height = screen.client_size(window)
                self.assertEqual(width, round(CLIENT[0] * float(scale)))
                hints = screen.size_hints(window)
                # The window manager gives the window the size it asks for, so nothing is cut.
                self.assertIn(f"program specified minimum size: {width} by {height}", hints)
                self.assertIn(f"program specified maximum size: {width} by {height}", hints)

    def test_at_a_screen_scale_of_two_the_window_is_twice_the_size(self):
        with desktop() as screen, program(screen, EXECUTABLE, {"QT_SCALE_FACTOR": "2"}) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            width, _ = screen.client_size(window)
            self.assertEqual(width, 2 * CLIENT[0])
            self.assertIsNone(game.poll())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
