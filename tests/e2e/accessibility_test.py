"""From outside, as a screen reader: every label of the game window reaches the desktop's
accessibility tree (AT-SPI) with its text and its tooltip, the menus with their states, the face
as an image with a Slovak name, and the game-over notice and the quit question as alerts with
their Slovak buttons; and menu items pressed through it while a notice waits reach nothing."""

import os
import sys
import time
import unittest

from gi.repository import GLib

from desktop import (accessibility_env, accessible_nodes, desktop, names_of, program, states,
                     subtree, wait_for)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
FACE = expected.FACE


def find(role, name, nodes):
    for node in nodes:
        try:
            if node.getRoleName() == role and node.name == name:
                return node
        except GLib.GError:  # gone since the tree was read
            continue
    return None


def seen(game, role, name):
    """The node as the program's tree has it now."""
    return find(role, name, accessible_nodes(game))


def press(game, role, name):
    node = wait_for(lambda: seen(game, role, name))
    if node is None:
        raise AssertionError(f"no {role} {name!r}")
    node.queryAction().doAction(0)


def showing(game, role, name):
    node = seen(game, role, name)
    return node is not None and "showing" in states(node)


def alerts(game):
    return names_of("alert", accessible_nodes(game))


def buttons(alert):
    return sorted(names_of("push button", subtree(alert)))


class ScreenReader(unittest.TestCase):
    def hit_the_face(self, screen, game, score):
        face = wait_for(lambda: (lambda f: f if f and "showing" in states(f) else None)(
            seen(game, "image", FACE)))
        self.assertIsNotNone(face, "the face did not come up")
        box = face.queryComponent().getExtents(0)
        screen.run("xdotool", "mousemove", str(box.x + box.width // 2),
                   str(box.y + box.height // 2), "click", "1")
        self.assertTrue(wait_for(lambda: seen(game, "label", expected.score(score))), "the hit did not score")

    def test_while_a_notice_waits_menu_items_pressed_through_it_reach_nothing(self):
        with desktop() as screen, program(screen, EXECUTABLE, accessibility_env()) as game:
            screen.find_window(expected.WINDOW_TITLE)
            press(game, "menu item", expected.MENUS["mnuLahka"])
            self.hit_the_face(screen, game, 1)
            self.assertTrue(wait_for(lambda: expected.GAME_OVER_TITLE in alerts(game), timeout=10))

            for item in ("mnuStredna", "mnuKoniec", "mnuPravidla", "mnuAbout"):
                press(game, "menu item", expected.MENUS[item])
            time.sleep(0.5)
            self.assertEqual(alerts(game), [expected.GAME_OVER_TITLE])
            self.assertNotIn(expected.ABOUT_TITLE, screen.visible_titles())
            self.assertIsNotNone(seen(game, "label", expected.DIFFICULTIES["mnuLahka"]["caption"]), "a game started behind the notice")

            # OK and at once Stredná: the game that ended keeps its best score and difficulty.
            ok = wait_for(lambda: seen(game, "push button", expected.OK))
            medium = seen(game, "menu item", expected.MENUS["mnuStredna"])
            ok.queryAction().doAction(0)
            medium.queryAction().doAction(0)
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.best_score(1))), "the best score was lost")
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.best_difficulty(expected.DIFFICULTIES["mnuLahka"]["word"]))))
            time.sleep(0.5)
            self.assertEqual(alerts(game), [])

            # A Stredná pressed before the answer took effect was dropped; one pressed after it
            # started the next game once the game over had finished.
            if seen(game, "label", expected.NO_DIFFICULTY):
                press(game, "menu item", expected.MENUS["mnuStredna"])
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.DIFFICULTIES["mnuStredna"]["caption"])))
            self.hit_the_face(screen, game, 1)
            self.assertTrue(wait_for(lambda: expected.GAME_OVER_TITLE in alerts(game), timeout=10))

            # OK and at once Pauza: the game is over, so nothing pauses.
            ok = wait_for(lambda: seen(game, "push button", expected.OK))
            pause = seen(game, "menu item", expected.MENUS["mnuPauza"])
            ok.queryAction().doAction(0)
            pause.queryAction().doAction(0)
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.NO_DIFFICULTY)))
            time.sleep(0.5)
            self.assertFalse(showing(game, "label", expected.LABELS["lblPauza"]), "the pause caption stands over an idle game")
            self.assertNotIn("sensitive", states(seen(game, "menu item", expected.MENUS["mnuPauza"])))
            self.assertIsNotNone(seen(game, "label", expected.best_score(1)))
            self.assertEqual(alerts(game), [])

    def test_labels_menus_face_and_notice_reach_the_accessibility_tree(self):
        with desktop() as screen, program(screen, EXECUTABLE, accessibility_env()) as game:
            window = screen.find_window(expected.WINDOW_TITLE)

            nodes = accessible_nodes(game)
            self.assertIsNotNone(find("frame", expected.WINDOW_TITLE, nodes))
            for text, tooltip in ((expected.score(0), expected.score(0)), (expected.best_score(0), expected.best_score_tooltip(0)),
                                  (expected.best_difficulty(), expected.best_difficulty_tooltip()),
                                  (expected.NO_DIFFICULTY, expected.NO_DIFFICULTY)):
                label = find("label", text, nodes)
                self.assertIsNotNone(label, text)
                self.assertEqual(label.description, tooltip)
                self.assertIn("showing", states(label))
            clock = [n for n in nodes if n.getRoleName() == "label" and n.description.startswith(expected.TIME_TOOLTIP)]
            self.assertEqual(len(clock), 1)
            pause_caption = find("label", expected.LABELS["lblPauza"], nodes)
            self.assertNotIn("showing", states(pause_caption))
            self.assertNotIn("sensitive", states(find("menu item", expected.MENUS["mnuPauza"], nodes)))
            self.assertNotIn("sensitive", states(find("menu item", expected.MENUS["mnu"], nodes)))
            face = find("image", FACE, nodes)
            self.assertIsNotNone(face)
            self.assertNotIn("showing", states(face))

            find("menu item", expected.MENUS["mnuTazka"], nodes).queryAction().doAction(0)
            face = wait_for(lambda: (lambda f: f if f and "showing" in states(f) else None)(
                seen(game, "image", FACE)))
            self.assertIsNotNone(face, "the face did not come up")
            self.assertIn("sensitive", states(face))
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.DIFFICULTIES["mnuTazka"]["caption"])))

            box = face.queryComponent().getExtents(0)  # in screen coordinates
            screen.run("xdotool", "mousemove", str(box.x + box.width // 2),
                       str(box.y + box.height // 2), "click", "1")
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.score(1))), "the hit did not score")

            # The face is now left alone: after 700 ms the game-over notice comes, as an alert.
            alert = wait_for(lambda: seen(game, "alert", expected.GAME_OVER_TITLE), timeout=10)
            self.assertIsNotNone(alert)
            self.assertEqual(buttons(alert), [expected.OK])
            texts = names_of("label", accessible_nodes(game))
            self.assertTrue(any(expected.game_over_scored(1) in text for text in texts), texts)
            ok = wait_for(lambda: seen(game, "push button", expected.OK))
            ok.queryAction().doAction(0)
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.best_score(1))))
            self.assertTrue(wait_for(lambda: seen(game, "label", expected.best_difficulty(expected.DIFFICULTIES["mnuTazka"]["word"]))))
            self.assertIsNotNone(window)

    def test_the_quit_question_asks_with_ano_and_nie_and_each_answer_does_what_it_says(self):
        with desktop() as screen, program(screen, EXECUTABLE, accessibility_env()) as game:
            window = screen.find_window(expected.WINDOW_TITLE)
            for answer in (expected.NO, expected.YES):
                # Asked from the keyboard: Qt answers a press through AT-SPI only once the
                # handler returns, and this one waits for the answer.
                screen.keys(window, "ctrl+k")
                question = wait_for(lambda: seen(game, "alert", expected.QUIT_TITLE))
                self.assertIsNotNone(question, "no quit question")
                self.assertIn(expected.QUIT_TEXT,
                              names_of("label", subtree(question)))
                self.assertEqual(buttons(question), [expected.NO, expected.YES])
                press(game, "push button", answer)
                if answer == expected.NO:
                    self.assertTrue(wait_for(lambda: alerts(game) == []), "Nie left the question open")
                    self.assertIsNone(game.poll(), "Nie ended the program")
            self.assertEqual(game.wait(timeout=10), 0, "Áno did not end the program")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
