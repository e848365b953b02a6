"""The Windows program file's version block, read back from the built file: the fixed part and
every entry of its one string table, Slovak letters intact."""

import sys
import unittest

import pefile

PROGRAM = sys.argv[1]
# The build's one version, major.minor.patch.tweak.
VERSION = tuple(int(part) for part in sys.argv[2].split("."))
# As the version block's texts write it: minor in two digits, revision (the tweak) in four.
VERSION_TEXT = f"{VERSION[0]}.{VERSION[1]:02}.{VERSION[3]:04}"


class VersionBlock(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(PROGRAM)

    def test_fixed_part_has_the_version_and_says_an_application_for_32_bit_windows(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        version = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                   fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)
        product = (fixed.ProductVersionMS >> 16, fixed.ProductVersionMS & 0xFFFF,
                   fixed.ProductVersionLS >> 16, fixed.ProductVersionLS & 0xFFFF)
        self.assertEqual(version, VERSION)
        self.assertEqual(product, VERSION)
        self.assertEqual(fixed.FileOS, 0x4)  # VOS__WINDOWS32
        self.assertEqual(fixed.FileType, 0x1)  # VFT_APP
        self.assertEqual(fixed.FileFlags, 0)

    def test_the_one_string_table_holds_every_entry(self):
        tables = [table for info in self.pe.FileInfo[0] if info.Key == b"StringFileInfo"
                  for table in info.StringTable]
        self.assertEqual([table.LangID for table in tables], [b"040904B0"])
        entries = {key.decode(): value.decode("utf-8") for key, value in tables[0].entries.items()}
        expected = {
            "FileVersion": VERSION_TEXT,
            "ProductVersion": VERSION_TEXT,
            "FileDescription": "Klikanie na bafík.",
            "Comments": "Klikanie na bafík.",
            "ProductName": "Bafík",
            "InternalName": "Bafík",
            "OriginalFilename": "Bafík.exe",
            "LegalTrademarks": "nie je:(",
            "CompanyName": "Kvak",
            "LegalCopyright": "© 2004 Ján Vzorový, Kvak",
        }
        self.assertEqual(entries, expected)

    def test_the_program_carries_the_smiley_icon(self):
        icons = [entry for entry in self.pe.DIRECTORY_ENTRY_RESOURCE.entries
                 if entry.id == pefile.RESOURCE_TYPE["RT_ICON"]]
        self.assertEqual(len(icons), 1)
        self.assertGreaterEqual(len(icons[0].directory.entries), 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
