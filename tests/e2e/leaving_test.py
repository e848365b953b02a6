"""From outside: leaving the game on a real X desktop. Koniec ends everything at once; the close
box asks the same question, and a Yes closes only the game window, so an open About dialog keeps
the program running until it is closed too."""

import os
import sys
import unittest

from desktop import CLIENT, desktop, program, wait_for, wait_for_exit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]


class LeavingTheGame(unittest.TestCase):
    def open_about(self, screen, window):
        _, height = screen.client_size(window)
        # O hre is the second menu of the bar; About is its item with the mnemonic A.
        screen.click(window, 55, (height - CLIENT[1]) // 2)
        screen.keys(window, "a")
        return screen.find_window(expected.ABOUT_TITLE)

    def test_koniec_and_enter_ends_the_program(self):
        with desktop() as screen, program(screen, EXECUTABLE) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            screen.keys(window, "ctrl+k")
            question = screen.find_window(expected.QUIT_TITLE)
            screen.keys(question, "Return")
            self.assertEqual(wait_for_exit(game), 0)

    def test_the_quit_question_answers_to_its_letters(self):
        with desktop() as screen:
            # A Slovak keyboard, which has the Á: xdotool types a letter the keyboard lacks on
            # a spare key it binds and unbinds at once, which under load the program read
            # unbound (Á then answered nothing).
            screen.run("setxkbmap", "sk")
            with program(screen, EXECUTABLE) as game:
                window = screen.find_window(expected.WINDOW_TITLE)
                screen.keys(window, "ctrl+k")
                screen.keys(screen.find_window(expected.QUIT_TITLE), "n")
                screen.wait_until_gone(expected.QUIT_TITLE)
                # An end would come at once: a second's wait shows the program goes on.
                self.assertIsNone(wait_for_exit(game, timeout=1), "N did not answer Nie")
                screen.keys(window, "ctrl+k")
                screen.keys(screen.find_window(expected.QUIT_TITLE), "aacute")
                self.assertEqual(wait_for_exit(game), 0, "Á did not answer Áno")

    def test_after_the_system_info_notice_escape_still_closes_about(self):
        with desktop() as screen, program(screen, EXECUTABLE) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            about = self.open_about(screen, window)
            screen.keys(about, "alt+s")
            screen.find_window("System info")
            screen.wait_until_active("System info")
            screen.keys_to_focus("Return")
            screen.wait_until_gone("System info")
            # The keyboard goes back to About, as a player sees by its title bar.
            screen.wait_until_active(expected.ABOUT_TITLE)
            screen.keys_to_focus("Escape")
            self.assertTrue(wait_for(lambda: expected.ABOUT_TITLE not in screen.visible_titles()),
                            "Escape did not reach About")
            self.assertIsNone(game.poll())

    def test_f10_opens_the_first_menu(self):
        with desktop() as screen, program(screen, EXECUTABLE):
            window = screen.find_window(expected.WINDOW_TITLE)
            # Hra opens; Right goes on to O hre, whose About has the letter A.
            screen.keys(window, "F10", "Right", "a")
            self.assertIsNotNone(screen.find_window(expected.ABOUT_TITLE))

    def test_the_close_box_asks_no_keeps_the_window_and_yes_ends(self):
        with desktop() as screen, program(screen, EXECUTABLE) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            screen.request_close(window)
            screen.keys(screen.find_window(expected.QUIT_TITLE), "Escape")
            screen.wait_until_gone(expected.QUIT_TITLE)
            self.assertIsNone(wait_for_exit(game, timeout=1), "Escape ended the program")
            self.assertIn(expected.WINDOW_TITLE, screen.visible_titles())

            screen.request_close(window)
            screen.keys(screen.find_window(expected.QUIT_TITLE), "Return")
            self.assertEqual(wait_for_exit(game), 0)

    def test_koniec_with_the_about_dialog_open_ends_both(self):
        with desktop() as screen, program(screen, EXECUTABLE) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            self.open_about(screen, window)
            screen.keys(window, "ctrl+k")
            screen.keys(screen.find_window(expected.QUIT_TITLE), "Return")
            self.assertEqual(wait_for_exit(game), 0)

    def test_the_close_box_with_the_about_dialog_open_leaves_it_running(self):
        with desktop() as screen, program(screen, EXECUTABLE) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            about = self.open_about(screen, window)
            screen.request_close(window)
            screen.keys(screen.find_window(expected.QUIT_TITLE), "Return")
            screen.wait_until_gone(expected.WINDOW_TITLE)
            self.assertIsNone(wait_for_exit(game, timeout=1),
                              "the program ended with the About dialog open")
            self.assertIn(expected.ABOUT_TITLE, screen.visible_titles())

            # OKej has the focus.
            screen.keys(about, "Return")
            self.assertEqual(wait_for_exit(game), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
