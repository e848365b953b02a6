"""From outside: the MSI installer under Wine, silently, in a prefix made fresh for it. It puts
the game under Program Files with a Start-menu shortcut to the program file and an entry among the
installed programs that says where the game is, how big and where to read about it, and offers
no Modify; built again, it is the same package, and installing it twice leaves one entry; the
installed game starts and ends; a newer version replaces it and it refuses to replace the newer;
and the uninstall leaves nothing behind. Its summary information reads right in the code page it
declares."""

import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import uuid
from datetime import datetime, timezone

import olefile

from wine_desktop import desktop, wait_for_exit, wait_until_drawn, wine

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design as expected  # noqa: E402

INSTALLER = os.environ["BAFIK_WINDOWS_MSI"]
# The build's command that makes the installer, less the file it makes.
MAKE_INSTALLER = sys.argv[1:]
PREFIX = os.environ["BAFIK_WINE_INSTALLER_PREFIX"]
VERSION = os.environ["BAFIK_RELEASE"]
DESCRIPTION = os.environ["BAFIK_DESCRIPTION"]
BUILD_TIME = datetime.fromtimestamp(int(os.environ["SOURCE_DATE_EPOCH"]), timezone.utc)
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
FOLDER = "C:\\Program Files\\Bafík\\"
# What the folder must hold for the game to start, and the licences that go with it.
INSTALLED = ["bafik.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll",
             "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "platforms/qwindows.dll",
             "imageformats/qjpeg.dll", "imageformats/qico.dll", "styles/qwindowsvistastyle.dll",
             "licenses/bafik-LICENSE.txt", "licenses/LGPL-2.1.txt", "licenses/sources.md",
             "licenses/fonts-wine-copyright.txt", "licenses/qt/LGPL-3.0-only.txt"]
# The summary information's properties and what they are to read.
SUMMARY = "\x05SummaryInformation"
CODEPAGE, SUBJECT, AUTHOR, COMMENTS, PACKAGE_CODE, CREATED, SAVED = 1, 3, 4, 6, 9, 12, 13
# A shell link's flags (MS-SHLLINK): it holds a LinkInfo with the target's path; an advertised
# shortcut holds a Darwin descriptor of the feature instead of pointing at a file.
HAS_LINK_INFO, IS_UNICODE, HAS_DARWIN_ID = 0x2, 0x80, 0x1000


def table(name):
    return subprocess.run(["msiinfo", "export", INSTALLER, name], check=True,
                          capture_output=True, text=True).stdout


def make_newer_installer(folder):
    """The same installer as the next patch version would be: its own product code, one more in
    the version's last field."""
    wxs_at = 5  # make-msi's arguments: wixl, wixl-heat, msibuild, the staged folder, the .wxs
    with open(MAKE_INSTALLER[wxs_at], encoding="utf-8") as file:
        wxs = file.read()
    major, minor, patch = VERSION.split(".")
    newer = f"{major}.{minor}.{int(patch) + 1}"
    wxs = re.sub(r'<Product Id="[^"]*"', f'<Product Id="{uuid.uuid4()}"', wxs)
    wxs = wxs.replace(f'Version="{VERSION}"', f'Version="{newer}"')
    newer_wxs = os.path.join(folder, "newer.wxs")
    with open(newer_wxs, "w", encoding="utf-8") as file:
        file.write(wxs)
    installer = os.path.join(folder, "newer.msi")
    command = MAKE_INSTALLER[:wxs_at] + [newer_wxs] + MAKE_INSTALLER[wxs_at + 1:] + [installer]
    subprocess.run(command, check=True, capture_output=True)
    return newer, installer


def link_target(data):
    """A .lnk file's target path from its LinkInfo, and whether it is advertised."""
    (flags,) = struct.unpack_from("<I", data, 20)
    at = 76
    if flags & 0x1:  # the item id list comes first
        (length,) = struct.unpack_from("<H", data, at)
        at += 2 + length
    if not flags & HAS_LINK_INFO:
        return None, bool(flags & HAS_DARWIN_ID)
    header_size, = struct.unpack_from("<I", data, at + 4)
    (local_path,) = struct.unpack_from("<I", data, at + 16)
    if header_size >= 0x24:
        (unicode_path,) = struct.unpack_from("<I", data, at + 28)
        start = at + unicode_path
        end = start
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[start:end].decode("utf-16-le"), bool(flags & HAS_DARWIN_ID)
    start = at + local_path
    return data[start:data.index(b"\0", start)].decode("cp1252"), bool(flags & HAS_DARWIN_ID)


class TheInstaller(unittest.TestCase):
    def entries(self, session, name):
        """The installed programs' entries of that display name, each as {value: its data}."""
        with tempfile.TemporaryDirectory() as folder:
            exported = os.path.join(folder, "uninstall.reg")
            session.run("reg", "export", UNINSTALL, "Z:" + exported.replace("/", "\\"), "/y")
            with open(exported, "rb") as file:
                text = file.read().decode("utf-16").replace("\r\n", "\n")
        entries = []
        for block in text.split("\n\n"):
            values = {key: value.replace("\\\\", "\\") for key, value
                      in re.findall(r'^"(\w+)"="(.*)"$', block, re.MULTILINE)}
            values.update((key, int(value, 16)) for key, value
                          in re.findall(r'^"(\w+)"=dword:([0-9a-f]{8})$', block, re.MULTILINE))
            if values.get("DisplayName") == name:
                entries.append(values)
        return entries

    def test_the_installer_is_per_machine_under_program_files(self):
        properties = table("Property")
        self.assertIn("ALLUSERS\t1", properties)
        self.assertIn("ProductVersion\t" + VERSION, properties)
        self.assertIn("Manufacturer\tKvak", properties)
        self.assertRegex(properties, r"UpgradeCode\t\{[0-9a-f-]{36}\}")
        self.assertIn("INSTALLDIR\tProgramFiles64Folder\tBafík", table("Directory"))

    def test_its_entry_among_the_installed_programs_offers_removal_and_no_modify(self):
        """The game is one feature with nothing to choose: Windows is told to offer no Modify
        (ARPNOMODIFY), and not to hide the entry or its Remove."""
        properties = dict(line.split("\t", 1) for line in table("Property").splitlines()[3:])
        self.assertEqual(properties.get("ARPNOMODIFY"), "1")
        for hiding in ("ARPNOREMOVE", "ARPSYSTEMCOMPONENT"):
            self.assertNotIn(hiding, properties)

    def test_it_declares_the_games_language(self):
        """Windows Installer talks to the player in the product's language and files the
        installed game under it: Slovak (1051), the language of all the game's texts."""
        properties = dict(line.split("\t", 1) for line in table("Property").splitlines()[3:])
        self.assertEqual(properties.get("ProductLanguage"), "1051")

    def test_the_upgrade_rules_are_in_its_tables(self):
        """An older version of the same upgrade code is found and removed; a newer one is found
        only to refuse the install; the same version is neither."""
        properties = dict(line.split("\t", 1) for line in table("Property").splitlines()[3:])
        upgrade_code = properties["UpgradeCode"].upper()
        rows = [line.split("\t") for line in table("Upgrade").splitlines()[3:]]
        version_max_inclusive, version_min_inclusive, only_detect, migrate_features = 0x200, 0x100, 2, 1
        older = [row for row in rows if row[2] == VERSION]
        newer = [row for row in rows if row[1] == VERSION]
        self.assertEqual(len(rows), 2, rows)
        self.assertEqual(len(older), 1, rows)
        self.assertEqual(len(newer), 1, rows)
        for row in rows:
            self.assertEqual(row[0].upper(), upgrade_code)
        self.assertEqual(older[0][1], "")
        self.assertEqual(int(older[0][4]) & (version_max_inclusive | only_detect), 0)
        self.assertTrue(int(older[0][4]) & migrate_features)
        self.assertEqual(newer[0][2], "")
        self.assertEqual(int(newer[0][4]) & (version_min_inclusive | only_detect), only_detect)
        found, refused = older[0][6], newer[0][6]
        self.assertIn(found, properties["SecureCustomProperties"].split(";"))
        self.assertIn(refused, properties["SecureCustomProperties"].split(";"))
        conditions = [line.split("\t")[0] for line in table("LaunchCondition").splitlines()[3:]]
        self.assertIn(f"NOT {refused}", conditions)
        sequence = {row[0]: int(row[2]) for row in
                    (line.split("\t") for line in table("InstallExecuteSequence").splitlines()[3:])}
        self.assertLess(sequence["FindRelatedProducts"], sequence["LaunchConditions"])
        self.assertGreater(sequence["RemoveExistingProducts"], sequence["InstallValidate"])

    def test_the_summary_information_reads_right_in_its_code_page(self):
        with olefile.OleFileIO(INSTALLER) as msi:
            summary = msi.getproperties(SUMMARY, convert_time=True)
        self.assertEqual(summary[CODEPAGE], 1250)
        texts = {ident: summary[ident].decode("cp1250") for ident in (SUBJECT, AUTHOR, COMMENTS)}
        self.assertEqual(texts[SUBJECT], DESCRIPTION)
        self.assertEqual(texts[AUTHOR], "Kvak")
        self.assertTrue(texts[COMMENTS].endswith(" Bafík."), texts[COMMENTS])
        for ident in (CREATED, SAVED):
            self.assertEqual(summary[ident].replace(tzinfo=timezone.utc), BUILD_TIME)
        package_code = summary[PACKAGE_CODE].decode("ascii")
        self.assertRegex(package_code, r"^\{[0-9A-F-]{36}\}$")
        self.assertNotIn(package_code.lower(), table("Property").lower())

    def test_built_again_it_is_the_same_package(self):
        with tempfile.TemporaryDirectory() as folder:
            time.sleep(1.1)  # a time of day that slipped in would show
            again = os.path.join(folder, "again.msi")
            subprocess.run(MAKE_INSTALLER + [again], check=True, capture_output=True)
            with open(INSTALLER, "rb") as first, open(again, "rb") as second:
                self.assertEqual(hashlib.sha256(second.read()).hexdigest(),
                                 hashlib.sha256(first.read()).hexdigest())

    def test_the_start_menu_shortcut_is_to_the_program_file(self):
        shortcuts = [line.split("\t") for line in table("Shortcut").splitlines()[3:]]
        self.assertEqual([(row[0], row[4]) for row in shortcuts],
                         [("StartMenuShortcut", "[#bafik.exe]")])

    def test_install_twice_start_and_uninstall(self):
        shutil.rmtree(PREFIX, ignore_errors=True)
        with desktop() as screen, wine(screen, PREFIX) as session, \
                tempfile.TemporaryDirectory() as elsewhere:
            folder = session.drive_c("Program Files", "Bafík")
            # A per-machine install puts it in everybody's Start menu; Wine 8's msiexec puts it
            # in the installing user's, whatever ALLUSERS says.
            shortcuts = [session.drive_c(*start, "Programs", "Bafík.lnk") for start in (
                ("ProgramData", "Microsoft", "Windows", "Start Menu"),
                ("users", os.environ.get("USER", "root"), "AppData", "Roaming", "Microsoft",
                 "Windows", "Start Menu"))]
            self.assertFalse(os.path.exists(folder))
            self.assertEqual(self.entries(session, "Bafík"), [])

            installer = "Z:" + INSTALLER.replace("/", "\\")
            self.assertEqual(session.run("msiexec", "/i", installer, "/qn", check=False,
                                         timeout=300).returncode, 0)
            for name in INSTALLED:
                self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
            made = [shortcut for shortcut in shortcuts if os.path.isfile(shortcut)]
            self.assertEqual(len(made), 1, "no Start-menu shortcut")
            with open(made[0], "rb") as file:
                self.assertEqual(link_target(file.read()), (FOLDER + "bafik.exe", False))
            entries = self.entries(session, "Bafík")
            self.assertEqual(len(entries), 1, "not one entry among the installed programs")
            size = sum(os.path.getsize(os.path.join(root, name))
                       for root, _, names in os.walk(folder) for name in names)
            # The size in KiB is the installer's ARPSIZE, which Wine lists as "Size"; Windows
            # Installer writes EstimatedSize from its own costing, which Wine 8 leaves at 0.
            # The entry offers no Modify, and is neither hidden nor kept from being removed.
            self.assertEqual(
                {key: entries[0].get(key) for key in (
                    "DisplayVersion", "Publisher", "InstallLocation", "URLInfoAbout", "HelpLink",
                    "Size", "NoModify", "NoRemove", "SystemComponent")},
                {"DisplayVersion": VERSION, "Publisher": "Kvak", "InstallLocation": FOLDER,
                 "URLInfoAbout": os.environ["BAFIK_ABOUT_URL"],
                 "HelpLink": os.environ["BAFIK_HELP_URL"], "Size": str((size + 1023) // 1024),
                 "NoModify": 1, "NoRemove": None, "SystemComponent": None})

            # The same version from another folder, as a rebuild would be downloaded.
            shutil.copy(INSTALLER, elsewhere)
            again = "Z:" + os.path.join(elsewhere, os.path.basename(INSTALLER)).replace("/", "\\")
            self.assertEqual(session.run("msiexec", "/i", again, "/qn", check=False,
                                         timeout=300).returncode, 0)
            self.assertEqual(len(self.entries(session, "Bafík")), 1,
                             "the same version installed twice is two entries")

            game = session.start(FOLDER + "bafik.exe")
            window = screen.find_window(expected.WINDOW_TITLE, timeout=60)
            wait_until_drawn(screen, window)
            screen.keys(window, "ctrl+k")
            screen.keys(screen.find_window(expected.QUIT_TITLE), "Return")
            self.assertEqual(wait_for_exit(game), 0)

            # A newer version replaces this one; this one then refuses to go over the newer.
            newer, newer_installer = make_newer_installer(elsewhere)
            newer_installer = "Z:" + newer_installer.replace("/", "\\")
            self.assertEqual(session.run("msiexec", "/i", newer_installer, "/qn", check=False,
                                         timeout=300).returncode, 0)
            self.assertEqual([entry["DisplayVersion"] for entry in self.entries(session, "Bafík")],
                             [newer])
            self.assertNotEqual(session.run("msiexec", "/i", installer, "/qn", check=False,
                                            timeout=300).returncode, 0)
            self.assertEqual([entry["DisplayVersion"] for entry in self.entries(session, "Bafík")],
                             [newer])

            self.assertEqual(session.run("msiexec", "/x", newer_installer, "/qn", check=False,
                                         timeout=300).returncode, 0)
            self.assertFalse(os.path.exists(folder), "the uninstall left the folder")
            self.assertFalse(os.path.exists(made[0]), "the uninstall left the shortcut")
            self.assertEqual(self.entries(session, "Bafík"), [])
        shutil.rmtree(PREFIX, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
