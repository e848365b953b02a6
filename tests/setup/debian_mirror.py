"""Prints the Debian mirror that this machine's apt takes Debian 12 (bookworm) from, as apt itself
reads its sources (any format, disabled entries left out), once its InRelease answers. Where there
is no such entry, or the mirror does not answer, prints why instead and exits 1, for the caller to
skip on."""
import subprocess
import sys
import urllib.request

SUITE = "bookworm"


def mirrors():
    """The archives of the machine's deb entries for the suite."""
    listed = subprocess.run(
        ["apt-get", "indextargets", "--format", "$(TARGET_OF) $(RELEASE) $(REPO_URI)"],
        capture_output=True, text=True, check=True).stdout
    for line in dict.fromkeys(listed.splitlines()):
        kind, suite, uri = (line.split() + ["", "", ""])[:3]
        if kind == "deb" and suite == SUITE:
            yield uri.rstrip("/")


def main():
    for mirror in mirrors():
        try:
            urllib.request.urlopen(f"{mirror}/dists/{SUITE}/InRelease", timeout=30).close()
        except OSError as error:
            print(f"the package archive {mirror} does not answer ({error})")
            return 1
        print(mirror)
        return 0
    print(f"no Debian {SUITE} entry among this machine's apt sources")
    return 1


if __name__ == "__main__":
    sys.exit(main())
