"""From outside, on one Wayland desktop (weston, mutter, KWin or sway, named on the command line;
several named run side by side):
the game as a native client keeps its fixed window, and its dialogs theirs, in their places
whatever the title bars or the desktop ask of them; a game goes to its end, driven with the mouse
and the keyboard, seen in screenshots and read as a screen reader does; notices hold the
keyboard; and where the desktop can change its scale, the window looks after each change as a
game started at that scale does."""

import math
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import ExitStack

from desktop import (CLIENT, accessibility_env, accessible_nodes, find_colour_blob,
                     kill_unless_ended, states, wait_for, wait_for_exit, with_role)
from wayland import (QT_TITLE_BAR, SCALED_OUTPUTS, Sway, protocol_errors, requests,
                     wayland_desktop, wayland_program)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
DESKTOP = os.environ.get("BAFIK_WAYLAND_DESKTOP", "weston")
RED, YELLOW, CYAN = (255, 0, 0), (255, 255, 0), (0, 255, 255)
ORANGE = expected.ABOUT_TITLE_COLOUR
FACE = expected.FACE
WINDOW = (CLIENT[0], CLIENT[1] + 19)  # the client area and the menu bar above it
NOTICE_BACKGROUND = (239, 239, 239)  # Fusion's window colour, which Qt uses on these desktops
ABOUT_BACKGROUND = (255, 255, 255)
# A dialog counts as centred when its middle is this near the game window's: desktops centre the
# frame, title bar included, and the title bars differ.
CENTRED = 25
SCREENSHOTS = tempfile.gettempdir()
# Fewer rows than any desktop's own title bar has (KWin's have about 30 here).
LEAST_TITLE_BAR = 10
# The scales a desktop's settings offer, gone through one after the other and back to one.
SCALES = (1.25, 1.5, 2, 1)
# The pixels in which the corners of a dialog's buttons may differ from a fresh start's on a less
# sharp screen beside a sharper one: Qt 6.4's Fusion style draws the pictures it keeps (a button's
# rounded frame) at the sharpest screen's scale, and there a button's corners differ in 20 pixels
# on every desktop (About has two buttons).
BUTTON_CORNERS = 48
# The bottom of the band that the clouds drift in, and the top of the bottom strip, in the client
# area.
CLOUDS_BOTTOM, STRIP_TOP = 100, 242
# The info line, in the window (menu bar included): its remark is drawn at random at each start.
INFO_LINE = (80, 261, 257, 17)
# How far a cloud may drift (about 13 px a second) between two reads of its place and the
# screenshot taken between them.
DRIFT = 4
# Two pictures of one state at one scale differ by no more than this in any colour channel
# outside what moves (the desktop scales one buffer the same way twice).
SAME = 24


def nodes_named(game, role, name=None):
    return with_role(role, accessible_nodes(game), name)


def extents(node):
    """The node's box in its window, in the window's (logical) pixels."""
    box = node.queryComponent().getExtents(1)
    return box.x, box.y, box.width, box.height


def clock_label(game):
    found = [node for node in nodes_named(game, "label") if node.description.startswith(expected.TIME_TOOLTIP)]
    return found[0] if found else None


def incoming(process, name):
    """The arguments of every event of this name that the compositor has sent the program."""
    with open(process.log.name, errors="replace") as log:
        return [line for line in log if "->" not in line and f".{name}(" in line]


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
             if pixels[x, y] == ORANGE]
    if len(found) < 50:
        return None
    xs = [x for x, _ in found]
    return (min(xs) + max(xs)) // 2, min(y for _, y in found)


def dialog_box(before, after, colour, size):
    """Where the client area of a dialog of this background colour and size stands in `after`
    that was not there in `before`, as (left, top, right, bottom), or None.

    The dialog is found as the rows and columns where at least half its width or height newly
    has its colour (a drifting cloud changes far fewer). Qt's own title bar on an active dialog
    has that colour too, and its frame is as wide at the bottom as at the sides: what is found
    beyond the dialog's size is that frame and, above, the title bar."""
    old, new = before.load(), after.load()
    width, height = after.size
    fresh = [[new[x, y] == colour and old[x, y] != colour for x in range(width)]
             for y in range(height)]
    rows = [y for y in range(height) if sum(fresh[y]) >= size[0] // 2]
    columns = [x for x in range(width) if sum(fresh[y][x] for y in range(height)) >= size[1] // 2]
    if not rows or not columns:
        return None
    left, right, bottom = columns[0], columns[-1] + 1, rows[-1] + 1
    frame = max(0, (right - left - size[0]) // 2)
    return left + frame, bottom - frame - size[1], right - frame, bottom - frame


class OnWayland(unittest.TestCase):
    def start(self, locate=True, scales=None):
        """The desktop, with its one output or with outputs of these scales, and the program on
        it, both gone when the test ends; the program's window on the first output."""
        self.stack = ExitStack()
        self.addCleanup(self.stack.close)
        self.screen = self.stack.enter_context(wayland_desktop(DESKTOP, scales))
        # The scale of the output the game window stands on: its logical pixels to the screen's.
        self.scale = scales[0] if scales else 1
        self.game = None
        self.start_program(locate)
        return self.screen, self.game

    def start_program(self, locate=True):
        """The program afresh on the same desktop, the one before killed if it still runs."""
        if self.game is not None:
            kill_unless_ended(self.game)
        env = accessibility_env()
        # Under the sanitizers: Qt 6.4's Wayland plugin leaves 848 bytes at exit, a bare QWidget
        # as much as the game; the game's own leaks are looked for on X11 and offscreen.
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
        self.game = self.stack.enter_context(wayland_program(self.screen, EXECUTABLE, env))
        if locate:
            self.origin = self.window_origin()
        return self.game

    def seen(self, what):
        """The screen as it is now, kept for whoever reads the failure."""
        path = os.path.join(SCREENSHOTS, f"bafik-wayland-{DESKTOP}-{self._testMethodName}-"
                                         f"{what.replace(' ', '-')}.png")
        self.screen.screenshot().save(path)
        return path

    def assertSeen(self, condition, message, what):
        if not condition:
            self.fail(f"{message} (screen: {self.seen(what)})")

    def assertAlive(self, what):
        self.assertSeen(self.game.poll() is None,
                        f"the game ended with {self.game.poll()} after {what}: "
                        f"{protocol_errors(self.game)}", what)
        self.assertEqual(protocol_errors(self.game), [], f"after {what}")

    def window_origin(self):
        """Where the window's client area (the menu bar's top-left) is on the output: the clock's
        frame as the screenshot shows it, less the clock's place in the window as the
        accessibility tree gives it. None while the clock is not shown."""
        clock = wait_for(lambda: clock_label(self.game), timeout=20)
        self.assertIsNotNone(clock, "no clock label")
        place = extents(clock)
        def placed():
            # The clock's frame is the window's topmost red line, once the window stands still
            # (the red of the face in Qt's title bar is shorter, at any scale).
            line = self.standing(lambda shot: first_line(shot, RED, 20 * self.scale))
            origin = line and (line[0] - place[0] * self.scale, line[1] - place[1] * self.scale)
            return origin if origin and self.decorated(origin) else None
        origin = wait_for(placed)
        self.assertIsNotNone(origin, "the clock's frame is not on screen, still, under a title bar")
        return origin

    def title_bar(self, box):
        """The rows of the title bar above a window whose client area is this box: Qt's own
        bar, or where the desktop draws it, the rows above the window until the desktop shows."""
        left, top = box[0], box[1]
        if not self.screen.server_side_decorations:
            return top - QT_TITLE_BAR, top
        shot = self.screen.screenshot()
        pixels = shot.load()

        def desktop_shows(y):
            inside = pixels[left + 3 * self.scale, y]
            outside = pixels[max(left - 3 * self.scale, 0), y]
            return all(abs(a - b) < 8 for a, b in zip(inside, outside))
        bar_top = top - 1
        while bar_top > 0 and not desktop_shows(bar_top - 1):
            bar_top -= 1
        return bar_top, top

    def decorated(self, box):
        """Whether the window whose client area is this box has its title bar, where the desktop
        draws it: KWin shows a window first without one, and when it puts it on (late, under
        load) the window stands that much lower."""
        if not self.screen.server_side_decorations:
            return True
        top, bottom = self.title_bar(box)
        return bottom - top >= LEAST_TITLE_BAR

    def title_buttons(self, box):
        """The title bar's buttons, right to left, as columns of dark pixels at its right end,
        and the height to click them at."""
        top, bottom = self.title_bar(box)
        pixels = self.screen.screenshot().load()
        left, right = box[2] - 90, box[2]
        columns = [x for x in range(left, right)
                   if any(sum(pixels[x, y]) < 200 for y in range(top + 4, bottom - 4))]
        buttons, start = [], None
        for previous, x in zip([None] + columns, columns):
            if previous is None or x - previous > 2:
                if start is not None:
                    buttons.append((start + previous) // 2)
                start = x
        if start is not None:
            buttons.append((start + columns[-1]) // 2)
        return list(reversed(buttons)), (top + bottom) // 2

    def enlargements(self):
        """What the title bar and the desktop offer to make a window larger: Qt's maximise box
        (where Qt draws the bar), a double-click on the title, the desktop's own maximise and
        full screen."""
        found = [] if self.screen.server_side_decorations else ["its maximise box"]
        found.append("a double-click on its title")
        if self.screen.maximise:
            found.append("the desktop's maximise")
        if self.screen.fullscreen:
            found.append("the desktop's full screen")
        return found

    def enlarge(self, name, box):
        """Asks that of the window whose client area is this box; the desktop's commands act
        on the window that has the keyboard."""
        if name == "its maximise box":
            # Qt's bar holds close, maximise and minimise, from the right.
            buttons, title_y = self.title_buttons(box)
            self.assertEqual(len(buttons), 3, f"close, maximise and minimise: {buttons}")
            action = lambda: self.screen.click(buttons[1], title_y)
        elif name == "a double-click on its title":
            title_y = sum(self.title_bar(box)) // 2
            action = lambda: self.screen.click(box[0] + 40, title_y, repeat=2)
        elif name == "the desktop's maximise":
            action = self.screen.maximise
        else:
            action = self.screen.fullscreen
        self.ask(name, action)

    def ask(self, name, action):
        """Does what the desktop or the title bar offers, and waits for the compositor's answer
        (a desktop that refuses sends none) and the program's to it."""
        configures = len(incoming(self.game, "configure"))
        action()
        wait_for(lambda: len(incoming(self.game, "configure")) > configures, timeout=3)
        # The program answers a configure within a few frames.
        commits = len(requests(self.game, "commit"))
        wait_for(lambda: len(requests(self.game, "commit")) > commits + 2, timeout=3)

    def assertWindowAsItWas(self, what):
        self.assertAlive(what)
        # A window being put back may take a frame or two to stand still.
        wait_for(lambda: self.window_origin() == self.origin)
        self.assertSeen(self.window_origin() == self.origin,
                        f"after {what} the window is at {self.window_origin()}, not at "
                        f"{self.origin}", what)
        frame = nodes_named(self.game, "frame", expected.WINDOW_TITLE)[0]
        self.assertEqual(extents(frame)[2:], WINDOW, f"the window's size after {what}")

    def open_notice(self, title, opening):
        """Opens a notice, and gives it and its place on screen: the screen is read just
        before, so that the notice is what has changed."""
        before = self.screen.screenshot()
        opening()
        found = wait_for(lambda: nodes_named(self.game, "alert", title), timeout=15)
        self.assertTrue(found, f"the notice {title!r} did not open")
        size = extents(found[0])[2:]
        box = wait_for(lambda: self.placed_box(before, size), timeout=10)
        self.assertSeen(box, f"the notice {title!r} is not on screen where the desktop puts it",
                        title)
        self.wait_for_keyboard(f"the notice {title!r}", newest=True)
        return found[0], before, box

    def has_keyboard(self, newest=False):
        """Whether the desktop has given the program the keyboard, and not taken it back since;
        newest: since the program's newest window opened. A key typed before goes elsewhere."""
        with open(self.game.log.name, errors="replace") as log:
            lines = log.readlines()
        start = 0
        if newest:
            start = max((number for number, line in enumerate(lines)
                         if "-> " in line and ".get_toplevel(" in line), default=0)
        entered = False
        for line in lines[start:]:
            if "wl_keyboard@" in line and "->" not in line:
                if ".enter(" in line:
                    entered = True
                elif ".leave(" in line:
                    entered = False
        return entered

    def newest_has_keyboard(self):
        """Whether the desktop has given the keyboard to the program's newest window itself,
        and not taken it back since."""
        with open(self.game.log.name, errors="replace") as log:
            text = log.read()
        toplevels = re.findall(r"-> (xdg_surface@\d+)\.get_toplevel\(", text)
        if not toplevels:
            return False
        surface = re.findall(r"get_xdg_surface\(new id " + re.escape(toplevels[-1])
                             + r", (wl_surface@\d+)\)", text)
        focus = re.findall(r"^\[[^]]*\] wl_keyboard@\d+\.(enter|leave)\(\d+, ([^,)]+)", text, re.M)
        return bool(surface and focus) and focus[-1] == ("enter", surface[-1])

    def wait_for_keyboard(self, what, newest=False):
        self.assertSeen(wait_for(lambda: self.has_keyboard(newest)),
                        f"{what} did not get the keyboard", f"no keyboard for {what}")

    def standing(self, read, span=0.2):
        """What read() finds on the screen once it is the same on two screens `span` seconds
        apart, or None: a desktop may show a window at its own place first and move it a moment
        later (mutter a dialog, when it learns that it is modal; KWin About)."""
        first = read(self.screen.screenshot())
        time.sleep(span)
        return first if first is not None and first == read(self.screen.screenshot()) else None

    def open_menu(self, action, release=None):
        """Does what opens a menu (a click on the menu bar, an item's letter) and waits until the
        desktop has placed the menu and the program has drawn it, then lets go of the key if one
        is held: a letter typed before then found no menu under load."""
        placed = lambda: len([line for line in incoming(self.game, "configure")
                              if "xdg_popup@" in line])
        popups = placed()
        action()
        self.assertSeen(wait_for(lambda: placed() > popups), "the menu did not open", "menu")
        commits = len(requests(self.game, "commit"))
        wait_for(lambda: len(requests(self.game, "commit")) > commits + 1)
        if release:
            release()

    def open_submenu(self, letter):
        """Opens the open menu's submenu by its letter, held down until the submenu stands as a
        person holds a key: a submenu asked for by a key already released (xdotool's press and
        release come together, and under load the program read both before it asked) was
        refused by weston and mutter, which then closed it."""
        self.open_menu(lambda: self.screen.xdotool("keydown", letter),
                       lambda: self.screen.xdotool("keyup", letter))

    def placed_box(self, before, size):
        """The dialog's box once the desktop has placed it, over the game window where the
        desktop centres dialogs."""
        size = (size[0] * self.scale, size[1] * self.scale)
        box = self.standing(lambda shot: dialog_box(before, shot, NOTICE_BACKGROUND, size))
        return box if box and self.centred(box) and self.decorated(box) else None

    def centred(self, box):
        """Over the game window as the desktop centres a dialog, where it does: its middle over
        the window's middle across, and all of it within the window's height (mutter puts it a
        third of the way down)."""
        if not self.screen.centres_dialogs:
            return True
        middle = (box[0] + box[2]) / 2
        window = self.origin[0] + WINDOW[0] * self.scale / 2
        top, bottom = self.origin[1] - 40 * self.scale, self.origin[1] + WINDOW[1] * self.scale
        return abs(middle - window) <= CENTRED * self.scale and top <= box[1] and box[3] <= bottom

    def assertCentred(self, box, what):
        """A dialog of the game window stands over it, where the desktop centres dialogs."""
        self.assertSeen(self.centred(box),
                        f"{what} stands at {box}, not over the game window at {self.origin}", what)

    def dialog_in_place(self, found, before, asked):
        """A dialog stands where it stood, but where the desktop is known to put it back
        higher after its own full screen, or to centre it again once, higher."""
        if found is None or before is None:
            return False
        if found == before:
            return True
        drop = before[1] - found[1]
        if found[0] != before[0] or not all(now + drop == then
                                            for now, then in zip(found[1::2], before[1::2])):
            return False
        recentred = self.screen.dialog_recentred
        if recentred and drop == recentred:
            return True
        return asked == "the desktop's full screen" and any(
            0 < drop - again <= self.screen.dialog_drop_after_fullscreen
            for again in {0, recentred})

    def assertNoticeKeepsItsPlace(self, title, opening, button):
        """Each enlargement offered, on a notice of its own in a program of its own: the program
        lives on, the notice stays as it opened, and a click on its button closes it."""
        for number, name in enumerate(self.enlargements()):
            with self.subTest(notice=title, asked=name):
                if number:
                    self.start_program()
                notice, before, box = self.open_notice(title, opening)
                size = extents(notice)[2:]
                self.enlarge(name, box)
                what = f"{name} of {title}"
                self.assertAlive(what)
                found = nodes_named(self.game, "alert", title)
                self.assertTrue(found, f"the notice closed after {what}")
                self.assertEqual(extents(found[0])[2:], size, f"the notice's size after {what}")
                place = lambda: dialog_box(before, self.screen.screenshot(), NOTICE_BACKGROUND, size)
                where = lambda: self.dialog_in_place(place(), box, name)
                wait_for(where)
                self.assertSeen(where(),
                                f"after {what} the notice stands at {place()}, not at {box}", what)
                # Its buttons' places are in the notice's client area, where it now stands.
                now = place()
                x, y, width, height = extents(nodes_named(self.game, "push button", button)[0])
                self.screen.click(now[0] + x + width // 2, now[1] + y + height // 2)
                self.assertTrue(wait_for(lambda: not nodes_named(self.game, "alert", title)),
                                f"{button} did not answer {title} after {name}")
                self.assertAlive(f"{button} of {title} after {name}")

    def find_face(self, score):
        """The face's middle on screen once the program has placed it for this score: where the
        accessibility tree puts the shown face, the screen must show it too, as a frame that
        still shows it where it was hit would lead the click astray."""
        from gi.repository import GLib

        def placed():
            nodes = accessible_nodes(self.game)
            if not with_role("label", nodes, expected.score(score)):
                return None
            try:
                faces = [node for node in with_role("image", nodes, FACE)
                         if "showing" in states(node)]
                return extents(faces[0]) if faces else None
            except GLib.GError:  # gone since the tree was read: looked at again
                return None
        box = wait_for(placed, interval=0.05)
        self.assertSeen(box, f"no face came up with the score at {score} (a hit that did not "
                             "score, or a face never placed)", "no face")
        # Read on a sharper output, the face's width and height in the accessibility tree are
        # not its own: it is looked for no further than the window's edge.
        left, top = self.on_screen(box[0], box[1])
        right, bottom = (min(corner, edge) for corner, edge in
                         zip(self.on_screen(box[0] + box[2], box[1] + box[3]), self.on_screen(*WINDOW)))
        face = wait_for(lambda: find_colour_blob(self.screen.screenshot(), {YELLOW, CYAN},
                                                 (left, top, right, bottom)),
                        interval=0.05)
        self.assertSeen(face, f"the face placed at {box} is not on screen", "face not drawn")
        return face

    def play(self, hits):
        """A game at Ľahká from the menu, by mouse and keyboard: this many hits, then a miss."""
        self.open_menu(lambda: self.screen.click(*self.on_screen(20, 9)))
        self.open_submenu("r")
        self.screen.keys("a")
        for score in range(hits):
            self.screen.click(*self.find_face(score))
        self.assertTrue(wait_for(lambda: nodes_named(self.game, "label", expected.score(hits))),
                        f"hit {hits} did not score")

    def click_the_window(self):
        """A click on the playfield's photograph, where it does nothing but give the window the
        pointer's focus."""
        self.screen.click(*self.on_screen(200, 200))

    def on_screen(self, x, y):
        """A point of the game window, in its logical pixels, on the screen."""
        return self.origin[0] + x * self.scale, self.origin[1] + y * self.scale

    def test_the_window_has_its_fixed_size_its_name_and_its_title(self):
        _, game = self.start()
        self.assertEqual(requests(game, "set_app_id"), ['"org.example.Bafik"'])
        self.assertEqual(requests(game, "set_title")[-1], f'"{expected.WINDOW_TITLE}"')
        size = f"{WINDOW[0]}, {WINDOW[1]}"
        self.assertEqual(requests(game, "set_min_size")[-1], size)
        self.assertEqual(requests(game, "set_max_size")[-1], size)

    def test_the_window_keeps_its_size_and_place_whatever_is_asked_of_it(self):
        self.start()
        box = self.origin + (self.origin[0] + WINDOW[0], self.origin[1] + WINDOW[1])
        for name in self.enlargements():
            with self.subTest(asked=name):
                self.click_the_window()
                self.enlarge(name, box)
                self.assertWindowAsItWas(name)

    def test_about_keeps_its_size_and_place_whatever_is_asked_of_it(self):
        screen, game = self.start()
        before = screen.screenshot()
        self.open_menu(lambda: screen.click(self.origin[0] + 62, self.origin[1] + 9))
        screen.keys("a")
        about = wait_for(lambda: nodes_named(game, "dialog", expected.ABOUT_TITLE))
        self.assertTrue(about, "About did not open")
        size = extents(about[0])[2:]
        # KWin under load moved About a while after it had stood still for 0.2 s.
        box = wait_for(lambda: (lambda found: found if found and self.decorated(found) else None)(
            self.standing(lambda shot: dialog_box(before, shot, ABOUT_BACKGROUND, size), 1.5)))
        self.assertSeen(box, "About is not on screen, standing still under its title bar", "about")
        title = wait_for(lambda: self.standing(orange_title, 1.5))
        for name in self.enlargements():
            with self.subTest(asked=name):
                self.enlarge(name, box)
                self.assertAlive(f"{name} of About")
                self.assertEqual(extents(nodes_named(game, "dialog", expected.ABOUT_TITLE)[0])[2:], size)
                self.assertSeen(wait_for(lambda: self.dialog_in_place(
                                    orange_title(screen.screenshot()), title, name)),
                                f"after {name} About is not where it was", f"about {name}")
        self.wait_for_keyboard("About", newest=True)
        screen.keys("Escape")
        self.assertTrue(wait_for(lambda: not nodes_named(game, "dialog", expected.ABOUT_TITLE)))
        self.assertAlive("About closed")

    def quit_notice(self):
        self.click_the_window()
        self.wait_for_keyboard("the game window")
        self.screen.keys("ctrl+k")

    def test_the_quit_notice_keeps_its_size_and_place_and_answers_no(self):
        self.start()
        self.assertNoticeKeepsItsPlace(expected.QUIT_TITLE, self.quit_notice, expected.NO)

    def test_the_quit_notice_answered_yes_ends_the_program(self):
        _, game = self.start()
        _, _, box = self.open_notice(expected.QUIT_TITLE, self.quit_notice)
        with self.subTest("the notice is centred"):
            self.assertCentred(box, expected.QUIT_TITLE)
        self.screen.keys("Return")
        status = wait_for_exit(game, timeout=60)
        self.assertSeen(status is not None or nodes_named(game, "alert", expected.QUIT_TITLE) == [],
                        "Return did not answer the quit question", f"{expected.QUIT_TITLE} after Return")
        self.assertEqual(status, 0, "Áno did not end the program within 60 s")
        self.assertEqual(protocol_errors(game), [])

    def test_the_notice_at_a_game_end_keeps_its_size_and_place(self):
        self.start()
        self.assertNoticeKeepsItsPlace(expected.GAME_OVER_TITLE, lambda: self.play(hits=1), expected.OK)

    def test_a_game_goes_to_its_end_and_its_notice_holds_the_keyboard(self):
        screen, game = self.start()
        _, _, box = self.open_notice(expected.GAME_OVER_TITLE, lambda: self.play(hits=3))
        with self.subTest("the notice is centred"):
            self.assertCentred(box, expected.GAME_OVER_TITLE)
        screen.keys("Return")
        self.assertSeen(wait_for(lambda: not nodes_named(game, "alert")),
                        "Return did not answer the notice", "first notice")
        self.assertTrue(wait_for(lambda: nodes_named(game, "label", expected.best_score(3))),
                        "the best score was not kept")

        # A player who clicks the game window just as the notice opens still answers it with
        # Return: the notice is modal (no menu opens behind it) and keeps the keyboard.
        self.click_the_window()
        self.play(hits=1)
        self.assertTrue(wait_for(lambda: nodes_named(game, "alert", expected.GAME_OVER_TITLE), timeout=10),
                        "the second game did not end")
        popups = len(requests(game, "get_popup"))
        screen.click(self.origin[0] + 20, self.origin[1] + 9)
        self.assertAlive("a click on the menu bar behind the notice")
        self.assertEqual(len(requests(game, "get_popup")), popups, "a menu opened behind it")
        self.wait_for_keyboard("the notice after a click behind it", newest=True)
        screen.keys("Return")
        self.assertSeen(wait_for(lambda: not nodes_named(game, "alert")),
                        "after a click on the game window Return did not answer the notice",
                        "second notice")
        self.assertTrue(nodes_named(game, "label", expected.best_score(3)), "the best score was lost")
        self.assertAlive("the second game")


    def assertOnTheSecondOutput(self, box, what):
        """The box (left, top, right, bottom) stands whole on the second output."""
        width, height = self.screen.mode
        self.assertSeen(width <= box[0] and box[2] <= 2 * width and 0 <= box[1]
                        and box[3] <= height,
                        f"{what} stands at {box}, not whole on the second output", what)

    def pictures(self, boxes, what):
        """These boxes (left, top, right, bottom) of the screen, once they stand still with the
        pointer out of the way."""
        self.screen.park_pointer()
        crops = lambda shot: [shot.crop(box) for box in boxes]
        still = wait_for(lambda: self.standing(lambda shot: [crop.tobytes() for crop in crops(shot)]))
        self.assertSeen(still, f"{what} does not stand still", what)
        return crops(self.screen.screenshot())

    def still_parts(self):
        """What of the game window stays still while no game runs, as the screen shows it: the
        menu bar, and the photograph between the clouds' band and the bottom strip."""
        scale, (left, top) = self.scale, self.origin
        menu_bar = WINDOW[1] - CLIENT[1]
        return self.pictures([(left, top + y * scale, left + WINDOW[0] * scale, top + bottom * scale)
                              for y, bottom in ((0, menu_bar),
                                                (menu_bar + CLOUDS_BOTTOM, menu_bar + STRIP_TOP))],
                             "the game window")

    def dialogs_seen(self, box_of_about, notice=True):
        """The notice at a game's end (where notice is true) and About, each opened over the game
        window and its client area read; box_of_about finds About on the screen, once it is
        open."""
        seen = {}
        if notice:
            # One hit, on which no countdown runs, and a miss: a face in a screen of twice the
            # pixels is found later, and the countdown does not wait.
            _, _, box = self.open_notice(expected.GAME_OVER_TITLE, lambda: self.play(hits=1))
            seen[expected.GAME_OVER_TITLE] = box, self.pictures([box], expected.GAME_OVER_TITLE)[0]
            self.screen.keys("Return")
            self.assertSeen(wait_for(lambda: not nodes_named(self.game, "alert")),
                            "Return did not answer the notice", "notice answered")
            self.assertTrue(wait_for(lambda: nodes_named(self.game, "label", expected.best_score(1))),
                            "the best score was not kept")
        before = self.screen.screenshot()
        # The pointer leaves the menu before About opens, where About's title bar could come
        # under it and show its buttons' tooltips (KWin).
        choose_about = lambda: (self.open_menu(lambda: self.screen.click(*self.on_screen(62, 9))),
                                self.screen.park_pointer(), self.screen.keys("a"))
        choose_about()
        self.assertTrue(wait_for(lambda: nodes_named(self.game, "dialog", expected.ABOUT_TITLE)),
                        "About did not open")
        # mutter may show About, which belongs to no window, without the keyboard (seen in 1
        # run of 9 at once): chosen again, About comes to the front with it.
        if not wait_for(self.newest_has_keyboard, timeout=5):
            choose_about()
        self.assertSeen(wait_for(self.newest_has_keyboard), "About did not get the keyboard",
                        "about keyboard")
        # Read on a sharper output, the accessibility tree's sizes are not the windows' own.
        size = tuple(length * self.scale for length in expected.ABOUT_CLIENT)
        box = box_of_about(lambda: wait_for(lambda: self.standing(
            lambda shot: dialog_box(before, shot, ABOUT_BACKGROUND, size), 0.5)))
        self.assertSeen(box, f"About is not on screen {size} large, standing still", "about")
        seen[expected.ABOUT_TITLE] = box, self.pictures([box], "About")[0]
        self.screen.keys("Escape")
        self.assertTrue(wait_for(lambda: not nodes_named(self.game, "dialog", expected.ABOUT_TITLE)),
                        "Escape did not close About")
        self.assertAlive("About closed")
        return seen

    def assertLooksAsFresh(self, seen, fresh, what, allowed=0):
        """Two pictures of what does not move are the same, but for the desktop's scaling and
        for as many pixels as allowed."""
        name = f"bafik-wayland-{DESKTOP}-{what.replace(' ', '-')}"
        paths = [os.path.join(SCREENSHOTS, f"{name}-{kind}.png") for kind in ("seen", "fresh")]
        differing = seen.size != fresh.size or sum(
            1 for a, b in zip(seen.getdata(), fresh.getdata())
            if max(abs(one - other) for one, other in zip(a, b)) > SAME)
        if differing is True or differing > allowed:
            seen.save(paths[0])
            fresh.save(paths[1])
            self.fail(f"{what} is not as a fresh start at the scale {self.scale} draws it: {seen.size} and "
                      f"{fresh.size} large, {differing} pixels apart (seen: {paths[0]}, a fresh "
                      f"start: {paths[1]})")

    def assertWholeOnTheSecondOutputAsAFreshStart(self, scales):
        """Two outputs of these scales: the game window moved to the second stands whole on it;
        a game played there to its end opens its notice over the window's middle, whole on that
        output, and the best score is kept; About moved there stands whole on it and closes on
        Escape; and each of them, in pixels, is what a fresh start on an output of the second's
        scale shows (on mutter About alone of the two: see below)."""
        if DESKTOP not in SCALED_OUTPUTS:
            self.skipTest(f"{DESKTOP} is not given outputs of other scales here")
        first, second = scales
        screen, game = self.start(scales=scales)
        self.assertLess(self.origin[0] + WINDOW[0] * first, screen.mode[0],
                        "the window opened off the first output")
        self.click_the_window()
        self.wait_for_keyboard("the game window")
        self.scale = second
        screen.to_next_output()
        self.origin = wait_for(lambda: (lambda origin: origin if origin[0] >= screen.mode[0] else None)(
            self.window_origin()), timeout=20)
        self.assertSeen(self.origin, "the game window did not move to the second output", "moved")
        self.assertOnTheSecondOutput(self.origin + self.on_screen(*WINDOW), "the game window")
        self.assertAlive("the move to the second output")
        window = self.still_parts()

        def moved_about(find):
            # About belongs to no window: mutter opens it on the monitor that it takes the
            # pointer to be on, which, nested, it learns only once; moved, it stands on the
            # second one. The move is asked for again, as a person would, where About stands
            # still elsewhere: mutter dropped a move asked for just after About was shown (in 1
            # run of 15, at a load of 9 desktops at once).
            for _ in range(3):
                screen.to_next_output()
                box = find()
                if box and box[0] >= screen.mode[0]:
                    break
            return box
        # mutter 43 now and then takes the game window for half its size just as a notice over
        # it opens, and centres the notice by that (in 3 runs of about 80, under loads of 4 to 9
        # desktops at once): a race of its own that the game cannot settle, so that on mutter
        # only About is looked at here.
        notice = DESKTOP != "mutter"
        dialogs = self.dialogs_seen(moved_about, notice)
        for title, (box, _) in dialogs.items():
            self.assertOnTheSecondOutput(box, title)

        self.stack.close()
        self.start(scales=(second,))
        self.click_the_window()
        self.wait_for_keyboard("the game window of a fresh start")
        fresh_window = self.still_parts()
        fresh_dialogs = self.dialogs_seen(lambda find: find(), notice)
        for number, (part, fresh) in enumerate(zip(window, fresh_window)):
            self.assertLooksAsFresh(part, fresh, f"the game window's still part {number + 1}")
        # Qt 6.4's Fusion style draws the pictures it keeps at the sharpest screen's scale.
        corners = BUTTON_CORNERS if second < first else 0
        for title, (_, picture) in dialogs.items():
            self.assertLooksAsFresh(picture, fresh_dialogs[title][1], title, corners)

    def test_on_a_sharper_second_output_the_window_its_notice_and_about_stand_whole(self):
        self.assertWholeOnTheSecondOutputAsAFreshStart((1, 2))

    def test_on_a_less_sharp_second_output_the_window_its_notice_and_about_stand_whole(self):
        """As on a sharper one: mutter, which measures a new dialog at the scale of the monitor
        at its layout's corner, measures it there at twice its size."""
        self.assertWholeOnTheSecondOutputAsAFreshStart((2, 1))

    # At each scale: the window's picture, and where what moves stood while it was taken.
    def moving_boxes(self, state):
        """The boxes, in the window's logical pixels, of what may differ between two runs of
        one state: the info line first, then the drifting clouds, the face, the clock's and the
        date's texts (inside their frames)."""
        boxes = [INFO_LINE]
        for node in accessible_nodes(self.game):
            try:
                role, name = node.getRoleName(), node.name
                if role == "image" and name == "Oblak":
                    x, y, width, height = extents(node)
                    boxes.append((x - DRIFT, y - DRIFT, width + 2 * DRIFT, height + 2 * DRIFT))
                elif role == "image" and name == FACE and state == "game":
                    boxes.append(extents(node))
                elif role == "label" and node.description.startswith((expected.TIME_TOOLTIP, expected.DATE_TOOLTIP)):
                    x, y, width, height = extents(node)
                    boxes.append((x + 2, y + 2, width - 4, height - 4))
            except Exception:  # a node gone while it was read
                continue
        return boxes

    def sway_window(self):
        """The program's main window in sway's tree."""
        found = [window for window in self.screen.windows()
                 if window.get("pid") == self.game.pid and window.get("name") == expected.WINDOW_TITLE]
        return found[0] if found else None

    def window_picture(self, scale, state):
        """The window's client area as the screen shows it, and the boxes of what moves in it
        (read before and after the screenshot), in the screen's pixels."""
        window = wait_for(self.sway_window)
        self.assertIsNotNone(window, "sway does not show the window")
        rect = window["rect"]
        boxes = self.moving_boxes(state)
        shot = self.screen.screenshot()
        boxes += self.moving_boxes(state)[1:]
        left, top = round(rect["x"] * scale), round(rect["y"] * scale)
        # The outermost pixels blend with the desktop where the scale is fractional.
        picture = shot.crop((left + 1, top + 1, left + round(rect["width"] * scale) - 1,
                             top + round(rect["height"] * scale) - 1))
        return picture, [(math.floor(x * scale) - 2, math.floor(y * scale) - 2,
                          math.ceil((x + width) * scale) + 1, math.ceil((y + height) * scale) + 1)
                         for x, y, width, height in boxes]

    def change_scale(self, scale, previous):
        """Sets the output's scale, waits for the program's frames at that scale, and puts the
        window at the output's corner (so that two runs are scaled alike)."""
        told = lambda: len(incoming(self.game, "scale"))
        before = told()
        self.screen.set_scale(scale)
        # The program is told the next whole scale, at which Qt draws, and only when that
        # changes; the desktop scales its pictures down to its own.
        if math.ceil(scale) != math.ceil(previous):
            self.assertTrue(wait_for(lambda: told() > before, timeout=10),
                            f"sway did not tell the program the scale {scale}")
        self.wait_for_frames(f"at the scale {scale}")
        # A window may be made anew for the new scale, and is placed once it is shown.
        self.assertTrue(wait_for(self.moved_to_the_corner, timeout=10),
                        f"the window could not be moved at the scale {scale}")
        self.wait_for_frames(f"in the corner at the scale {scale}")

    def wait_for_frames(self, when):
        """The clouds move ten times a second: a second of frames."""
        commits = len(requests(self.game, "commit"))
        self.assertTrue(wait_for(lambda: len(requests(self.game, "commit")) > commits + 10,
                                 timeout=10), f"no frames {when}")

    def moved_to_the_corner(self):
        try:
            self.screen.swaymsg(f"[pid={self.game.pid}]", "move", "position", "0", "0")
        except AssertionError:
            return False
        return True

    def start_a_game_at(self, scale):
        """A game at Ľahká from the menu; its first face, on which no countdown runs, shown."""
        window = wait_for(self.sway_window)
        self.assertIsNotNone(window, "sway does not show the window")
        x, y = window["rect"]["x"], window["rect"]["y"]
        self.open_menu(lambda: self.screen.click(round((x + 20) * scale), round((y + 9) * scale)))
        self.open_submenu("r")
        self.screen.keys("a")
        self.assertTrue(wait_for(lambda: any("showing" in states(face)
                                             for face in nodes_named(self.game, "image", FACE))
                                 and nodes_named(self.game, "label", expected.DIFFICULTIES["mnuLahka"]["caption"])),
                        f"no game started at the scale {scale}")

    def assertLooksAlike(self, seen, reference, scale, state):
        """What cannot move is the same in both pictures; no part of the window shows the
        desktop through it; and nothing that moves has been replaced by a dark patch (the
        bottom strip's black)."""
        (picture, boxes), (expected, expected_boxes) = seen, reference
        where = f"{state} at the scale {scale}"
        name = f"bafik-wayland-sway-scale-{scale}-{state}"
        paths = [os.path.join(SCREENSHOTS, f"{name}-{kind}.png") for kind in ("seen", "fresh")]

        def fail(message):
            picture.save(paths[0])
            expected.save(paths[1])
            self.fail(f"{where}: {message} (seen: {paths[0]}, a fresh start: {paths[1]})")

        if picture.size != expected.size:
            fail(f"the window is {picture.size}, a fresh start's {expected.size}")
        pixels, expected_pixels = picture.load(), expected.load()
        width, height = picture.size
        moving = [[False] * width for _ in range(height)]
        for left, top, right, bottom in boxes + expected_boxes:
            # A cloud may have drifted out of the window, wholly or in part.
            left, right = min(max(left, 0), width), min(max(right, 0), width)
            for y in range(max(top, 0), min(bottom, height)):
                moving[y][left:right] = [True] * (right - left)
        holes, differing = [], []
        for y in range(height):
            for x in range(width):
                pixel = pixels[x, y]
                if all(abs(a - b) < 40 for a, b in zip(pixel, Sway.BACKGROUND)):
                    holes.append((x, y))
                if not moving[y][x] and max(abs(a - b) for a, b in
                                            zip(pixel, expected_pixels[x, y])) > SAME:
                    differing.append((x, y))
        if holes:
            fail(f"{len(holes)} pixels show the desktop through the window, the first at {holes[0]}")
        if differing:
            xs, ys = [x for x, _ in differing], [y for _, y in differing]
            fail(f"{len(differing)} pixels of what does not move differ from a fresh start's, "
                 f"within {(min(xs), min(ys), max(xs) + 1, max(ys) + 1)}")
        # The info line stands on the bottom strip's black.
        for left, top, right, bottom in boxes[1:]:
            area = [(x, y) for y in range(max(top, 0), min(bottom, height))
                    for x in range(max(left, 0), min(right, width))]
            dark = sum(1 for x, y in area if max(pixels[x, y]) < 30)
            if area and dark * 2 > len(area):
                fail(f"the box {(left, top, right, bottom)} of something that moves is "
                     f"{100 * dark // len(area)} % dark")

    def sway_focused(self):
        """The name of the window that sway gives the keyboard to, and the program's windows
        from the bottom up as sway stacks them."""
        found = {}

        def walk(node):
            if node.get("focused"):
                found["focused"] = node.get("name")
            if node.get("pid") == self.game.pid:
                found.setdefault("stack", []).append(node.get("name"))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.screen.swaymsg("-t", "get_tree"))
        return found.get("focused"), found.get("stack", [])

    def assertAboutInFront(self, when):
        """sway gives About the keyboard and stacks it on top, and its orange title shows."""
        in_front = wait_for(lambda: (lambda focused, stack: focused == "About Bafík"
                                     and stack[-1:] == ["About Bafík"])(*self.sway_focused()),
                            timeout=20)
        focused, stack = self.sway_focused()
        self.assertSeen(in_front, f"{when} sway gives the keyboard to {focused!r} and stacks "
                        f"{stack}", f"about {when}")
        self.assertSeen(wait_for(lambda: self.standing(orange_title, 0.5), timeout=20),
                        f"{when} About's title is not on the screen", f"about title {when}")
        self.wait_for_keyboard(f"About {when}", newest=True)

    def test_about_stays_in_front_with_the_keyboard_through_changes_of_scale(self):
        """About open and active while the output's scale goes from 1 to 2 and back, four times
        in a row: after each change About stands in front of the game window (its orange title
        on the screen), sway gives it the keyboard; chosen again after a click on the game
        window, it comes to the front with the keyboard; and Escape closes it."""
        if DESKTOP != "sway":
            self.skipTest(f"{DESKTOP} is not asked to change its scale here")
        screen, game = self.start()
        self.open_menu(lambda: screen.click(self.origin[0] + 62, self.origin[1] + 9))
        screen.keys("a")
        self.assertTrue(wait_for(lambda: nodes_named(game, "dialog", "About Bafík")),
                        "About did not open")
        self.wait_for_keyboard("About", newest=True)
        for cycle in range(4):
            for scale in (2, 1):
                when = f"the scale {scale} in cycle {cycle + 1}"
                told = len(incoming(game, "scale"))
                screen.set_scale(scale)
                self.assertTrue(wait_for(lambda: len(incoming(game, "scale")) > told, timeout=20),
                                f"sway did not tell the program {when}")
                self.wait_for_frames(f"at {when}")
                self.assertAlive(when)
                self.assertAboutInFront(f"at {when}")
        window = wait_for(self.sway_window)["rect"]
        # The photograph's corner, clear of About in the window's middle.
        screen.click(window["x"] + 30, window["y"] + window["height"] - 30)
        self.assertTrue(wait_for(lambda: self.sway_focused()[0] == "Bafík", timeout=20),
                        "a click on the game window did not give it the keyboard")
        self.open_menu(lambda: screen.click(window["x"] + 62, window["y"] + 9))
        screen.keys("a")
        self.assertAboutInFront("chosen again")
        screen.keys("Escape")
        self.assertSeen(wait_for(lambda: not nodes_named(game, "dialog", "About Bafík"),
                                 timeout=20), "Escape did not close About", "about-escape")
        self.assertAlive("About closed")

    def test_after_each_scale_change_the_window_looks_as_a_fresh_start_at_that_scale(self):
        screen, game = self.start()
        if not screen.set_scale:
            self.skipTest(f"{DESKTOP} is not asked to change its scale here")
        seen, previous = {}, 1
        # First the clock ticking and the clouds drifting, then a game running as well.
        for state in ("idle", "game"):
            if state == "game":
                self.start_a_game_at(previous)
            for scale in SCALES:
                self.change_scale(scale, previous)
                self.assertAlive(f"the scale {scale}")
                seen[state, scale] = self.window_picture(scale, state)
                previous = scale
        for scale in dict.fromkeys(SCALES):
            screen.set_scale(scale)
            self.start_program(locate=False)
            wait_for(self.sway_window)
            self.change_scale(scale, scale)
            for state in ("idle", "game"):
                if state == "game":
                    self.start_a_game_at(scale)
                    self.change_scale(scale, scale)
                with self.subTest(scale=scale, state=state):
                    self.assertLooksAlike(seen[state, scale], self.window_picture(scale, state),
                                          scale, state)

def side_by_side(desktops):
    """Each desktop's run at once, each in a D-Bus session and runtime folder of its own (a
    shared one would let one desktop's accessibility bus take over another's); the outputs in
    turn, and a failure if any run failed."""
    session = os.path.join(os.path.dirname(os.path.abspath(__file__)), "own-session")
    runs = {}
    for desktop in desktops:
        output = tempfile.TemporaryFile()
        runs[desktop] = output, subprocess.Popen(
            [session, sys.executable, os.path.abspath(__file__), desktop],
            stdout=output, stderr=subprocess.STDOUT)
    failed = []
    for desktop, (output, run) in runs.items():
        status = run.wait()
        output.seek(0)
        print(f"===== {desktop}: status {status}", flush=True)
        sys.stdout.buffer.write(output.read())
        sys.stdout.flush()
        if status:
            failed.append(desktop)
    print(f"===== failed on: {', '.join(failed)}" if failed else "===== passed on every desktop")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) > 2:
        sys.exit(side_by_side(sys.argv[1:]))
    if len(sys.argv) > 1:
        DESKTOP = sys.argv.pop(1)
    unittest.main(argv=sys.argv[:1], verbosity=2)
