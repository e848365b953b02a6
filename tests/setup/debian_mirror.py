"""Prints the Debian mirror that this machine's apt takes Debian 12 (bookworm) from, read from its
own sources (deb822 files under /etc/apt/sources.list.d and the one-line lists), once its
InRelease answers. Where there is no such entry, or the mirror does not answer, prints why instead
and exits 1, for the caller to skip on."""
import glob
import re
import sys
import urllib.request

SUITE = "bookworm"


def deb822_entries(text):
    """Each stanza of a .sources file as its fields, comments and continuation lines dropped."""
    for stanza in text.split("\n\n"):
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or line[:1].isspace() or ":" not in line:
                continue
            name, value = line.split(":", 1)
            fields[name.strip().lower()] = value.split()
        if fields.get("enabled", ["yes"]) != ["no"]:
            yield fields


def one_line_entries(text):
    """Each "deb URI SUITE COMPONENTS" line of a one-line list, its [options] dropped."""
    for line in text.splitlines():
        words = re.sub(r"\[[^]]*\]", " ", line.split("#", 1)[0]).split()
        if words[:1] == ["deb"]:
            yield {"types": ["deb"], "uris": words[1:2], "suites": words[2:3]}


def mirrors():
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        with open(path) as file:
            yield from deb822_entries(file.read())
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            with open(path) as file:
                yield from one_line_entries(file.read())
        except FileNotFoundError:
            pass


def main():
    for entry in mirrors():
        if "deb" in entry.get("types", []) and SUITE in entry.get("suites", []) and entry.get("uris"):
            mirror = entry["uris"][0].rstrip("/")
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
