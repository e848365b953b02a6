"""A real X desktop for the program: Xvfb with a window manager, and the program driven in it as
a person would, through xdotool, or read as a screen reader would, through AT-SPI.

Run as a program, it gives a command such a desktop of its own (DISPLAY) for as long as the
command runs: `desktop.py COMMAND [ARGUMENT...]`; the benchmark starts its X server so."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import expected_design  # noqa: E402

# The game window's client area under its menu bar, in pixels at a scale of one.
CLIENT = expected_design.CLIENT


class Desktop:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)

    def run(self, *command):
        return subprocess.run(command, env=self.env, check=True, capture_output=True,
                              text=True).stdout

    def title(self, window):
        """The title as desktops show it: _NET_WM_NAME, UTF-8 whatever the locale."""
        found = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"], env=self.env,
                               capture_output=True, text=True).stdout
        _, _, quoted = found.partition(" = ")
        return quoted.strip().strip('"')

    def find_window(self, title, timeout=60.0):
        """The id of the visible window whose title is exactly this; a program started on a
        machine busy with other work took more than 30 s to show its window once."""
        def found():
            # WM_NAME is in the program's locale encoding, so it is matched loosely here and
            # then compared exactly on the UTF-8 title.
            listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                                    env=self.env, capture_output=True, text=True)
            return next((window for window in listed.stdout.split()
                         if self.title(window) == title), None)
        return wait_for(found, timeout, message=f"no window titled {title!r} within {timeout} s")

    def wait_until_gone(self, title, timeout=30.0):
        """Until no visible window has this title, failing with a message saying so."""
        wait_for(lambda: title not in self.visible_titles(), timeout,
                 message=f"the window titled {title!r} was still there after {timeout} s")

    def active_title(self):
        """The title of the window that has the keyboard, None when none has it."""
        found = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True,
                               text=True).stdout.strip()
        return self.title(found) if found else None

    def wait_until_active(self, title, timeout=30.0):
        """Until the window of this title has the keyboard: a key typed before would go to the
        window that had it."""
        wait_for(lambda: self.active_title() == title, timeout,
                 message=f"the window titled {title!r} did not get the keyboard within {timeout} s "
                         f"({self.active_title()!r} has it)")

    def client_size(self, window):
        info = self.run("xwininfo", "-id", window)
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(fields["Width"]), int(fields["Height"])

    def size_hints(self, window):
        return self.run("xprop", "-id", window, "WM_NORMAL_HINTS")

    def click(self, window, x, y):
        """A left click at a point of the window's client area."""
        self.run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")

    def request_close(self, window):
        """What the close box does: the window manager asks the window to close."""
        self.run("wmctrl", "-i", "-c", window)

    def visible_titles(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                               env=self.env, capture_output=True, text=True).stdout
        return [self.title(window) for window in found.split()]

    def keys(self, window, *keys):
        self.run("xdotool", "windowactivate", "--sync", window)
        self.keys_to_focus(*keys)

    def keys_to_focus(self, *keys):
        """Keys as the player types them: to whichever window has the keyboard."""
        for key in keys:
            self.run("xdotool", "key", "--clearmodifiers", key)
            time.sleep(0.1)

    def screenshot(self, window):
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            self.run("import", "-window", window, file.name)
            return Image.open(file.name).convert("RGB")


def launch_xvfb(said, size=(1024, 768)):
    """An Xvfb of this size on the first free display, with what it says in `said`, once it has
    told its number; None for the number where it ended first."""
    read, write = os.pipe()
    # The server goes with this process even when a signal ends it before its teardown (its
    # window manager goes with the server). An X server starts afresh when its last client has
    # left, and closes the connections that came meanwhile: a window manager that came right
    # after a look at the root window found no display.
    server = subprocess.Popen(["setpriv", "--pdeathsig", "TERM", "--",
                               "Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                              stdout=said, stderr=said)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    return server, number and ":" + number


def answers(display):
    return subprocess.run(["xprop", "-display", display, "-root", "_NET_SUPPORTED"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def server_said(server):
    """The X server's status and its last words, for a failure's message."""
    server.said.seek(0)
    return f"status {server.poll()}: {server.said.read()[-1000:]!r}"


def start_xvfb(size=(1024, 768)):
    """An X server of its own that answers, its words kept for whoever reports on it (`said`):
    Xvfb tells its number once it listens, before it takes connections."""
    said = tempfile.TemporaryFile(mode="w+")
    server, display = launch_xvfb(said, size)
    server.said = said
    if display and wait_for(lambda: answers(display), timeout=60, interval=0.05, running=server):
        return server, display
    server.kill()
    server.wait()
    failure = server_said(server)
    said.close()
    raise RuntimeError(f"Xvfb did not answer: {failure}")


@contextmanager
def desktop():
    """An X server of its own with openbox managing it, torn down afterwards."""
    for tool in ("Xvfb", "openbox", "xdotool", "wmctrl", "xwininfo", "xprop", "import"):
        if not shutil.which(tool):
            raise RuntimeError(f"{tool} is missing (scripts/install-packages test installs it)")
    server, display = start_xvfb()
    screen = Desktop(display)
    said = tempfile.TemporaryFile(mode="w+")
    manager = subprocess.Popen(["openbox"], env=screen.env, stdout=said, stderr=said)
    try:
        # The window manager owns the screen once it has set its check window.
        def managed():
            return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=screen.env,
                capture_output=True, text=True).stdout
        if not wait_for(managed, timeout=60, interval=0.05, running=manager):
            said.seek(0)
            ended = manager.poll()
            what = "did not take the screen within 60 s" if ended is None else \
                f"ended with status {ended} before it took the screen"
            raise RuntimeError(f"openbox {what}: {said.read()[-2000:]!r}; the X server {display} "
                               f"(answering now: {answers(display)}), {server_said(server)}")
        yield screen
    finally:
        manager.terminate()
        manager.wait(timeout=10)
        said.close()
        server.terminate()
        server.wait(timeout=10)
        server.said.close()


@contextmanager
def program(screen, executable, extra_env=None):
    """The game running on that desktop; killed afterwards if it is still running."""
    env = dict(screen.env, **(extra_env or {}))
    process = subprocess.Popen([executable], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    try:
        yield process
    finally:
        kill_unless_ended(process)


def kill_unless_ended(process, timeout=10):
    """Kills the process unless it has ended, and reaps it, closing whatever pipes it has."""
    if process.poll() is None:
        process.kill()
    process.communicate(timeout=timeout)


def wait_for(check, timeout=15.0, *, interval=0.1, running=None, message=None):
    """What check gives once it gives something, asked every interval seconds. When the time is
    up, or once the process `running` has ended (what it was to bring will not come), what check
    gave last, or with a message an AssertionError saying it."""
    deadline = time.monotonic() + timeout
    while True:
        found = check()
        ended = running is not None and running.poll() is not None
        if found or ended or time.monotonic() >= deadline:
            break
        time.sleep(interval)
    if not found and message:
        raise AssertionError(message)
    return found


def wait_for_exit(process, timeout=10):
    """Its exit status, or None while it still runs after the timeout."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def find_colour_blob(image, colours, box):
    """The centre of the pixels of any of these exact colours inside box, or None."""
    left, top, right, bottom = box
    pixels = image.load()
    xs, ys = [], []
    for y in range(top, bottom):
        for x in range(left, right):
            if pixels[x, y] in colours:
                xs.append(x)
                ys.append(y)
    if len(xs) < 20:
        return None
    return sum(xs) // len(xs), sum(ys) // len(ys)


def face_in(shot, menu_bar):
    """The centre of the face on a screenshot of the game window, or None."""
    # The face comes up only below the labels and above the bottom strip.
    return find_colour_blob(shot, {(255, 255, 0), (0, 255, 255)},
                            (0, menu_bar + 100, CLIENT[0], menu_bar + 240))


def wait_for_face(screen, window, menu_bar, timeout=15.0):
    """The centre of the face once it shows in the game window; it must be clicked within the
    countdown, so the window is looked at often."""
    return wait_for(lambda: face_in(screen.screenshot(window), menu_bar), timeout,
                    interval=0.05, message="no face came up")


def wait_until_drawn(screen, window, timeout=30.0):
    """Until the game window shows its labels' yellow frames: a window is mapped before it is
    drawn, and a program under Wine takes no key before."""
    def drawn():
        shot = screen.screenshot(window)
        return find_colour_blob(shot, {(255, 255, 0)}, (0, 0) + shot.size)
    wait_for(drawn, timeout, interval=0.2,
             message=f"the window was not drawn within {timeout} s")


_accessibility_bus = None


def accessibility_env():
    """What a program's environment needs for a screen reader to read it, with the accessibility
    bus of this process's D-Bus session started and its registry answering.

    The bus comes first: Qt does not start it but watches for it, and joins it only a while
    after it comes up; and libatspi ends the whole test with SIGTRAP when it finds none. A
    Qt 6.4 program given the bus's address in AT_SPI_BUS_ADDRESS never reached the registry,
    so the program is given none and asks the session, which names the bus this process reads."""
    global _accessibility_bus
    if _accessibility_bus is None:
        _accessibility_bus = _start_accessibility_bus()
    return {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "AT_SPI_BUS_ADDRESS": ""}


def _start_accessibility_bus():
    from gi.repository import Gio, GLib

    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise RuntimeError("no D-Bus session to start the accessibility bus in (ctest gives each "
                           "desktop test one; by hand: tests/e2e/own-session /usr/bin/python3 ...)")
    wait_ms = 30000
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    # Asking for the address starts the bus (at-spi-bus-launcher); the answer comes once it is up.
    address, = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                 None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                 wait_ms).unpack()
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None)
    # The registry, which lists the programs, starts on the first call for it.
    bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                  "org.freedesktop.DBus.Peer", "Ping", None, None, Gio.DBusCallFlags.NONE, wait_ms)
    bus.close_sync()
    # libatspi reads it once, when this process first reads a tree; without it, it would first
    # try the bus named on the root window of whatever desktop DISPLAY names.
    os.environ["AT_SPI_BUS_ADDRESS"] = address
    return address


def accessible_nodes(process, timeout=10.0):
    """Every node of this process's accessibility tree (AT-SPI), as a screen reader sees it; the
    program must have been started with accessibility_env().

    The program is picked by its process id, and a node that goes away while it is read (Qt
    replaces a menu's items, a notice closes) is left out rather than failing the walk."""
    if _accessibility_bus is None:
        raise RuntimeError("the program was not started with accessibility_env()")
    import pyatspi  # Debian's python3-pyatspi; only the tests that read the screen need it
    from gi.repository import GLib

    def read():
        nodes = []
        for app in pyatspi.Registry.getDesktop(0):
            try:
                ours = app is not None and app.get_process_id() == process.pid
            except GLib.GError:  # a program that has just ended
                ours = False
            if ours:
                _walk(app, 0, nodes)
        return nodes
    # The registry lists a program once the program has registered, a moment after it started.
    return wait_for(read, timeout)


def subtree(node):
    """This node and every node under it, passing over any that go away while they are read."""
    nodes = []
    _walk(node, 0, nodes)
    return nodes


def _walk(node, depth, nodes):
    from gi.repository import GLib

    if node is None or depth > 10:
        return
    try:
        count = node.childCount
        children = [node.getChildAtIndex(index) for index in range(count)]
    except GLib.GError:  # gone while it was read
        return
    if count < 0:  # libatspi's count for a node that has gone since it was listed
        return
    nodes.append(node)
    for child in children:
        _walk(child, depth + 1, nodes)


def with_role(role, nodes, name=None):
    """The nodes of this role (and of this name, where one is given), passing over any gone since
    the tree was read, as a notice that has just closed."""
    from gi.repository import GLib

    found = []
    for node in nodes:
        try:
            if node.getRoleName() == role and (name is None or node.name == name):
                found.append(node)
        except GLib.GError:
            continue
    return found


def names_of(role, nodes):
    """The names of the nodes of this role, passing over any gone since the tree was read."""
    from gi.repository import GLib

    names = []
    for node in nodes:
        try:
            if node.getRoleName() == role:
                names.append(node.name)
        except GLib.GError:
            continue
    return names


def accessible_labels(process):
    """The texts of every label of the program's windows."""
    return names_of("label", accessible_nodes(process))


def states(node):
    import pyatspi
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def resident_kib(process):
    with open(f"/proc/{process.pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no resident size")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} COMMAND [ARGUMENT...]")
    with desktop() as screen:
        status = subprocess.run(sys.argv[1:], env=screen.env).returncode
    sys.exit(status if status >= 0 else 128 - status)
