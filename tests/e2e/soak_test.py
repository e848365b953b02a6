"""A long evening of play on a real X desktop, bounded in time (BAFIK_SOAK_SECONDS, 150 by
default): random clicks all over the window and on the face, Ctrl+P bursts, games started at
random levels, notices answered at random moments, About opened and closed, close requests
refused. Afterwards the program still answers, its labels read right, its memory has not grown,
and Ctrl+K with Enter ends it with status 0."""

import os
import random
import re
import subprocess
import sys
import tempfile
import time
import unittest

from desktop import (CLIENT, accessibility_env, accessible_labels, desktop, face_in, program,
                     resident_kib, wait_for)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
SECONDS = float(os.environ.get("BAFIK_SOAK_SECONDS", "150"))
NOTICES = expected.NOTICE_TITLES
# What Qt's xcb platform may say on a bare X server with no harm done.
HARMLESS = ("propagateSizeHints", "XDG_RUNTIME_DIR")
# How long no notice must have opened for the evening to be over: a game's countdown, a second
# at most, has then ended with its notice or stands paused.
QUIET = 2.0


class Soak(unittest.TestCase):
    def test_an_evening_of_random_play(self):
        rng = random.Random(2004)
        runtime = self.enterContext(tempfile.TemporaryDirectory(prefix="bafik-soak-"))
        env = dict(accessibility_env(), XDG_RUNTIME_DIR=runtime)
        with desktop() as screen, program(screen, EXECUTABLE, env) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            _, height = screen.client_size(window)
            bar = height - CLIENT[1]
            actions = 0
            warm_rss = None
            start = time.monotonic()

            def open_notices():
                return [t for t in screen.visible_titles() if t in NOTICES]

            def appears(title):
                """The window that an action opens; none while a notice blocks the game window,
                which then rightly ignores the action (looked for a moment only)."""
                blocked = bool(open_notices())
                try:
                    return screen.find_window(title, timeout=1 if blocked else 30)
                except AssertionError:
                    if blocked:
                        return None
                    raise

            def answer_notices(always=False):
                for title in open_notices():
                    if not always and rng.random() < 0.3:
                        continue  # left open a while, as a player thinking
                    # A key meant for another window may have answered it meanwhile.
                    try:
                        notice = screen.find_window(title, timeout=1)
                    except AssertionError:
                        continue
                    # Escape closes every notice and refuses the quit question, so a key that
                    # lands on another notice than meant (a countdown's "Prehral si" can open
                    # over the question) never ends the game before its time.
                    try:
                        screen.keys(notice, "Escape")
                    except subprocess.CalledProcessError:
                        continue  # gone before the key came

            while time.monotonic() - start < SECONDS:
                self.assertIsNone(game.poll(), "the program ended during the soak")
                choice = rng.random()
                # A notice stands over the window's middle: a click meant for the window would
                # land on it and answer it, the quit question with Áno too.
                if choice < 0.35:
                    face = face_in(screen.screenshot(window), bar)
                    if face and not open_notices():
                        screen.click(window, *face)
                elif choice < 0.55:
                    spot = (rng.randrange(CLIENT[0]), bar + rng.randrange(CLIENT[1]))
                    if not open_notices():
                        screen.click(window, *spot)
                elif choice < 0.65:
                    screen.keys(window, *["ctrl+p"] * rng.randint(1, 5))
                elif choice < 0.75:
                    screen.click(window, 20, bar // 2)
                    screen.keys(window, "r", rng.choice("ask"), "Escape", "Escape")
                elif choice < 0.80:
                    screen.click(window, 55, bar // 2)
                    screen.keys(window, "a")
                    about = appears(expected.ABOUT_TITLE)
                    # A key meant for About goes to a notice that holds the focus, one that may
                    # open a moment later too: Escape, unlike Return, never answers the quit
                    # question with Áno.
                    if about and rng.random() < 0.7:
                        screen.keys(about, "Escape")
                elif choice < 0.85:
                    screen.request_close(window)
                    question = appears(expected.QUIT_TITLE)
                    if question:
                        screen.keys(question, "Escape")
                else:
                    time.sleep(rng.uniform(0, 0.8))
                answer_notices()
                actions += 1
                if warm_rss is None and time.monotonic() - start > 15:
                    warm_rss = resident_kib(game)

            quiet_since = [time.monotonic()]

            def settled():
                """Every notice answered, and none opened for a while."""
                if open_notices():
                    answer_notices(always=True)
                    quiet_since[0] = time.monotonic()
                return time.monotonic() - quiet_since[0] >= QUIET
            wait_for(settled, timeout=60, interval=0.2, message="the notices kept coming")
            if expected.ABOUT_TITLE in screen.visible_titles():
                screen.keys(screen.find_window(expected.ABOUT_TITLE), "Return")
                screen.wait_until_gone(expected.ABOUT_TITLE)
            final_rss = resident_kib(game)
            labels = accessible_labels(game)

            self.assertIsNone(game.poll())
            self.assertGreater(actions, 50)
            # AddressSanitizer keeps freed memory in quarantine: memory is judged without it.
            if "ASAN_OPTIONS" not in os.environ:
                self.assertLess(final_rss - warm_rss, 6 * 1024,
                                f"resident memory grew from {warm_rss} to {final_rss} KiB")
            texts = " | ".join(labels)
            self.assertRegex(texts, r"(^| \| )Skóre: \d+( \| |$)")
            self.assertRegex(texts, r"(^| \| )Naj skóre: \d+( \| |$)")
            self.assertRegex(texts, r"(^| \| )Obtiažnosť: (\?\?\?|ľahká|stredná|ťažká)( \| |$)")
            self.assertRegex(texts, r"(^| \| )Na obt: (žiadnu|ľahkú|strednú|ťažkú)( \| |$)")
            best = int(re.search(r"Naj skóre: (\d+)", texts).group(1))
            self.assertGreater(best, 0, "no game of the soak scored a point")

            screen.keys(window, "ctrl+k")
            screen.keys(screen.find_window(expected.QUIT_TITLE), "Return")
            self.assertEqual(game.wait(timeout=10), 0)
            _, errors = game.communicate(timeout=10)
            warnings = [line for line in errors.splitlines()
                        if line.strip() and not any(h in line for h in HARMLESS)]
            self.assertEqual(warnings, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
