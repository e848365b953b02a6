"""What a Windows player downloads and unpacks, read from a build's downloads: the size of each
download, the folder the zip unpacks to, and every file in it, largest first, with what it
takes in the zip."""

import os
import sys
import zipfile

BUILD = sys.argv[1]
MEGABYTE = 1_000_000


def downloads():
    with open(os.path.join(BUILD, "SHA256SUMS"), encoding="utf-8") as sums:
        return [line.split()[1] for line in sums if line.strip()]


def main():
    names = downloads()
    print("| download | MB |")
    print("|---|---|")
    for name in names:
        print(f"| `{name}` | {os.path.getsize(os.path.join(BUILD, name)) / MEGABYTE:.2f} |")
    game_zip = next(name for name in names if name.endswith(".zip") and "-debug" not in name)
    with zipfile.ZipFile(os.path.join(BUILD, game_zip)) as archive:
        entries = [entry for entry in archive.infolist() if not entry.is_dir()]
    unpacked = sum(entry.file_size for entry in entries)
    print(f"| the folder `{game_zip}` unpacks to | {unpacked / MEGABYTE:.2f} |")
    print(f"\nThe folder, file by file ({len(entries)} files), MB\n")
    print("| file | unpacked | in the zip |")
    print("|---|---|---|")
    largest = sorted(entries, key=lambda entry: entry.file_size, reverse=True)
    shown = [entry for entry in largest if entry.file_size >= 10_000]
    for entry in shown:
        name = entry.filename.split("/", 1)[1]
        print(f"| `{name}` | {entry.file_size / MEGABYTE:.3f} | "
              f"{entry.compress_size / MEGABYTE:.3f} |")
    rest = largest[len(shown):]
    print(f"| the other {len(rest)} files | {sum(e.file_size for e in rest) / MEGABYTE:.3f} | "
          f"{sum(e.compress_size for e in rest) / MEGABYTE:.3f} |")


if __name__ == "__main__":
    main()
