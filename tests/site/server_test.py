"""The server scripts/play web runs, on the built site: each kind of file with the media type a
browser insists on, validators that give 304 while the file is unchanged and the file again once
it changes, and no folder listings.

Usage: server_test.py SERVE_SITE SITE"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

SERVE_SITE, SITE = sys.argv[1:3]
TYPES = {
    "index.html": "text/html; charset=utf-8",
    "sw.js": "text/javascript; charset=utf-8",
    "core/bafik_core.js": "text/javascript; charset=utf-8",
    "core/bafik_core.wasm": "application/wasm",
    "manifest.webmanifest": "application/manifest+json",
    "fonts/tahoma.woff2": "font/woff2",
    "page/bafik.css": "text/css; charset=utf-8",
    "pictures/cloud.png": "image/png",
    "pictures/landscape.jpg": "image/jpeg",
    "icons/bafik.svg": "image/svg+xml",
}


class TheServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A copy, so that a file can change under the server.
        cls.work = tempfile.TemporaryDirectory()
        cls.site = os.path.join(cls.work.name, "site")
        shutil.copytree(SITE, cls.site)
        cls.server = subprocess.Popen([sys.executable, SERVE_SITE, "--port", "0", cls.site],
                                      stdout=subprocess.PIPE, text=True)
        cls.address = f"http://127.0.0.1:{int(cls.server.stdout.readline())}/"

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.work.cleanup()

    def get(self, path, **headers):
        """The status and headers of the answer, and its body."""
        request = urllib.request.Request(self.address + path, headers=headers)
        try:
            with urllib.request.urlopen(request) as answer:
                return answer.status, answer.headers, answer.read()
        except urllib.error.HTTPError as error:
            with error:
                return error.code, error.headers, error.read()

    def test_each_file_comes_with_its_media_type_and_asks_to_be_checked(self):
        for path, media_type in TYPES.items():
            with self.subTest(path):
                status, headers, body = self.get(path)
                self.assertEqual((status, headers["Content-Type"]), (200, media_type))
                self.assertEqual(headers["Cache-Control"], "no-cache")
                with open(os.path.join(self.site, path), "rb") as file:
                    self.assertEqual(body, file.read())

    def test_the_top_is_the_page(self):
        self.assertEqual(self.get("")[2], self.get("index.html")[2])

    def test_an_unchanged_file_is_not_sent_again(self):
        _, headers, _ = self.get("sw.js")
        self.assertEqual(self.get("sw.js", **{"If-None-Match": headers["ETag"]})[0], 304)
        self.assertEqual(self.get("sw.js", **{"If-Modified-Since": headers["Last-Modified"]})[0],
                         304)

    def test_a_changed_file_is_sent_again(self):
        _, headers, _ = self.get("page/bafik.css")
        path = os.path.join(self.site, "page/bafik.css")
        with open(path, "ab") as file:
            file.write(b"\n")
        status, new_headers, body = self.get("page/bafik.css",
                                             **{"If-None-Match": headers["ETag"]})
        self.assertEqual(status, 200)
        self.assertNotEqual(new_headers["ETag"], headers["ETag"])
        self.assertTrue(body.endswith(b"\n"))

    def test_no_folder_is_listed(self):
        self.assertEqual(self.get("pictures/")[0], 404)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
