"""From outside, on Wayland: the game as a native client of weston keeps its fixed window whatever
its title bar or the desktop asks of it, and plays a game to its end, driven with the mouse and
the keyboard, seen in screenshots and read as a screen reader does."""

import os
import sys
import time
import unittest

from desktop import CLIENT, accessibility_env, accessible_nodes, find_colour_blob, wait_for
from weston import protocol_errors, requests, wayland_program, weston_desktop

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
RED, YELLOW, CYAN = (255, 0, 0), (255, 255, 0), (0, 255, 255)
TITLE_BAR = 30  # Qt's own title bar on a desktop without server-side decorations


def nodes_named(game, role, name=None):
    return [node for node in accessible_nodes(game)
            if node.getRoleName() == role and (name is None or node.name == name)]


def clock_label(game):
    found = [node for node in nodes_named(game, "label") if node.description.startswith("Čas: ")]
    return found[0] if found else None


def first_line(shot, colour, length):
    """The left end of the topmost horizontal line of this colour and at least this length."""
    pixels = shot.load()
    for y in range(shot.height):
        run = 0
        for x in range(shot.width):
            run = run + 1 if pixels[x, y] == colour else 0
            if run == length:
                return x - length + 1, y
    return None


def orange_title(shot):
    """The middle and the top of About's title, the screen's only text in the design's orange."""
    pixels = shot.load()
    found = [(x, y) for y in range(shot.height) for x in range(shot.width)
             if pixels[x, y] == (255, 128, 0)]
    if len(found) < 50:
        return None
    xs = [x for x, _ in found]
    return (min(xs) + max(xs)) // 2, min(y for _, y in found)


class OnWayland(unittest.TestCase):
    def window_origin(self, screen, game):
        """Where the window's client area (the menu bar's top-left) is on weston's output: the
        clock's frame as the screenshot shows it, less the clock's place in the window as the
        accessibility tree gives it."""
        clock = wait_for(lambda: clock_label(game))
        self.assertIsNotNone(clock, "no clock label")
        place = clock.queryComponent().getExtents(1)  # relative to its window
        # The clock's frame is the window's topmost red line.
        line = wait_for(lambda: first_line(screen.screenshot(), RED, 20))
        self.assertIsNotNone(line, "the clock's frame is not on screen")
        return line[0] - place.x, line[1] - place.y

    def title_buttons(self, screen, origin, width):
        """The title bar's buttons, right to left, as columns of dark pixels at its right end."""
        shot = screen.screenshot()
        pixels = shot.load()
        left, top = origin[0] + width - 90, origin[1] - TITLE_BAR + 4
        columns = [x for x in range(left, origin[0] + width)
                   if any(sum(pixels[x, y]) < 200 for y in range(top, origin[1] - 4))]
        buttons, start = [], None
        for previous, x in zip([None] + columns, columns):
            if previous is None or x - previous > 2:
                if start is not None:
                    buttons.append((start + previous) // 2)
                start = x
        if start is not None:
            buttons.append((start + columns[-1]) // 2)
        return list(reversed(buttons)), (origin[1] - TITLE_BAR // 2)

    def assertWindowAsItWas(self, screen, game, origin):
        self.assertIsNone(game.poll(), f"the game ended: {protocol_errors(game)}")
        self.assertEqual(protocol_errors(game), [])
        self.assertEqual(self.window_origin(screen, game), origin, "the window moved or changed")
        frame = nodes_named(game, "frame", "Bafík")[0].queryComponent().getExtents(1)
        self.assertEqual((frame.width, frame.height), (CLIENT[0], CLIENT[1] + 19))

    def find_face(self, screen, origin):
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            x, y = origin
            # The face comes up only below the labels and above the bottom strip.
            face = find_colour_blob(screen.screenshot(), {YELLOW, CYAN},
                                    (x, y + 120, x + CLIENT[0], y + 255))
            if face:
                return face
            time.sleep(0.05)
        self.fail("no face came up")

    def test_the_fixed_window_stays_and_a_game_goes_to_its_end(self):
        env = accessibility_env()
        # Under the sanitizers: Qt 6.4's Wayland plugin leaves 848 bytes at exit, a bare QWidget
        # as much as the game; the game's own leaks are looked for on X11 and offscreen.
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
        with weston_desktop() as screen, wayland_program(screen, EXECUTABLE, env) as game:
            origin = self.window_origin(screen, game)
            self.assertEqual(requests(game, "set_app_id"), ['"org.example.Bafik"'])
            self.assertEqual(requests(game, "set_title")[-1], '"Bafík"')
            size = f"{CLIENT[0]}, {CLIENT[1] + 19}"
            self.assertEqual(requests(game, "set_min_size")[-1], size)
            self.assertEqual(requests(game, "set_max_size")[-1], size)

            # Qt's title bar shows a maximise box even on a window of fixed size.
            buttons, title_y = self.title_buttons(screen, origin, CLIENT[0])
            self.assertEqual(len(buttons), 3, f"close, maximise and minimise: {buttons}")
            screen.click(buttons[1], title_y)
            time.sleep(1)
            self.assertIn("", requests(game, "set_maximized"), "the maximise box asked nothing")
            self.assertWindowAsItWas(screen, game, origin)
            screen.click(origin[0] + 60, title_y, repeat=2)
            time.sleep(1)
            self.assertWindowAsItWas(screen, game, origin)
            # weston's own key for full screen: the window comes back as it was.
            screen.click(origin[0] + 200, origin[1] + 200)
            screen.keys("super+shift+f")
            time.sleep(1.5)
            self.assertIn("", requests(game, "unset_fullscreen"))
            frame = nodes_named(game, "frame", "Bafík")[0].queryComponent().getExtents(1)
            self.assertEqual((frame.width, frame.height), (CLIENT[0], CLIENT[1] + 19))
            self.assertIsNone(game.poll(), f"the game ended: {protocol_errors(game)}")
            origin = self.window_origin(screen, game)

            # About has the same title bar, above its orange title, which is centred on it.
            screen.click(origin[0] + 62, origin[1] + 9)
            screen.keys("a")
            about = wait_for(lambda: nodes_named(game, "dialog", "About Bafík"))
            self.assertTrue(about, "About did not open")
            width = about[0].queryComponent().getExtents(1).width
            title = wait_for(lambda: orange_title(screen.screenshot()))
            self.assertIsNotNone(title, "About is not on screen")
            corner = (title[0] - width // 2, title[1])
            buttons, title_y = self.title_buttons(screen, corner, width)
            self.assertEqual(len(buttons), 3, f"About's close, maximise and minimise: {buttons}")
            screen.click(buttons[1], title_y)
            time.sleep(1)
            self.assertIsNone(game.poll(), f"the game ended: {protocol_errors(game)}")
            self.assertEqual(orange_title(screen.screenshot()), title, "About moved or changed")
            screen.keys("Escape")
            self.assertTrue(wait_for(lambda: not nodes_named(game, "dialog", "About Bafík")))

            # A game at Ťažká from the menu, by mouse and keyboard; three hits, then a miss.
            screen.click(origin[0] + 20, origin[1] + 9)
            screen.keys("r", "k")
            for score in (1, 2, 3):
                screen.click(*self.find_face(screen, origin))
                self.assertTrue(wait_for(lambda: nodes_named(game, "label", f"Skóre: {score}")),
                                f"hit {score} did not score")
            self.assertTrue(wait_for(lambda: nodes_named(game, "alert", "Prehral si"), timeout=10))
            # The notice is modal: a click on the game's menu bar opens no menu behind it.
            popups = len(requests(game, "get_popup"))
            screen.click(origin[0] + 20, origin[1] + 9)
            time.sleep(0.5)
            self.assertEqual(len(requests(game, "get_popup")), popups, "a menu opened behind the notice")
            screen.keys("Return")
            self.assertTrue(wait_for(lambda: nodes_named(game, "label", "Naj skóre: 3")),
                            "the best score was not kept")
            self.assertTrue(wait_for(lambda: not nodes_named(game, "alert")))

            # weston gives the keyboard to no window when one closes: the player clicks first.
            screen.click(origin[0] + 200, origin[1] + 200)
            screen.keys("ctrl+k")
            self.assertTrue(wait_for(lambda: nodes_named(game, "alert", "Koniec?")))
            screen.keys("Return")
            self.assertEqual(game.wait(timeout=10), 0, "Áno did not end the program")
            self.assertEqual(protocol_errors(game), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
