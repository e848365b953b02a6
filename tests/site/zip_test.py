"""The web game's zip: the site's files, each as the build made it, in one folder named for the
version, and nothing in it of who packed it or when.

Usage: zip_test.py ZIP SITE"""

import os
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import reproducible_zip  # noqa: E402

ZIP, SITE = sys.argv[1:3]
BUILD_TIME = int(os.environ["SOURCE_DATE_EPOCH"])


class TheZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.zip = zipfile.ZipFile(ZIP)

    def test_it_holds_the_site_in_a_folder_named_as_the_zip(self):
        folder = os.path.basename(ZIP).removesuffix(".zip")
        site = {}
        for top, _, names in os.walk(SITE):
            for name in names:
                path = os.path.join(top, name)
                with open(path, "rb") as file:
                    site[f"{folder}/{os.path.relpath(path, SITE)}"] = file.read()
        self.assertEqual(sorted(self.zip.namelist()), sorted(site))
        for name, data in site.items():
            with self.subTest(name):
                self.assertEqual(self.zip.read(name), data)

    def test_its_entries_are_in_a_fixed_order(self):
        names = self.zip.namelist()
        self.assertEqual(names, sorted(names))

    def test_no_entry_records_who_packed_it_or_when(self):
        reproducible_zip.check_entries(self, self.zip, BUILD_TIME)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
