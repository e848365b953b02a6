"""From outside: the Windows program, from its deployed folder, played under Wine on a real X
desktop. A fixed window titled Bafík, a game at Ťažká started from the keyboard whose notice
comes no sooner than 700 ms after the hit, leaving through Koniec, and the About dialog's system
information tool as the registry names it."""

import os
import shutil
import sys
import time
import unittest

from wine_desktop import (CLIENT, Timing, desktop, find_colour_blob, wait_for_exit,
                          wait_until_drawn, wine)

PROGRAM = os.path.join(os.environ["BAFIK_WINDOWS_FOLDER"], "bafik.exe")
PREFIX = os.environ["BAFIK_WINE_DESKTOP_PREFIX"]
MARKER = os.environ["BAFIK_MARKER_PROGRAM"]
YELLOW, CYAN = (255, 255, 0), (0, 255, 255)
MSINFO = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
MSINFO_FOLDER = r"HKLM\SOFTWARE\Microsoft\Shared Tools Location"


class PlayedUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = desktop()
        cls.screen = cls.desktop.__enter__()
        cls.wine_session = wine(cls.screen, PREFIX)
        cls.wine = cls.wine_session.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.wine_session.__exit__(None, None, None)
        cls.desktop.__exit__(None, None, None)

    def setUp(self):
        self.game = self.wine.start(PROGRAM)
        self.window = self.screen.find_window("Bafík", timeout=60)
        wait_until_drawn(self.screen, self.window)
        _, height = self.screen.client_size(self.window)
        self.menu_bar = height - CLIENT[1]

    def tearDown(self):
        if self.game.poll() is None:
            self.game.kill()
        self.game.wait(timeout=20)

    def find_face(self, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            shot = self.screen.screenshot(self.window)
            # The face comes up only below the labels and above the bottom strip.
            face = find_colour_blob(shot, {YELLOW, CYAN},
                                    (0, self.menu_bar + 100, CLIENT[0], self.menu_bar + 240))
            if face:
                return face
            time.sleep(0.05)
        self.fail("no face came up")

    def open_about(self):
        # O hre is the second menu of the bar; About is its item with the mnemonic A.
        self.screen.click(self.window, 55, self.menu_bar // 2)
        self.screen.keys(self.window, "a")
        return self.screen.find_window("About Bafík")

    def test_the_window_keeps_its_fixed_client_size(self):
        width, height = self.screen.client_size(self.window)
        self.assertEqual(width, CLIENT[0])
        self.assertGreater(self.menu_bar, 10, "no menu bar above the client area")
        hints = self.screen.size_hints(self.window)
        self.assertIn(f"minimum size: {width} by {height}", hints)
        self.assertIn(f"maximum size: {width} by {height}", hints)
        # The window manager's resize is refused.
        self.screen.run("xdotool", "windowsize", self.window, "700", "560")
        time.sleep(1)
        self.assertEqual(self.screen.client_size(self.window), (width, height))

    def test_games_at_hard_started_from_the_keyboard_end_no_sooner_than_700_ms_after_a_hit(self):
        timing = Timing(self.screen)
        for _ in range(3):
            # Alt reaches the menu bar, Down opens Hra, r its Nová hra and k Ťažká.
            self.screen.keys(self.window, "alt", "Down", "r", "k")
            x, y = self.find_face()
            self.screen.run("xdotool", "mousemove", "--window", self.window, str(x), str(y))
            hit = timing.click()
            shown, notice = timing.wait_for_title("Prehral si")
            elapsed = (shown - hit) * 1000
            print(f"notice {elapsed:.1f} ms after the hit", file=sys.stderr)
            self.assertGreaterEqual(elapsed, 700, "the countdown ended early")
            self.assertLess(elapsed, 2000, "the countdown is not Ťažká's")
            self.screen.keys(notice, "Return")
            time.sleep(0.3)
            self.assertIsNone(self.game.poll())

    def test_koniec_and_yes_end_the_program_with_status_0(self):
        self.screen.keys(self.window, "ctrl+k")
        question = self.screen.find_window("Koniec?")
        self.screen.keys(question, "Return")
        self.assertEqual(wait_for_exit(self.game), 0)

    def test_system_info_starts_the_tool_the_registry_names(self):
        folder = self.wine.drive_c("Bafik test")
        os.makedirs(folder, exist_ok=True)
        tool = os.path.join(folder, "msinfo marker.exe")
        shutil.copy(MARKER, tool)
        ran = tool + ".ran"
        if os.path.exists(ran):
            os.remove(ran)
        self.wine.set_text(MSINFO, "PATH", r"C:\Bafik test\msinfo marker.exe")
        try:
            about = self.open_about()
            self.screen.keys(about, "alt+s")
            deadline = time.monotonic() + 15
            while not os.path.exists(ran) and time.monotonic() < deadline:
                time.sleep(0.1)
            self.assertTrue(os.path.exists(ran), "the tool the registry names did not start")
        finally:
            self.wine.delete_key(MSINFO)

    def test_without_the_registry_values_system_info_says_it_is_not_available(self):
        self.wine.delete_key(MSINFO)
        self.wine.run("reg", "delete", MSINFO_FOLDER, "/v", "MSINFO", "/f", check=False)
        about = self.open_about()
        self.screen.keys(about, "alt+s")
        notice = self.screen.find_window("System info")
        self.screen.keys(notice, "Return")
        time.sleep(0.3)
        self.assertIsNone(self.game.poll())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
