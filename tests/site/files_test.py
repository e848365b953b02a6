"""The site the build assembled, read as a browser takes it: the service worker keeps every file
of the site and names nothing else, and its version moves with any byte of any file and with the
files the game plays without (on a small site assembled here); the manifest's icons are there, at
the sizes it says.

Usage: files_test.py SITE ASSEMBLE TEMPLATE"""

import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

SITE, ASSEMBLE, TEMPLATE = sys.argv[1:4]
WORKER = "sw.js"
# What the page, by the site's layout, loads from the site.
LOADED_BY_THE_PAGE = ["index.html", "page/bafik.js", "page/bafik.css", "manifest.webmanifest",
                      "core/bafik_core.js", "core/bafik_core.wasm", "fonts/tahoma.woff2",
                      "icons/bafik-64.png"]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def site_files(site):
    return sorted(os.path.relpath(os.path.join(folder, name), site)
                  for folder, _, names in os.walk(site) for name in names)


def worker_list(site, listed="FILES"):
    """The version and the files (or those the game plays without), as the worker states them."""
    with open(os.path.join(site, WORKER), encoding="utf-8") as file:
        worker = file.read()
    version = re.search(r'^const VERSION = "([^"]*)";$', worker, re.MULTILINE)
    files = re.search(rf"^const {listed} = (\[.*?\]);$", worker, re.MULTILINE | re.DOTALL)
    return version[1], json.loads(files[1])


def assemble(site, files, optional=()):
    """Assembles a site of the files given as {name: bytes}, those named in optional played
    without; returns the worker's version."""
    sources = tempfile.mkdtemp(dir=os.path.dirname(site))
    pairs = []
    for index, (name, data) in enumerate(files.items()):
        source = os.path.join(sources, str(index))
        with open(source, "wb") as file:
            file.write(data)
        pairs += [name, source]
    subprocess.run([sys.executable, ASSEMBLE, site, TEMPLATE, *pairs, "--optional", *optional],
                   check=True)
    return worker_list(site)[0]


class TheBuiltSite(unittest.TestCase):
    def test_the_worker_keeps_every_file_of_the_site_and_nothing_else(self):
        _, files = worker_list(SITE)
        self.assertEqual(files, sorted(set(files)))
        self.assertEqual(files, [name for name in site_files(SITE) if name != WORKER])

    def test_the_files_the_game_plays_without_are_files_of_the_site(self):
        _, files = worker_list(SITE)
        _, optional = worker_list(SITE, "OPTIONAL")
        self.assertTrue(optional)
        self.assertLess(set(optional), set(files))

    def test_the_site_holds_what_the_page_loads(self):
        present = site_files(SITE)
        for name in LOADED_BY_THE_PAGE:
            self.assertIn(name, present)

    def test_the_manifest_names_icons_the_site_holds_at_their_sizes(self):
        with open(os.path.join(SITE, "manifest.webmanifest"), encoding="utf-8") as file:
            manifest = json.load(file)
        self.assertEqual((manifest["name"], manifest["lang"], manifest["start_url"],
                          manifest["scope"], manifest["id"], manifest["display"]),
                         ("Bafík", "sk", ".", ".", ".", "standalone"))
        widths = []
        for icon in manifest["icons"]:
            with self.subTest(icon["src"]):
                with open(os.path.join(SITE, icon["src"]), "rb") as file:
                    data = file.read()
                if icon["type"] == "image/png":
                    self.assertEqual(data[:8], PNG_SIGNATURE)
                    width, height = struct.unpack(">II", data[16:24])
                    self.assertEqual(icon["sizes"], f"{width}x{height}")
                    widths.append(width)
                else:
                    self.assertEqual((icon["type"], icon["sizes"]), ("image/svg+xml", "any"))
                    self.assertIn(b"<svg", data)
        # Chromium offers to install a site only with an icon of 144 pixels or more.
        self.assertGreaterEqual(max(widths), 144)


class TheAssembly(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        self.site = os.path.join(self.work.name, "site")

    def tearDown(self):
        self.work.cleanup()

    def test_the_version_is_new_when_any_file_changes_and_not_otherwise(self):
        files = {"index.html": b"<p>", "page/main.js": b"1", "pictures/a.png": b"a"}
        first = assemble(self.site, files)
        self.assertRegex(first, r"^bafik-[0-9a-f]{16}$")
        self.assertEqual(assemble(self.site, files), first)
        for name in files:
            with self.subTest(name):
                self.assertNotEqual(assemble(self.site, {**files, name: files[name] + b" "}),
                                    first)
        self.assertNotEqual(assemble(self.site, {**files, "page/more.js": b""}), first)
        # The same bytes under another name are another site.
        moved = {**files, "pictures/b.png": files["pictures/a.png"]}
        del moved["pictures/a.png"]
        self.assertNotEqual(assemble(self.site, moved), first)
        # A new worker must not take over the cache of the old one it may yet fail to replace.
        self.assertNotEqual(assemble(self.site, files, ["pictures/a.png"]), first)

    def test_only_files_of_the_site_can_be_played_without(self):
        assemble(self.site, {"index.html": b""}, ["index.html"])
        self.assertEqual(worker_list(self.site, "OPTIONAL")[1], ["index.html"])
        with self.assertRaises(subprocess.CalledProcessError):
            assemble(self.site, {"index.html": b""}, ["licenses/a.txt"])

    def test_what_an_earlier_build_left_goes(self):
        assemble(self.site, {"index.html": b"", "page/old.js": b"", "pictures/a.png": b""})
        assemble(self.site, {"index.html": b"", "pictures/b.png": b""})
        self.assertEqual(site_files(self.site), ["index.html", "pictures/b.png", WORKER])
        self.assertEqual(worker_list(self.site)[1], ["index.html", "pictures/b.png"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
