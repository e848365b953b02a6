"""What a Windows player downloads, read from the zips themselves: the zip and its unpacked folder
within their size limits, no program or DLL in it with debug information or symbols, and each
one's debug information in the debug zip at the same place, where the stripped file's
.gnu_debuglink finds it (its name and its checksum); and in both zips nothing that depends on who
packed them or when."""

import os
import posixpath
import struct
import sys
import unittest
import zipfile
import zlib

import pefile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import reproducible_zip  # noqa: E402

ZIP = os.environ["BAFIK_WINDOWS_ZIP"]
DEBUG_ZIP = os.environ["BAFIK_WINDOWS_DEBUG_ZIP"]
MEGABYTE = 1_000_000
ZIP_LIMIT = 8 * MEGABYTE
FOLDER_LIMIT = 18 * MEGABYTE
# Files whose debug information (not only symbols) goes into the debug zip.
WITH_DEBUG_INFORMATION = ["bafik.exe", "libstdc++-6.dll"]
BUILD_TIME = int(os.environ["SOURCE_DATE_EPOCH"])


def section_names(pe):
    """The sections' names; a name longer than eight letters is kept in the string table that
    follows the symbol table, and the header holds "/" and its offset."""
    table = pe.FILE_HEADER.PointerToSymbolTable + 18 * pe.FILE_HEADER.NumberOfSymbols
    names = []
    for section in pe.sections:
        name = section.Name.rstrip(b"\0")
        if name.startswith(b"/"):
            start = table + int(name[1:])
            name = pe.__data__[start:pe.__data__.index(b"\0", start)]
        names.append(name.decode())
    return names


class TheDownloads(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.zip = zipfile.ZipFile(ZIP)
        cls.debug_zip = zipfile.ZipFile(DEBUG_ZIP)
        cls.binaries = [name for name in cls.zip.namelist() if name.endswith((".exe", ".dll"))]

    def test_the_zip_and_the_folder_it_unpacks_to_are_within_their_limits(self):
        self.assertLessEqual(os.path.getsize(ZIP), ZIP_LIMIT)
        self.assertLessEqual(sum(entry.file_size for entry in self.zip.infolist()), FOLDER_LIMIT)

    def test_no_program_or_dll_carries_debug_information_or_symbols(self):
        self.assertIn(self.zip.namelist()[0].split("/")[0] + "/bafik.exe", self.binaries)
        for name in self.binaries:
            with self.subTest(name):
                pe = pefile.PE(data=self.zip.read(name), fast_load=True)
                self.assertEqual(pe.FILE_HEADER.NumberOfSymbols, 0)
                self.assertEqual([section for section in section_names(pe)
                                  if section.startswith(".debug")], [])

    def test_each_names_its_debug_file_in_the_debug_zip_by_name_and_checksum(self):
        for name in self.binaries:
            with self.subTest(name):
                pe = pefile.PE(data=self.zip.read(name), fast_load=True)
                links = [section.get_data() for section, section_name
                         in zip(pe.sections, section_names(pe))
                         if section_name == ".gnu_debuglink"]
                self.assertEqual(len(links), 1, "no .gnu_debuglink")
                debug_name = links[0][:links[0].index(b"\0")].decode()
                self.assertEqual(debug_name, os.path.basename(name) + ".debug")
                # The checksum follows the name, padded to four bytes.
                offset = (len(debug_name) + 1 + 3) // 4 * 4
                (checksum,) = struct.unpack_from("<I", links[0], offset)
                debug_data = self.debug_zip.read(posixpath.join(posixpath.dirname(name), debug_name))
                self.assertEqual(zlib.crc32(debug_data), checksum)

    def test_the_debug_zip_holds_the_debug_information_itself(self):
        folder = self.zip.namelist()[0].split("/")[0]
        for name in WITH_DEBUG_INFORMATION:
            with self.subTest(name):
                debug = pefile.PE(data=self.debug_zip.read(f"{folder}/{name}.debug"),
                                  fast_load=True)
                self.assertIn(".debug_info", section_names(debug))
                self.assertIn(".debug_line", section_names(debug))

    def test_no_entry_records_who_packed_it_or_when(self):
        for archive in (self.zip, self.debug_zip):
            reproducible_zip.check_entries(self, archive, BUILD_TIME, programs=(".exe", ".dll"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
