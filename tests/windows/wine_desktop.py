"""The Windows program under Wine on a real X desktop: a Wine prefix that knows the desktop's
display, with one Wine server for everything started in it."""

import os
import subprocess
import sys
import time
from contextlib import contextmanager

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
# Those of the Linux tests.
from desktop import (CLIENT, desktop, find_colour_blob, kill_unless_ended, wait_for,  # noqa: E402
                     wait_for_face)
from desktop import wait_for_exit as _wait_for_exit  # noqa: E402
from desktop import wait_until_drawn as _wait_until_drawn  # noqa: E402

__all__ = ["CLIENT", "desktop", "find_colour_blob", "kill_unless_ended", "wait_for",
           "wait_for_face", "wine", "Wine", "Timing", "wait_for_exit", "wait_until_drawn"]


class Wine:
    def __init__(self, screen, prefix):
        self.prefix = prefix
        self.env = dict(screen.env, WINEPREFIX=prefix, WINEDEBUG="-all",
                        # No installers for .NET or HTML, and a crash ends the program.
                        WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d")

    def run(self, *command, check=True, timeout=120):
        return subprocess.run(["wine", *command], env=self.env, check=check, timeout=timeout,
                              stdin=subprocess.DEVNULL, capture_output=True)

    def start(self, program, *arguments, extra_env=None):
        return subprocess.Popen(["wine", program, *arguments],
                                env=dict(self.env, **(extra_env or {})), stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def drive_c(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def set_text(self, key, name, value):
        self.run("reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f")

    def delete_key(self, key):
        self.run("reg", "delete", key, "/f", check=False)

    def has_key(self, key):
        return self.run("reg", "query", key, check=False).returncode == 0


@contextmanager
def wine(screen, prefix):
    """A prefix made on first use, with its own persistent Wine server for the block."""
    first = not os.path.exists(os.path.join(prefix, "system.reg"))
    os.makedirs(prefix, exist_ok=True)
    session = Wine(screen, prefix)
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-k"], env=session.env, **quiet)
    subprocess.run(["wineserver", "-p"], env=session.env, check=True, **quiet)
    if first:
        subprocess.run(["wineboot", "-i"], env=session.env, check=True, timeout=300, **quiet)
    # The first program starts Wine's own services, which live on with the server: they must not
    # hold on to the output of a command that a test waits for.
    subprocess.run(["wine", "cmd", "/c", "exit"], env=session.env, check=True, timeout=120, **quiet)
    try:
        yield session
    finally:
        subprocess.run(["wineserver", "-k"], env=session.env, capture_output=True)
        # What the server had open must be let go of before the prefix is used again.
        subprocess.run(["wineserver", "-w"], env=session.env, capture_output=True, timeout=30)


def wait_until_drawn(screen, window, timeout=60.0):
    """As on Linux, but Wine is slower to draw a window: twice the time."""
    _wait_until_drawn(screen, window, timeout)


def wait_for_exit(process, timeout=20):
    """As on Linux, but Wine is slower to end a program: twice the time."""
    return _wait_for_exit(process, timeout)


class Timing:
    """Clicks and windows timed to the millisecond through the X server itself (python3-xlib):
    xdotool spends up to 150 ms on a click, which would hide a countdown that ends early."""

    def __init__(self, screen):
        from Xlib import display  # Debian's python3-xlib; only the timed tests need it
        self.display = display.Display(screen.display)
        self.root = self.display.screen().root
        self.client_list = self.display.intern_atom("_NET_CLIENT_LIST")
        self.name = self.display.intern_atom("_NET_WM_NAME")
        self.utf8 = self.display.intern_atom("UTF8_STRING")

    def click(self):
        """A left click where the pointer is; the moment just before the button goes down."""
        from Xlib import X
        from Xlib.ext import xtest
        before = time.monotonic()
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()
        return before

    def wait_for_title(self, title, timeout=10.0):
        """The moment a managed window with this title is first seen, and its id, as xdotool
        spells it."""
        from Xlib.error import BadWindow

        def seen():
            listed = self.root.get_full_property(self.client_list, 0)
            for window in listed.value if listed else []:
                try:
                    name = self.display.create_resource_object(
                        "window", window).get_full_property(self.name, self.utf8)
                except BadWindow:  # gone between the list and the look
                    continue
                if name and name.value.decode("utf-8", "replace") == title:
                    return time.monotonic(), str(window)
            return None
        return wait_for(seen, timeout, interval=0.001,
                        message=f"no window titled {title!r} within {timeout} s")
