"""The Debian package as cpack makes it from this build, read back with dpkg-deb: the control
fields that apt and a player's package manager act on, the checksum list beside it, and every
time, owner, mode, size and compressed header in it the package's own, not the packer's, and
its manual pages filed where man looks for them: cpack runs here without
SOURCE_DATE_EPOCH in its environment, as a plain scripts/package does, some time after the
build, and under a umask that lets nobody else read (077)."""

import gzip
import hashlib
import io
import os
import subprocess
import sys
import tarfile
import tempfile
import unittest

CPACK, CONFIG = sys.argv[1:3]
VERSION = os.environ["BAFIK_RELEASE"]
BUILD_TIME = int(os.environ["BAFIK_SOURCE_DATE_EPOCH"])
ARCHITECTURE = subprocess.run(["dpkg", "--print-architecture"], check=True,
                              capture_output=True, text=True).stdout.strip()
# The fields and what they say; Depends is dpkg-shlibdeps's, read below.
FIELDS = {
    "Package": "bafik",
    "Version": VERSION,
    "Architecture": ARCHITECTURE,
    "Maintainer": "Ján Vzorový <vzorovy@example.org>",
    "Section": "games",
    "Priority": "optional",
    "Homepage": "https://example.org/",
    # Without it a Wayland session runs the game through XWayland; apt installs it by default.
    "Recommends": "qt6-wayland",
}
# Every field there is: another relation (Suggests, Conflicts...) is a change to decide on.
ALL_FIELDS = set(FIELDS) | {"Depends", "Description", "Installed-Size"}
# The libraries the game loads, each a package it must depend on.
DEPENDED_ON = ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"]


def ar_members(data):
    """A .deb's ar members as (name, time, uid, gid, mode, content), in their order."""
    assert data.startswith(b"!<arch>\n"), "not an ar archive"
    at, members = 8, []
    while at < len(data):
        header = data[at:at + 60]
        name = header[0:16].decode().rstrip().rstrip("/")
        size = int(header[48:58])
        members.append((name, int(header[16:28]), int(header[28:34]), int(header[34:40]),
                        int(header[40:48], 8), data[at + 60:at + 60 + size]))
        at += 60 + size + size % 2
    return members


def dpkg_deb(*arguments):
    return subprocess.run(["dpkg-deb", *arguments], check=True, capture_output=True).stdout


class ThePackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        environment = {key: value for key, value in os.environ.items()
                       if key != "SOURCE_DATE_EPOCH"}
        subprocess.run([CPACK, "-G", "DEB", "--config", CONFIG, "-B", cls.folder.name],
                       check=True, capture_output=True, env=environment,
                       preexec_fn=lambda: os.umask(0o077))
        packages = [name for name in os.listdir(cls.folder.name) if name.endswith(".deb")]
        assert len(packages) == 1, packages
        cls.name = packages[0]
        cls.package = os.path.join(cls.folder.name, cls.name)
        fields = dpkg_deb("--field", cls.package).decode("utf-8")
        cls.fields = {}
        for line in fields.splitlines():
            if line and not line.startswith(" "):
                key, _, value = line.partition(":")
                cls.fields[key] = value.strip()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_its_control_fields_say_what_apt_acts_on(self):
        self.assertEqual(set(self.fields), ALL_FIELDS)
        for field, value in FIELDS.items():
            with self.subTest(field):
                self.assertEqual(self.fields.get(field), value)
        self.assertEqual(self.name, f"bafik_{VERSION}_{ARCHITECTURE}.deb")

    def test_it_depends_on_every_library_the_game_loads(self):
        packages = {relation.split()[0] for alternatives in self.fields["Depends"].split(",")
                    for relation in alternatives.split("|")}
        for package in DEPENDED_ON:
            with self.subTest(package):
                self.assertIn(package, packages)

    def test_its_checksum_list_names_it_alone(self):
        with open(self.package, "rb") as file:
            checksum = hashlib.sha256(file.read()).hexdigest()
        with open(os.path.join(self.folder.name, "SHA256SUMS"), encoding="utf-8") as file:
            self.assertEqual(file.read(), f"{checksum}  {self.name}\n")

    def test_every_member_has_the_build_time_and_root_for_owner(self):
        with open(self.package, "rb") as file:
            members = ar_members(file.read())
        self.assertEqual([member[0].split(".")[0] for member in members],
                         ["debian-binary", "control", "data"])
        for name, time, uid, gid, _, _ in members:
            with self.subTest(name):
                self.assertEqual((time, uid, gid), (BUILD_TIME, 0, 0))
        for part in ("--ctrl-tarfile", "--fsys-tarfile"):
            with tarfile.open(fileobj=io.BytesIO(dpkg_deb(part, self.package))) as archive:
                entries = archive.getmembers()
            self.assertTrue(entries, part)
            for entry in entries:
                with self.subTest(entry.name):
                    self.assertEqual((entry.mtime, entry.uid, entry.gid, entry.uname,
                                      entry.gname), (BUILD_TIME, 0, 0, "root", "root"))

    def test_its_modes_are_debians_whatever_the_packers_umask(self):
        with open(self.package, "rb") as file:
            for name, _, _, _, mode, _ in ar_members(file.read()):
                with self.subTest(name):
                    self.assertEqual(mode, 0o100644)
        with tarfile.open(fileobj=io.BytesIO(dpkg_deb("--fsys-tarfile", self.package))) as archive:
            entries = archive.getmembers()
        for entry in entries:
            with self.subTest(entry.name):
                program = entry.isfile() and entry.name.startswith("./usr/games/")
                self.assertEqual(entry.mode, 0o755 if entry.isdir() or program else 0o644)

    def data_files(self):
        """Every regular file of the package's tree, as {path: content}."""
        with tarfile.open(fileobj=io.BytesIO(dpkg_deb("--fsys-tarfile", self.package))) as archive:
            return {entry.name: archive.extractfile(entry).read()
                    for entry in archive.getmembers() if entry.isfile()}

    def test_its_compressed_files_record_no_name_or_time_of_their_own(self):
        """gzip writes the name and the time of the file it compressed into its header unless
        told not to, and a checkout's times differ from one clone to the next."""
        compressed = {name: data for name, data in self.data_files().items()
                      if name.endswith(".gz")}
        self.assertTrue(compressed)
        for name, data in compressed.items():
            with self.subTest(name):
                self.assertEqual(data[:2], b"\x1f\x8b")
                file_name_flag = 0x08
                self.assertEqual(data[3] & file_name_flag, 0, "the original's name is recorded")
                self.assertEqual(data[4:8], b"\0\0\0\0", "the original's time is recorded")

    def test_each_manual_page_declares_the_section_it_is_installed_in(self):
        """man finds a page by its folder's section, and shows and indexes it by the one its
        title line declares."""
        pages = {name: data for name, data in self.data_files().items()
                 if name.startswith("./usr/share/man/man")}
        self.assertTrue(pages)
        for name, data in pages.items():
            with self.subTest(name):
                folder_section = name.split("/")[4][len("man"):]
                text = gzip.decompress(data).decode("utf-8")
                title = [line for line in text.splitlines() if line.startswith(".TH ")]
                self.assertEqual(len(title), 1, "one title line")
                self.assertEqual(title[0].split()[2], folder_section)

    def test_its_installed_size_is_what_dpkg_gencontrol_reckons_from_its_files(self):
        # dpkg-gencontrol counts the files of a package's tree as Debian's own packages are
        # counted; it needs a source package's control file and changelog to run at all.
        with tempfile.TemporaryDirectory() as work:
            tree = os.path.join(work, "tree")
            dpkg_deb("--extract", self.package, tree)
            control = os.path.join(work, "control")
            with open(control, "w", encoding="utf-8") as file:
                file.write("Source: bafik\nMaintainer: M <m@example.org>\n\n"
                           "Package: bafik\nArchitecture: any\nDescription: d\n d\n")
            changelog = os.path.join(work, "changelog")
            with open(changelog, "w", encoding="utf-8") as file:
                file.write(f"bafik ({VERSION}) unstable; urgency=medium\n\n  * c\n\n"
                           " -- M <m@example.org>  Thu, 01 Jan 2026 00:00:00 +0000\n")
            reckoned = subprocess.run(
                ["dpkg-gencontrol", "-O", f"-c{control}", f"-l{changelog}", f"-P{tree}"],
                check=True, capture_output=True, text=True, cwd=work).stdout
        field = [line for line in reckoned.splitlines() if line.startswith("Installed-Size:")]
        self.assertEqual(len(field), 1, reckoned)
        self.assertEqual(self.fields["Installed-Size"], field[0].partition(":")[2].strip())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
