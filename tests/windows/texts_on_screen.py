"""Where each label's text lies on a screenshot, read against the boxes of the tests' expected
design (tests/support/expected_design.json), and how wide the free Tahoma that Wine brings sets a
text at its design widths."""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from expected_design import DESIGN  # noqa: E402

WINE_FONTS = "/usr/share/wine/fonts"


class Box:
    def __init__(self, name, place, **facts):
        self.name = name
        self.left, self.top, width, height = place
        self.right, self.bottom = self.left + width, self.top + height
        self.__dict__.update(facts)

    def scaled(self, scale):
        """The box in device pixels: left, top, right and bottom, the last two outside it."""
        return tuple(int(v * scale + 0.5) for v in (self.left, self.top, self.right, self.bottom))


def about_labels():
    return [Box(row["name"], row["place"], text=row["text"], bold=row["bold"],
                pixels=row["pixels"], centred=row["centred"], wraps=row["wraps"])
            for row in DESIGN["about"]["labels"]]


def about_pictures():
    """The boxes of About's two pictures, whose sunken borders lie across the title's box."""
    return [Box(row["name"], row["place"]) for row in DESIGN["about"]["pictures"]]


def about_line_rows():
    """The rows of the etched separator, in pixels at a scale of one."""
    return [(row["from"][1], row["to"][1] + row["width"]) for row in DESIGN["about"]["lines"]]


def game_labels():
    """The game window's shown labels with their colour and frame."""
    return [Box(row["name"], row["place"], colour=tuple(row["colour"]), framed=row["framed"],
                centred=row["centred"])
            for row in DESIGN["window"]["labels"] if row["shown"]]


def _tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    return {data[12 + 16 * i:16 + 16 * i].decode("latin-1"):
            struct.unpack(">II", data[20 + 16 * i:28 + 16 * i])[0] for i in range(count)}


def _cmap(data, at):
    """The Windows Unicode character map (format 4) of the font."""
    for i in range(struct.unpack(">H", data[at + 2:at + 4])[0]):
        platform, _, offset = struct.unpack(">HHI", data[at + 4 + 8 * i:at + 12 + 8 * i])
        start = at + offset
        if platform == 3 and struct.unpack(">H", data[start:start + 2])[0] == 4:
            break
    else:
        raise AssertionError("the font has no Windows character map")
    segments = struct.unpack(">H", data[start + 6:start + 8])[0] // 2
    ends = struct.unpack(f">{segments}H", data[start + 14:start + 14 + 2 * segments])
    begin = start + 16 + 2 * segments
    starts = struct.unpack(f">{segments}H", data[begin:begin + 2 * segments])
    deltas = struct.unpack(f">{segments}h", data[begin + 2 * segments:begin + 4 * segments])
    ranges_at = begin + 4 * segments
    ranges = struct.unpack(f">{segments}H", data[ranges_at:ranges_at + 2 * segments])

    def glyph(char):
        code = ord(char)
        for k in range(segments):
            if starts[k] <= code <= ends[k]:
                if not ranges[k]:
                    return (code + deltas[k]) & 0xFFFF
                where = ranges_at + 2 * k + ranges[k] + 2 * (code - starts[k])
                found = struct.unpack(">H", data[where:where + 2])[0]
                return (found + deltas[k]) & 0xFFFF if found else 0
        return 0
    return glyph


def design_width(text, pixels, bold):
    """The text's width at its design advances, in pixels at that size."""
    with open(os.path.join(WINE_FONTS, "tahomabd.ttf" if bold else "tahoma.ttf"), "rb") as file:
        data = file.read()
    tables = _tables(data)
    units = struct.unpack(">H", data[tables["head"] + 18:tables["head"] + 20])[0]
    metrics = struct.unpack(">H", data[tables["hhea"] + 34:tables["hhea"] + 36])[0]
    glyph = _cmap(data, tables["cmap"])

    def advance(char):
        at = tables["hmtx"] + 4 * min(glyph(char), metrics - 1)
        return struct.unpack(">H", data[at:at + 2])[0]
    return sum(advance(char) for char in text) * pixels / units


def game_line_pixels():
    """The pixels the game window's lines take, at a scale of one."""
    return [(*row["from"], *row["to"]) for row in DESIGN["window"]["lines"]]


def ink_columns(image, box, is_ink, keep=lambda x, y: True):
    """The columns of box (left, top, right, bottom) on image that hold ink, counting only the
    pixels that keep lets through."""
    left, top, right, bottom = box
    rows = range(max(top, 0), min(bottom, image.height))
    return [x for x in range(max(left, 0), min(right, image.width))
            if any(keep(x, y) and is_ink(image.getpixel((x, y))) for y in rows)]
