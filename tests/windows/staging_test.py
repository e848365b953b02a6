"""The Windows downloads are staged and packed again whenever something that goes into them
changes: every file the install rules read, and the install scripts that hold the rules, is an
input of the build step that stages the folder, in ninja's own graph of the build. Without one,
an incremental build packs what the folder held before (an old licence, a rule's former name, the
runtime DLL of an older compiler) and nothing else fails. This reads what the rules name; what an
install(CODE) rule might read on its own is beyond it.

Usage: staging_test.py NINJA BUILD_FOLDER DOWNLOAD (one of that step's outputs)"""

import os
import re
import subprocess
import sys
import unittest

NINJA, BUILD, DOWNLOAD = sys.argv[1:4]
# A quoted argument, a bare one, or the call's end.
TOKEN = re.compile(r'"((?:[^"\\]|\\.)*)"|([^\s()"]+)|(\))')


def install_calls(script):
    """Every file(INSTALL ...) call of an install script and of the scripts it includes, as
    (script, [(argument, quoted)])."""
    with open(script, encoding="utf-8") as file:
        text = file.read()
    for match in re.finditer(r'\bfile\(INSTALL\b|\binclude\("([^"]+)"\)', text):
        if match.group(1):
            yield from install_calls(match.group(1))
            continue
        arguments = []
        for token in TOKEN.finditer(text, match.end()):
            quoted, bare, end = token.groups()
            if end:
                break
            arguments.append((re.sub(r"\\(.)", r"\1", quoted), True) if quoted is not None
                             else (bare, False))
        yield script, arguments


def files_read(arguments):
    """The files one call reads: those after FILES, a folder's (less what it excludes) for a
    folder."""
    names = [name for name, _ in arguments]
    after = arguments[names.index("FILES") + 1:]
    sources = []
    for name, quoted in after:
        if not quoted:
            break
        sources.append(name)
    if names[names.index("TYPE") + 1] != "DIRECTORY":
        return sources
    excluded = [names[at + 1] for at, name in enumerate(names[:-2])
                if name == "REGEX" and names[at + 2] == "EXCLUDE"]
    return [os.path.join(root, name) for source in sources for root, _, files in os.walk(source)
            for name in files
            if not any(re.search(pattern, os.path.join(root, name)) for pattern in excluded)]


def step_inputs():
    """The inputs of the step that makes DOWNLOAD, as ninja sees them, that make it run again
    when they change (order-only ones do not)."""
    query = subprocess.run([NINJA, "-t", "query", os.path.relpath(DOWNLOAD, BUILD)], cwd=BUILD,
                           check=True, capture_output=True, text=True).stdout.splitlines()
    start = next(at for at, line in enumerate(query) if line.startswith("  input: "))
    inputs = set()
    for line in query[start + 1:]:
        if not line.startswith("    "):
            break
        path = line.strip()
        if path.startswith("||"):
            continue
        inputs.add(os.path.normpath(os.path.join(BUILD, path.removeprefix("| "))))
    return inputs


class TheStaging(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.calls = list(install_calls(os.path.join(BUILD, "cmake_install.cmake")))
        cls.inputs = step_inputs()

    def test_every_file_the_install_rules_read_is_an_input(self):
        read = {os.path.normpath(path) for _, arguments in self.calls
                for path in files_read(arguments)}
        self.assertIn(os.path.join(BUILD, "bin", "bafik.exe"), read)
        self.assertEqual(sorted(read - self.inputs), [])

    def test_every_install_script_with_a_rule_is_an_input(self):
        scripts = {os.path.normpath(script) for script, _ in self.calls}
        self.assertTrue(scripts)
        self.assertEqual(sorted(scripts - self.inputs), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
