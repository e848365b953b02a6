"""What every zip download must show of how it was packed (by windows/make-zip): nothing of who
packed it or when. Each entry has the build's one time and the mode make-zip gives it, is a file
(no folder entries), and has no extra field: zip's own ("UT", "ux") record the packer's user and
group and the files' access times."""

import struct
import time
import zipfile

UNIX = 3
PROGRAM_MODE, FILE_MODE = 0o100755, 0o100644
LOCAL_HEADER = b"PK\3\4"


def zip_time(build_time):
    """A zip's times count in two-second steps and in the packer's time zone: make-zip packs in
    UTC, and zip rounds an odd second up."""
    return time.gmtime(build_time + build_time % 2)[:6]


def check_entries(test, archive: zipfile.ZipFile, build_time, programs=()):
    """Fails test (a unittest.TestCase) for each entry of archive that records more than the build
    put there; names ending in one of programs have the programs' mode."""
    with open(archive.filename, "rb") as file:
        data = file.read()
    test.assertNotEqual(archive.infolist(), [])
    for entry in archive.infolist():
        with test.subTest(entry.filename):
            at = entry.header_offset
            test.assertEqual(data[at:at + 4], LOCAL_HEADER)
            (local_extra,) = struct.unpack_from("<H", data, at + 28)
            test.assertEqual((entry.extra, local_extra), (b"", 0))
            test.assertEqual(entry.date_time, zip_time(build_time))
            test.assertFalse(entry.is_dir())
            mode = PROGRAM_MODE if programs and entry.filename.endswith(programs) else FILE_MODE
            test.assertEqual((entry.create_system, oct(entry.external_attr)),
                             (UNIX, oct(mode << 16)))
