"""What the Python tests expect the player to see: the tests' own expected design
(expected_design.json, which the C++ and JavaScript tests read too), and the texts made from it.
Captions read here as on the screen, without the "&" before their letter."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "expected_design.json"),
          encoding="utf-8") as _file:
    DESIGN = json.load(_file)

_CAPTIONS = DESIGN["captions"]
TWIPS_PER_PIXEL = DESIGN["twipsPerPixel"]

WINDOW_TITLE = DESIGN["window"]["title"]
CLIENT = tuple(DESIGN["window"]["clientSize"])
ABOUT_TITLE = DESIGN["about"]["title"]
ABOUT_CLIENT = tuple(DESIGN["about"]["clientSize"])
ABOUT_TITLE_COLOUR = tuple(DESIGN["about"]["titleColour"])
FACE = DESIGN["window"]["face"]

NOTICES = {row["name"]: row for row in DESIGN["notices"]}
QUIT_TITLE = NOTICES["quit"]["title"]
QUIT_TEXT = NOTICES["quit"]["text"]
GAME_OVER_TITLE = DESIGN["gameOver"]["title"]
# Every notice's title, the game over's too.
NOTICE_TITLES = {row["title"] for row in DESIGN["notices"]} | {GAME_OVER_TITLE}


def without_letter(caption):
    return caption.replace("&", "", 1)


YES, NO, OK = (without_letter(DESIGN["buttons"][name]) for name in ("yes", "no", "ok"))
MENUS = {row["name"]: without_letter(row["caption"]) for row in DESIGN["window"]["menus"]}
LABELS = {row["name"]: row["caption"] for row in DESIGN["window"]["labels"]}
# By the menu item that starts a game at that difficulty.
DIFFICULTIES = {row["item"]: row for row in DESIGN["difficulties"]}
NO_DIFFICULTY = _CAPTIONS["noDifficulty"]
TIME_TOOLTIP = _CAPTIONS["timeToolTip"]
DATE_TOOLTIP = _CAPTIONS["dateToolTip"]


def score(points):
    return f"{_CAPTIONS['score']}{points}"


def best_score(points):
    return f"{_CAPTIONS['bestScore']}{points}"


def best_score_tooltip(points):
    return f"{_CAPTIONS['bestScoreToolTip']}{points}"


def best_difficulty(word=_CAPTIONS["noBestDifficulty"]):
    return f"{_CAPTIONS['bestDifficulty']}{word}"


def best_difficulty_tooltip(word=_CAPTIONS["noBestDifficulty"]):
    return f"{_CAPTIONS['bestDifficultyToolTip']}{word}"


def game_over_scored(points):
    """The game over's text up to and with its score."""
    return f"{DESIGN['gameOver']['scored']}{points}"
