"""Puts the site together: copies each file to its place in the site folder, takes away whatever
an earlier build left there that is no longer part of it, and writes the service worker from its
template with the list of every file, those the game plays without, and a version made from all
their bytes.

Usage: assemble.py SITE TEMPLATE NAME SOURCE [NAME SOURCE ...] [--optional NAME ...]"""

import hashlib
import json
import os
import shutil
import sys

WORKER = "sw.js"
# The worker tells its own caches from other sites' on the same origin by this.
VERSION_PREFIX = "bafik-"
OPTIONAL = "--optional"


def version(site, names, optional, template):
    """Any change to any file, or a file more or less, or one the game plays without, or to the
    worker's ways, is a new version and so a new cache."""
    digest = hashlib.sha256(template.encode())
    digest.update("\0".join([OPTIONAL, *optional, ""]).encode())
    for name in names:
        with open(os.path.join(site, name), "rb") as file:
            data = file.read()
        digest.update(f"{name}\0{len(data)}\0".encode())
        digest.update(data)
    return VERSION_PREFIX + digest.hexdigest()[:16]


def fill(template, values):
    for key, value in values.items():
        placeholder = f"@{key}@"
        if template.count(placeholder) != 1:
            sys.exit(f"{placeholder} must stand once in the service worker's template")
        template = template.replace(placeholder, value)
    return template


def remove_strays(site, kept):
    for folder, subfolders, names in os.walk(site, topdown=False):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.relpath(path, site) not in kept:
                os.remove(path)
        if folder != site and not os.listdir(folder):
            os.rmdir(folder)


def main(site, template_path, *arguments):
    split = arguments.index(OPTIONAL) if OPTIONAL in arguments else len(arguments)
    pairs, optional = arguments[:split], sorted(arguments[split + 1:])
    files = dict(zip(pairs[0::2], pairs[1::2]))
    if len(files) * 2 != len(pairs) or WORKER in files:
        sys.exit("the site's files are pairs of distinct names and sources, and sw.js is not one")
    if not set(optional) <= set(files):
        sys.exit(f"{OPTIONAL} names files of the site")
    names = sorted(files)
    os.makedirs(site, exist_ok=True)
    remove_strays(site, set(names) | {WORKER})
    for name in names:
        os.makedirs(os.path.dirname(os.path.join(site, name)), exist_ok=True)
        shutil.copyfile(files[name], os.path.join(site, name))
    with open(template_path, encoding="utf-8") as file:
        template = file.read()
    worker = fill(template, {"VERSION": version(site, names, optional, template),
                             "FILES": json.dumps(names, indent=4),
                             "OPTIONAL": json.dumps(optional, indent=4)})
    with open(os.path.join(site, WORKER), "w", encoding="utf-8", newline="\n") as file:
        file.write(worker)


if __name__ == "__main__":
    main(*sys.argv[1:])
