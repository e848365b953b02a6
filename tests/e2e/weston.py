"""A Wayland desktop for the program: weston nested in an Xvfb of its own, the program a native
Wayland client on it, driven through weston's X window with xdotool as a person would, seen in
screenshots of that window, and read through AT-SPI.

weston's X window sits at the X screen's top-left corner, so a point of weston's output is the
same point of the X screen."""

import os
import re
import shutil
import subprocess
import tempfile
import time
from contextlib import contextmanager

from PIL import Image

from desktop import start_xvfb

OUTPUT = (1000, 700)


class WestonDesktop:
    def __init__(self, display, socket):
        self.display = display
        self.x_env = dict(os.environ, DISPLAY=display)
        self.x_env.pop("WAYLAND_DISPLAY", None)
        # The program sees only Wayland: with no X server to fall back on, it runs natively.
        self.env = dict(os.environ, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.x_env, check=True, capture_output=True)

    def click(self, x, y, repeat=1):
        self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.1)
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", "1")

    def keys(self, *keys):
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.15)

    def screenshot(self):
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            subprocess.run(["import", "-window", "root", file.name], env=self.x_env, check=True,
                           capture_output=True)
            return Image.open(file.name).convert("RGB").crop((0, 0) + OUTPUT)


@contextmanager
def weston_desktop():
    """weston on an X server of its own, torn down afterwards; it needs XDG_RUNTIME_DIR, which
    own-session gives each test."""
    for tool in ("Xvfb", "weston", "xdotool", "import"):
        if not shutil.which(tool):
            raise RuntimeError(f"{tool} is missing (scripts/install-packages test installs it)")
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if not runtime:
        raise RuntimeError("no XDG_RUNTIME_DIR for weston's socket (tests/e2e/own-session gives one)")
    server, display = start_xvfb()
    socket = f"bafik-test-{os.getpid()}"
    log = tempfile.TemporaryFile()
    compositor = subprocess.Popen(
        ["setpriv", "--pdeathsig", "TERM", "--", "weston", "--backend=x11-backend.so",
         "--use-pixman", "--no-config", "--idle-time=0", f"--socket={socket}",
         f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}"],
        env=dict(os.environ, DISPLAY=display), stdout=log, stderr=log)
    screen = WestonDesktop(display, socket)
    try:
        deadline = time.monotonic() + 20
        while not os.path.exists(os.path.join(runtime, socket)) or not _shows_its_panel(screen):
            if time.monotonic() > deadline or compositor.poll() is not None:
                log.seek(0)
                raise RuntimeError("weston did not come up: " + log.read().decode(errors="replace")[-2000:])
            time.sleep(0.1)
        # weston takes the pointer's first entry into its window as where it is; until the
        # pointer has left and come back, clicks land elsewhere.
        screen.xdotool("mousemove", str(OUTPUT[0] + 10), str(OUTPUT[1] + 10))
        time.sleep(0.2)
        screen.xdotool("mousemove", str(OUTPUT[0] // 2), str(OUTPUT[1] // 2))
        time.sleep(0.2)
        yield screen
    finally:
        compositor.terminate()
        compositor.wait(timeout=10)
        server.terminate()
        server.wait(timeout=10)
        log.close()


def _shows_its_panel(screen):
    """weston's desktop shell has drawn its panel along the top of the output."""
    try:
        shot = screen.screenshot()
    except subprocess.CalledProcessError:
        return False
    return shot.getpixel((OUTPUT[0] // 2, 5)) != (0, 0, 0)


@contextmanager
def wayland_program(screen, executable, extra_env=None):
    """The program on that desktop with WAYLAND_DEBUG on, so that every request it makes of the
    compositor is in its log; killed afterwards if it is still running."""
    log = tempfile.NamedTemporaryFile(mode="w+", suffix=".log")
    env = dict(screen.env, WAYLAND_DEBUG="1", **(extra_env or {}))
    process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=log)
    process.log = log
    try:
        yield process
    finally:
        if process.poll() is None:
            process.kill()
        process.wait(timeout=10)
        log.close()


def requests(process, name):
    """The arguments of every request of this name that the program has made, in order."""
    with open(process.log.name, errors="replace") as log:
        return re.findall(r" -> \w+@\d+\." + re.escape(name) + r"\((.*)\)$", log.read(), re.M)


def protocol_errors(process):
    with open(process.log.name, errors="replace") as log:
        return [line for line in log if "error" in line.lower() and "@" in line]
