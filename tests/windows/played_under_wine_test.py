"""From outside: the Windows program, from its deployed folder, played under Wine on a real X
desktop. A fixed window titled Bafík, a game at Ťažká started from the keyboard whose notice
comes no sooner than 700 ms after the hit, leaving through Koniec, and the About dialog's system
information tool as the registry names it; and every label's text whole inside its box, in the
game window and in About, at each scale."""

import math
import os
import shutil
import sys
import time
import unittest
from contextlib import contextmanager

from texts_on_screen import (about_labels, about_line_rows, about_pictures, design_width,
                             game_labels, game_line_pixels, ink_columns)
from wine_desktop import (CLIENT, Timing, desktop, kill_unless_ended, wait_for, wait_for_exit,
                          wait_for_face, wait_until_drawn, wine)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

PROGRAM = os.path.join(os.environ["BAFIK_WINDOWS_FOLDER"], "bafik.exe")
PREFIX = os.environ["BAFIK_WINE_DESKTOP_PREFIX"]
MARKER = os.environ["BAFIK_MARKER_PROGRAM"]
MSINFO = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
MSINFO_FOLDER = r"HKLM\SOFTWARE\Microsoft\Shared Tools Location"
ABOUT_CLIENT = expected.ABOUT_CLIENT
ORANGE = expected.ABOUT_TITLE_COLOUR
SCALES = ("1", "1.25", "1.5", "2")
DESKTOP_SETTINGS = r"HKCU\Control Panel\Desktop"


class OnWineDesktop(unittest.TestCase):
    """One X desktop and one Wine session for all of a class's tests."""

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


class PlayedUnderWine(OnWineDesktop):
    def setUp(self):
        self.game = self.wine.start(PROGRAM)
        self.window = self.screen.find_window(expected.WINDOW_TITLE, timeout=60)
        wait_until_drawn(self.screen, self.window)
        _, height = self.screen.client_size(self.window)
        self.menu_bar = height - CLIENT[1]

    def tearDown(self):
        kill_unless_ended(self.game, timeout=20)

    def open_about(self):
        # O hre is the second menu of the bar; About is its item with the mnemonic A.
        self.screen.click(self.window, 55, self.menu_bar // 2)
        self.screen.keys(self.window, "a")
        return self.screen.find_window(expected.ABOUT_TITLE)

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
            x, y = wait_for_face(self.screen, self.window, self.menu_bar)
            self.screen.run("xdotool", "mousemove", "--window", self.window, str(x), str(y))
            hit = timing.click()
            shown, notice = timing.wait_for_title(expected.GAME_OVER_TITLE)
            elapsed = (shown - hit) * 1000
            print(f"notice {elapsed:.1f} ms after the hit", file=sys.stderr)
            self.assertGreaterEqual(elapsed, 700, "the countdown ended early")
            self.assertLess(elapsed, 2000, "the countdown is not Ťažká's")
            self.screen.keys(notice, "Return")
            time.sleep(0.3)
            self.assertIsNone(self.game.poll())

    def test_koniec_and_yes_end_the_program_with_status_0(self):
        self.screen.keys(self.window, "ctrl+k")
        question = self.screen.find_window(expected.QUIT_TITLE)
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
            self.assertTrue(wait_for(lambda: os.path.exists(ran), timeout=15),
                            "the tool the registry names did not start")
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


def dark(pixel):
    return min(pixel) < 200


def like(colour):
    return lambda pixel: all(abs(a - b) < 70 for a, b in zip(pixel, colour))


def inside_any(boxes, x, y):
    return any(left <= x < right and top <= y < bottom for left, top, right, bottom in boxes)


class TextsWholeUnderWine(OnWineDesktop):
    """A label cuts a text wider than its box at the box's edge: at every scale each text must end
    inside its box, clear of the edge, and in About as far out as its whole width reaches."""

    @contextmanager
    def game_at(self, scale, environment=None):
        """The game window at this scale, Qt's own factor unless the environment is given, and
        the height of its menu bar; ended afterwards, so that the next scale's window is the only
        one."""
        game = self.wine.start(PROGRAM, extra_env=environment or {"WINEQT_SCALE_FACTOR": scale})
        try:
            window = self.screen.find_window(expected.WINDOW_TITLE, timeout=60)
            wait_until_drawn(self.screen, window)
            width, height = self.screen.client_size(window)
            self.assertEqual(width, round(CLIENT[0] * float(scale)), f"not at the scale {scale}")
            yield window, height - round(CLIENT[1] * float(scale))
        finally:
            kill_unless_ended(game, timeout=20)
            wait_for(lambda: expected.WINDOW_TITLE not in self.screen.visible_titles(), timeout=20)

    def about_client(self, window, menu_bar, scale):
        """About's client area without the frame Wine draws, once its title is drawn."""
        self.screen.click(window, round(55 * float(scale)), menu_bar // 2)
        self.screen.keys(window, "a")
        about = self.screen.find_window(expected.ABOUT_TITLE)
        size = tuple(round(side * float(scale)) for side in ABOUT_CLIENT)
        title = next(label for label in about_labels() if label.name == "lblTitle")

        def drawn():
            shot = self.screen.screenshot(about)
            border = (shot.width - size[0]) // 2
            top = shot.height - size[1] - border
            client = shot.crop((border, top, border + size[0], top + size[1]))
            return client if ink_columns(client, title.scaled(float(scale)), like(ORANGE)) else None
        client = wait_for(drawn, timeout=20)
        self.assertIsNotNone(client, "About was not drawn")
        return client

    def test_about_s_texts_end_inside_their_labels(self):
        labels = about_labels()
        for scale in SCALES:
            factor = float(scale)
            with self.game_at(scale) as (window, menu_bar):
                shot = self.about_client(window, menu_bar, scale)
            separator = {y for first, last in about_line_rows()
                         for y in range(int(first * factor) - 1, int(last * factor) + 2)}
            for label in labels:
                box = label.scaled(factor)
                others = [other.scaled(factor) for other in labels + about_pictures()
                          if other is not label]
                # What lies in a neighbour's box or on the separator is not this label's.
                ink = ink_columns(shot, box, dark, lambda x, y: y not in separator
                                  and not inside_any(others, x, y))
                with self.subTest(scale=scale, label=label.name):
                    self.assertTrue(ink, "no text in the label")
                    edge = box[2] - 1
                    while edge > box[0] and all(inside_any(others, edge, y)
                                                for y in range(box[1], box[3])):
                        edge -= 1
                    print(f"{scale} {label.name}: ink {ink[0]}..{ink[-1]}, edge {edge}",
                          file=sys.stderr)
                    self.assertLess(ink[-1], edge, f"the text reaches the box's edge, {edge}")
                    if label.text and not label.wraps:
                        whole = design_width(label.text, label.pixels * factor, label.bold)
                        self.assertGreaterEqual(ink[-1] - ink[0] + 1, 0.9 * whole - 2,
                                                f"only part of the text shows ({whole:.0f} px)")

    def test_the_game_window_s_texts_end_inside_their_labels(self):
        labels = game_labels()
        for scale in SCALES:
            factor = float(scale)
            with self.game_at(scale) as (window, menu_bar):
                shot = self.screen.screenshot(window)
            # The frame, a pixel wide, is blurred over the next device pixel at a fractional
            # scale.
            frame = math.ceil(factor) + 1
            lines = [(int(x1 * factor) - 1, int(y1 * factor) + menu_bar - 1,
                      math.ceil(x2 * factor) + 2, math.ceil(y2 * factor) + menu_bar + 2)
                     for x1, y1, x2, y2 in game_line_pixels()]
            for label in labels:
                left, top, right, bottom = label.scaled(factor)
                top, bottom = top + menu_bar, bottom + menu_bar
                if label.framed:
                    left, top, right, bottom = (left + frame, top + frame, right - frame,
                                                bottom - frame)
                ink = ink_columns(shot, (left, top, right, bottom), like(label.colour),
                                  lambda x, y: not inside_any(lines, x, y))
                with self.subTest(scale=scale, label=label.name):
                    self.assertTrue(ink, "no text in the label")
                    print(f"{scale} {label.name}: ink {ink[0]}..{ink[-1]}, inside "
                          f"{left}..{right - 1}", file=sys.stderr)
                    # A centred text too wide for its box is cut at both sides; one that fits
                    # may, rounded, just touch one of them.
                    at_right = ink[-1] >= right - 1
                    if label.centred:
                        self.assertFalse(at_right and ink[0] <= left,
                                         "the text reaches both edges of its box")
                    else:
                        self.assertFalse(at_right, "the text reaches the box's right edge")


    @contextmanager
    def dots_per_inch(self, dpi):
        """The desktop's resolution, as Wine's settings set it, for the programs started within."""
        self.wine.run("reg", "add", DESKTOP_SETTINGS, "/v", "LogPixels", "/t", "REG_DWORD",
                      "/d", str(dpi), "/f")
        try:
            yield
        finally:
            self.wine.run("reg", "delete", DESKTOP_SETTINGS, "/v", "LogPixels", "/f", check=False)

    def test_the_clock_and_the_date_stand_whole_at_each_dpi_in_slovak_and_us_formats(self):
        """Each stays a pixel clear of its frame on both sides, where a text too wide for its box
        would be cut: Wine's bold Tahoma spaces its figures wider than a true bold, and the
        en-US formats' longest times and dates are wider than the box at the design's size."""
        labels = [label for label in game_labels() if label.name in ("Label3", "Label4")]
        for locale in ("sk_SK", "en_US"):
            for dpi in (96, 144):
                factor = dpi / 96
                environment = {"LANG": f"{locale}.UTF-8", "LC_ALL": f"{locale}.UTF-8"}
                with self.dots_per_inch(dpi), \
                        self.game_at(str(factor), environment) as (window, menu_bar):
                    shot = self.screen.screenshot(window)
                for label in labels:
                    left, top, right, bottom = label.scaled(factor)
                    line = max(1, round(factor))
                    # Less the frame's top and bottom lines and a pixel for the menu bar's
                    # height, rounded at a fractional scale.
                    rows = (top + menu_bar + line + 1, bottom + menu_bar - line - 1)
                    clear_left, clear_right = left + line, right - 1 - line
                    ink = ink_columns(shot, (clear_left, rows[0], clear_right + 1, rows[1]),
                                      like(label.colour))
                    with self.subTest(locale=locale, dpi=dpi, label=label.name):
                        self.assertTrue(ink, "no text in the label")
                        print(f"{locale} {dpi} dpi {label.name}: ink {ink[0]}..{ink[-1]}, clear "
                              f"of the frame at {clear_left} and {clear_right}", file=sys.stderr)
                        self.assertGreater(ink[0], clear_left, "the text reaches the frame")
                        self.assertLess(ink[-1], clear_right, "the text reaches the frame")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
