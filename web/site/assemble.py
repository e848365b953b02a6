"""Puts the site together: copies each file to its place in the site folder, takes away whatever
an earlier build left there that is no longer part of it, and writes the service worker from its
template with the list of every file and a cache name made from all their bytes.

Usage: assemble.py SITE TEMPLATE NAME SOURCE [NAME SOURCE ...]"""

import hashlib
import json
import os
import shutil
import sys

WORKER = "sw.js"
# Old caches are told apart from other sites' on the same origin by this.
CACHE_PREFIX = "bafik-"


def cache_name(site, names, template):
    """Any change to any file, or a file more or less, or to the worker's ways, is a new name and
    so a new cache."""
    digest = hashlib.sha256(template.encode())
    for name in names:
        with open(os.path.join(site, name), "rb") as file:
            data = file.read()
        digest.update(f"{name}\0{len(data)}\0".encode())
        digest.update(data)
    return CACHE_PREFIX + digest.hexdigest()[:16]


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


def main(site, template_path, *pairs):
    files = dict(zip(pairs[0::2], pairs[1::2]))
    if len(files) * 2 != len(pairs) or WORKER in files:
        sys.exit("the site's files are pairs of distinct names and sources, and sw.js is not one")
    names = sorted(files)
    os.makedirs(site, exist_ok=True)
    remove_strays(site, set(names) | {WORKER})
    for name in names:
        os.makedirs(os.path.dirname(os.path.join(site, name)), exist_ok=True)
        shutil.copyfile(files[name], os.path.join(site, name))
    with open(template_path, encoding="utf-8") as file:
        template = file.read()
    worker = fill(template, {"CACHE": cache_name(site, names, template),
                             "FILES": json.dumps(names, indent=4)})
    with open(os.path.join(site, WORKER), "w", encoding="utf-8", newline="\n") as file:
        file.write(worker)


if __name__ == "__main__":
    main(*sys.argv[1:])
