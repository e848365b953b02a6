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

EXECUTABLE = os.environ["BAFIK_EXECUTABLE"]
FACE = "Bafík, klikni naň"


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
        self.assertTrue(wait_for(lambda: seen(game, "label", f"Skóre: {score}")), "the hit did not score")

    def test_while_a_notice_waits_menu_items_pressed_through_it_reach_nothing(self):
        with desktop() as screen, program(screen, EXECUTABLE, accessibility_env()) as game:
            screen.find_window("Bafík")
            press(game, "menu item", "Ľahká")
            self.hit_the_face(screen, game, 1)
            self.assertTrue(wait_for(lambda: "Prehral si" in alerts(game), timeout=10))

            for item in ("Stredná", "Koniec", "Pravidlá", "About"):
                press(game, "menu item", item)
            time.sleep(0.5)
            self.assertEqual(alerts(game), ["Prehral si"])
            self.assertNotIn("About Bafík", screen.visible_titles())
            self.assertIsNotNone(seen(game, "label", "Obtiažnosť: ľahká"), "a game started behind the notice")

            # OK and at once Stredná: the game that ended keeps its best score and difficulty.
            ok = wait_for(lambda: seen(game, "push button", "OK"))
            medium = seen(game, "menu item", "Stredná")
            ok.queryAction().doAction(0)
            medium.queryAction().doAction(0)
            self.assertTrue(wait_for(lambda: seen(game, "label", "Naj skóre: 1")), "the best score was lost")
            self.assertTrue(wait_for(lambda: seen(game, "label", "Na obt: ľahkú")))
            time.sleep(0.5)
            self.assertEqual(alerts(game), [])

            # A Stredná pressed before the answer took effect was dropped; one pressed after it
            # started the next game once the game over had finished.
            if seen(game, "label", "Obtiažnosť: ???"):
                press(game, "menu item", "Stredná")
            self.assertTrue(wait_for(lambda: seen(game, "label", "Obtiažnosť: stredná")))
            self.hit_the_face(screen, game, 1)
            self.assertTrue(wait_for(lambda: "Prehral si" in alerts(game), timeout=10))

            # OK and at once Pauza: the game is over, so nothing pauses.
            ok = wait_for(lambda: seen(game, "push button", "OK"))
            pause = seen(game, "menu item", "Pauza")
            ok.queryAction().doAction(0)
            pause.queryAction().doAction(0)
            self.assertTrue(wait_for(lambda: seen(game, "label", "Obtiažnosť: ???")))
            time.sleep(0.5)
            self.assertFalse(showing(game, "label", "Pauza"), "the pause caption stands over an idle game")
            self.assertNotIn("sensitive", states(seen(game, "menu item", "Pauza")))
            self.assertIsNotNone(seen(game, "label", "Naj skóre: 1"))
            self.assertEqual(alerts(game), [])

    def test_labels_menus_face_and_notice_reach_the_accessibility_tree(self):
        with desktop() as screen, program(screen, EXECUTABLE, accessibility_env()) as game:
            window = screen.find_window("Bafík")

            nodes = accessible_nodes(game)
            self.assertIsNotNone(find("frame", "Bafík", nodes))
            for text, tooltip in (("Skóre: 0", "Skóre: 0"), ("Naj skóre: 0", "Najlepšie skóre: 0"),
                                  ("Na obt: žiadnu", "Na obtiažnosť: žiadnu"),
                                  ("Obtiažnosť: ???", "Obtiažnosť: ???")):
                label = find("label", text, nodes)
                self.assertIsNotNone(label, text)
                self.assertEqual(label.description, tooltip)
                self.assertIn("showing", states(label))
            clock = [n for n in nodes if n.getRoleName() == "label" and n.description.startswith("Čas: ")]
            self.assertEqual(len(clock), 1)
            pause_caption = find("label", "Pauza", nodes)
            self.assertNotIn("showing", states(pause_caption))
            self.assertNotIn("sensitive", states(find("menu item", "Pauza", nodes)))
            self.assertNotIn("sensitive", states(find("menu item", "Vyber si obtiažnosť:", nodes)))
            face = find("image", FACE, nodes)
            self.assertIsNotNone(face)
            self.assertNotIn("showing", states(face))

            find("menu item", "Ťažká", nodes).queryAction().doAction(0)
            face = wait_for(lambda: (lambda f: f if f and "showing" in states(f) else None)(
                seen(game, "image", FACE)))
            self.assertIsNotNone(face, "the face did not come up")
            self.assertIn("sensitive", states(face))
            self.assertTrue(wait_for(lambda: seen(game, "label", "Obtiažnosť: ťažká")))

            box = face.queryComponent().getExtents(0)  # in screen coordinates
            screen.run("xdotool", "mousemove", str(box.x + box.width // 2),
                       str(box.y + box.height // 2), "click", "1")
            self.assertTrue(wait_for(lambda: seen(game, "label", "Skóre: 1")), "the hit did not score")

            # The face is now left alone: after 700 ms the game-over notice comes, as an alert.
            alert = wait_for(lambda: seen(game, "alert", "Prehral si"), timeout=10)
            self.assertIsNotNone(alert)
            self.assertEqual(buttons(alert), ["OK"])
            texts = names_of("label", accessible_nodes(game))
            self.assertTrue(any("Získal si skóre: 1" in text for text in texts), texts)
            ok = wait_for(lambda: seen(game, "push button", "OK"))
            ok.queryAction().doAction(0)
            self.assertTrue(wait_for(lambda: seen(game, "label", "Naj skóre: 1")))
            self.assertTrue(wait_for(lambda: seen(game, "label", "Na obt: ťažkú")))
            self.assertIsNotNone(window)

    def test_the_quit_question_asks_with_ano_and_nie_and_each_answer_does_what_it_says(self):
        with desktop() as screen, program(screen, EXECUTABLE, accessibility_env()) as game:
            window = screen.find_window("Bafík")
            for answer in ("Nie", "Áno"):
                # Asked from the keyboard: Qt answers a press through AT-SPI only once the
                # handler returns, and this one waits for the answer.
                screen.keys(window, "ctrl+k")
                question = wait_for(lambda: seen(game, "alert", "Koniec?"))
                self.assertIsNotNone(question, "no quit question")
                self.assertIn("Si si istý, že chceš skončiť túto hru?",
                              names_of("label", subtree(question)))
                self.assertEqual(buttons(question), ["Nie", "Áno"])
                press(game, "push button", answer)
                if answer == "Nie":
                    self.assertTrue(wait_for(lambda: alerts(game) == []), "Nie left the question open")
                    self.assertIsNone(game.poll(), "Nie ended the program")
            self.assertEqual(game.wait(timeout=10), 0, "Áno did not end the program")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
