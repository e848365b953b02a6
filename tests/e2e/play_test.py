"""From outside: a game at Ťažká on a real X desktop, started through the menu, the face clicked
where it shows on screen, the countdown run out and its notice answered."""

import os
import sys
import unittest

from desktop import CLIENT, desktop, program, wait_for_exit, wait_for_face

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]


class AGameOnTheDesktop(unittest.TestCase):
    def test_a_game_at_hard_ends_with_the_notice_when_the_face_is_missed(self):
        with desktop() as screen, program(screen, EXECUTABLE) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            _, height = screen.client_size(window)
            menu_bar = height - CLIENT[1]

            screen.click(window, 20, menu_bar // 2)
            screen.keys(window, "r", "k")
            x, y = wait_for_face(screen, window, menu_bar)
            screen.click(window, x, y)

            # From the first hit on, a miss of 700 ms ends the game.
            notice = screen.find_window(expected.GAME_OVER_TITLE)
            screen.keys(notice, "Return")
            screen.wait_until_gone(expected.GAME_OVER_TITLE)
            # An end would come at once: a second's wait shows the program goes on.
            self.assertIsNone(wait_for_exit(game, timeout=1), "the answer ended the program")
            self.assertIn(expected.WINDOW_TITLE, screen.visible_titles())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
