"""The application manifest, read back from the shipped bafik.exe as Windows reads it (the
resource RT_MANIFEST 1): a Windows 10 and 11 program, aware of each monitor's DPI as Qt 6 makes
itself at start, drawing with the common controls of version 6, and asking for nothing that would
change how it sees the registry or the file system."""

import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

PROGRAM = sys.argv[1]
RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID = 24, 1
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
# Settings that change what the program's registry and file calls do: the execution level (its
# presence turns off the virtualization Windows gives programs without one), long paths, and the
# code page of the "A" functions that the registry reader calls.
CHANGING_SETTINGS = [ASM_V1 + "trustInfo", "{urn:schemas-microsoft-com:asm.v2}trustInfo",
                     ASM_V3 + "trustInfo", SETTINGS_2016 + "longPathAware",
                     "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}activeCodePage"]


def manifests(pe):
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == RT_MANIFEST:
            for resource in kind.directory.entries:
                for language in resource.directory.entries:
                    data = language.data.struct
                    yield resource.id, pe.get_data(data.OffsetToData, data.Size)


class TheManifest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        found = list(manifests(pefile.PE(PROGRAM)))
        cls.ids = [ident for ident, _ in found]
        cls.root = ElementTree.fromstring(found[0][1]) if found else None

    def test_there_is_one_manifest_where_windows_looks_for_a_program_s(self):
        self.assertEqual(self.ids, [CREATEPROCESS_MANIFEST_RESOURCE_ID])

    def test_it_declares_windows_10_and_11(self):
        supported = [os.get("Id") for os in self.root.iter(COMPATIBILITY + "supportedOS")]
        self.assertEqual(supported, [WINDOWS_10_AND_11])

    def test_it_is_aware_of_each_monitor_s_dpi_as_qt_6_sets_it(self):
        awareness = [setting.text.strip()
                     for setting in self.root.iter(SETTINGS_2016 + "dpiAwareness")]
        self.assertEqual(awareness, ["PerMonitorV2"])

    def test_it_draws_with_the_common_controls_of_version_6(self):
        dependencies = {(identity.get("name"), identity.get("version"),
                         identity.get("publicKeyToken"))
                        for identity in self.root.iter(ASM_V1 + "assemblyIdentity")}
        self.assertIn(("Microsoft.Windows.Common-Controls", "6.0.0.0", "6595b64144ccf1df"),
                      dependencies)

    def test_it_changes_nothing_in_how_the_registry_and_files_are_seen(self):
        present = [element.tag for element in self.root.iter() if element.tag in CHANGING_SETTINGS]
        self.assertEqual(present, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
