"""The site's font: a WOFF2 file of Tahoma's regular face holding every character the game's
texts use, and of the font's characters exactly those font-characters.txt asks for.

Usage: font_test.py WOFF2 SOURCE_FONT CHARACTERS GAME_SOURCES"""

import glob
import os
import re
import sys
import unittest

from fontTools.subset import parse_unicodes
from fontTools.ttLib import TTFont

WOFF2, SOURCE_FONT, CHARACTERS, GAME_SOURCES = sys.argv[1:5]
# Comments, character literals and string literals, so that a quotation mark in a comment or a
# character literal starts no string.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'|"((?:\\.|[^"\\\n])*)"', re.DOTALL)
# The escapes the game's texts may use; any other (a code point written as a number) is refused
# rather than read wrongly. Line breaks, carriage returns and tabs draw nothing.
ESCAPES = {"n": "", "r": "", "t": "", '"': '"', "'": "'", "\\": "\\"}


def unescape(match):
    if match[1] not in ESCAPES:
        raise ValueError(f"an escape the test cannot read: \\{match[1]}")
    return ESCAPES[match[1]]


def game_texts():
    """Every string literal of the game's sources."""
    texts = []
    for path in sorted(glob.glob(os.path.join(GAME_SOURCES, "*.cpp"))
                       + glob.glob(os.path.join(GAME_SOURCES, "*.h"))):
        with open(path, encoding="utf-8") as file:
            for token in TOKEN.finditer(file.read()):
                if token[1] is not None:
                    texts.append(re.sub(r"\\(.)", unescape, token[1]))
    return texts


def requested():
    with open(CHARACTERS, encoding="utf-8") as file:
        return {code for line in file for code in parse_unicodes(line.split("#")[0])}


class TheFont(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(WOFF2)
        cls.characters = set(cls.font.getBestCmap())

    def test_it_is_woff2_of_the_regular_face(self):
        with open(WOFF2, "rb") as file:
            self.assertEqual(file.read(4), b"wOF2")
        self.assertEqual(self.font.flavor, "woff2")
        self.assertEqual(self.font["name"].getDebugName(2), "Regular")
        self.assertEqual(self.font["name"].getDebugName(1), "Tahoma")

    def test_it_holds_every_character_of_the_game_texts(self):
        texts = game_texts()
        used = {ord(character) for text in texts for character in text}
        # Slovak's letters, so that a reading that found no texts cannot pass.
        self.assertTrue({ord("ž"), ord("ť"), ord("Ľ")} <= used, "no Slovak texts found")
        missing = sorted(chr(code) for code in used - self.characters)
        self.assertEqual(missing, [])

    def test_it_holds_the_characters_asked_for_that_tahoma_has_and_no_other(self):
        source = TTFont(SOURCE_FONT)
        self.assertEqual(sorted(self.characters),
                         sorted(requested() & set(source.getBestCmap())))
        # The file's time is the source font's, not the time it was made at.
        self.assertEqual(self.font["head"].modified, source["head"].modified)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
