"""From outside: the MSI installer under Wine, silently, in a prefix made fresh for it. It puts
the game under Program Files with a Start-menu shortcut and an entry among the installed
programs, the installed game starts and ends, and the uninstall leaves nothing behind."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from wine_desktop import desktop, wait_for_exit, wait_until_drawn, wine

INSTALLER = os.environ["BAFIK_WINDOWS_MSI"]
PREFIX = os.environ["BAFIK_WINE_INSTALLER_PREFIX"]
VERSION = os.environ["BAFIK_RELEASE"]
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
# What the folder must hold for the game to start, and the licences that go with it.
INSTALLED = ["bafik.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll",
             "libgcc_s_seh-1.dll", "libwinpthread-1.dll", "platforms/qwindows.dll",
             "imageformats/qjpeg.dll", "imageformats/qico.dll", "styles/qwindowsvistastyle.dll",
             "licenses/bafik-LICENSE.txt", "licenses/LGPL-2.1.txt",
             "licenses/qt/LGPL-3.0-only.txt"]


class TheInstaller(unittest.TestCase):
    def entries(self, session):
        """The installed programs' entries, as {display name: its values}."""
        with tempfile.TemporaryDirectory() as folder:
            exported = os.path.join(folder, "uninstall.reg")
            session.run("reg", "export", UNINSTALL, "Z:" + exported.replace("/", "\\"), "/y")
            with open(exported, "rb") as file:
                text = file.read().decode("utf-16").replace("\r\n", "\n")
        entries = {}
        for block in text.split("\n\n"):
            values = dict(re.findall(r'^"(\w+)"="(.*)"$', block, re.MULTILINE))
            if "DisplayName" in values:
                entries[values["DisplayName"]] = values
        return entries

    def test_the_installer_is_per_machine_under_program_files(self):
        properties = subprocess.run(["msiinfo", "export", INSTALLER, "Property"], check=True,
                                    capture_output=True, text=True).stdout
        self.assertIn("ALLUSERS\t1", properties)
        self.assertIn("ProductVersion\t" + VERSION, properties)
        self.assertIn("Manufacturer\tKvak", properties)
        self.assertRegex(properties, r"UpgradeCode\t\{[0-9a-f-]{36}\}")
        directories = subprocess.run(["msiinfo", "export", INSTALLER, "Directory"], check=True,
                                     capture_output=True, text=True).stdout
        self.assertIn("INSTALLDIR\tProgramFiles64Folder\tBafík", directories)

    def test_install_start_and_uninstall(self):
        shutil.rmtree(PREFIX, ignore_errors=True)
        with desktop() as screen, wine(screen, PREFIX) as session:
            folder = session.drive_c("Program Files", "Bafík")
            # A per-machine install puts it in everybody's Start menu; Wine 8's msiexec puts it
            # in the installing user's, whatever ALLUSERS says.
            shortcuts = [session.drive_c(*start, "Programs", "Bafík.lnk") for start in (
                ("ProgramData", "Microsoft", "Windows", "Start Menu"),
                ("users", os.environ.get("USER", "root"), "AppData", "Roaming", "Microsoft",
                 "Windows", "Start Menu"))]
            self.assertFalse(os.path.exists(folder))
            self.assertNotIn("Bafík", self.entries(session))

            installer = "Z:" + INSTALLER.replace("/", "\\")
            self.assertEqual(session.run("msiexec", "/i", installer, "/qn", check=False,
                                         timeout=300).returncode, 0)
            for name in INSTALLED:
                self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
            made = [shortcut for shortcut in shortcuts if os.path.isfile(shortcut)]
            self.assertEqual(len(made), 1, "no Start-menu shortcut")
            with open(made[0], "rb") as file:
                self.assertIn(b"bafik.exe", file.read().replace(b"\0", b""))
            entry = self.entries(session).get("Bafík")
            self.assertIsNotNone(entry, "no entry among the installed programs")
            self.assertEqual(entry.get("DisplayVersion"), VERSION)
            self.assertEqual(entry.get("Publisher"), "Kvak")

            game = session.start(r"C:\Program Files\Bafík\bafik.exe")
            window = screen.find_window("Bafík", timeout=60)
            wait_until_drawn(screen, window)
            screen.keys(window, "ctrl+k")
            screen.keys(screen.find_window("Koniec?"), "Return")
            self.assertEqual(wait_for_exit(game), 0)

            self.assertEqual(session.run("msiexec", "/x", installer, "/qn", check=False,
                                         timeout=300).returncode, 0)
            self.assertFalse(os.path.exists(folder), "the uninstall left the folder")
            self.assertFalse(os.path.exists(made[0]), "the uninstall left the shortcut")
            self.assertNotIn("Bafík", self.entries(session))
        shutil.rmtree(PREFIX, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
