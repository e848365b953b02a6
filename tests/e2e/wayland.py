"""Wayland desktops for the program: weston, mutter, KWin or sway nested in an Xvfb of its own,
the program a native Wayland client on it, driven through the compositor's X window with xdotool
as a person would, seen in screenshots of that window, read through AT-SPI, and asked to
maximise or go full screen by the compositor itself, each in its own way.

Every compositor's X window sits at the X screen's top-left corner, so a point of its output is
the same point of the X screen."""

import json
import os
import pwd
import re
import shutil
import subprocess
import tempfile
import time
from contextlib import ExitStack, closing, contextmanager

from PIL import Image
import Xlib.error
from Xlib import X
from Xlib.display import Display

from desktop import kill_unless_ended, start_xvfb, wait_for
from output_scale import configure_outputs

OUTPUT = (1000, 700)
# Qt's own title bar, where the desktop draws none.
QT_TITLE_BAR = 30


class WaylandDesktop:
    """What every compositor shares: its X server, the program's environment, the pointer and
    the keyboard, screenshots. A subclass says how its compositor starts and what it offers."""

    name = None
    tools = ()
    # Whether the desktop draws the title bars itself (xdg-decoration), or leaves them to Qt.
    server_side_decorations = False
    # How far a dialog may come back above its place after the desktop's own full screen.
    dialog_drop_after_fullscreen = 0
    # How far above its first place the desktop may centre a dialog again when it answers the
    # first request made of it.
    dialog_recentred = 0
    # Whether the desktop's own policy puts a dialog in the middle of the window it belongs to.
    centres_dialogs = True

    # The scales of its outputs, which stand side by side from the left, each `mode` large in
    # device pixels; a desktop that can have more than one says how in start().
    scales = (1,)
    mode = OUTPUT

    def __init__(self, stack, display, runtime):
        self.stack = stack
        self.display = display
        self.runtime = runtime
        self.x_env = dict(os.environ, DISPLAY=display)
        self.x_env.pop("WAYLAND_DISPLAY", None)
        self.log = stack.enter_context(tempfile.TemporaryFile())
        self.compositor = None
        self._x = None

    @property
    def env(self):
        """The program sees only Wayland: with no X server to fall back on, it runs natively."""
        env = dict(os.environ, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        return env

    def start(self):
        raise NotImplementedError

    def ready(self):
        return os.path.exists(self.socket_path)

    @property
    def socket_path(self):
        return os.path.join(self.runtime, self.socket)

    def launch(self, command, env, **options):
        # The compositor goes with this process even when a signal ends it before its teardown.
        self.compositor = subprocess.Popen(
            ["setpriv", "--pdeathsig", "TERM", *options.pop("privileges", ()), "--", *command],
            env=env, stdout=self.log, stderr=self.log, **options)

    def outputs_side_by_side(self):
        """Whether the compositor has made an X window for each output, which it makes in the
        outputs' order at the X screen's corner: they are put side by side, as it lays the
        outputs out."""
        with closing(Display(self.display)) as x:
            windows = sorted(x.screen().root.query_tree().children, key=lambda window: window.id)
            if len(windows) != len(self.scales):
                return False
            for number, window in enumerate(windows):
                window.configure(x=number * self.mode[0], y=0)
            x.sync()
        return True

    def log_tail(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-2000:]

    def wait_until_up(self):
        # Generous, for a machine busy with other work.
        if not wait_for(self.ready, timeout=90, running=self.compositor):
            raise RuntimeError(f"{self.name} did not come up: {self.log_tail()}")
        # A compositor takes the pointer's first entry into its window as where it is; until
        # the pointer has left and come back, clicks land elsewhere.
        self.xdotool("mousemove", str(self.size()[0] + 10), str(self.size()[1] + 10))
        time.sleep(0.2)
        self.xdotool("mousemove", str(OUTPUT[0] // 2), str(OUTPUT[1] // 2))
        time.sleep(0.2)

    def stop(self):
        if self.compositor and self.compositor.poll() is None:
            self.compositor.terminate()
            try:
                self.compositor.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.compositor.kill()
                self.compositor.wait(timeout=10)

    def park_pointer(self):
        """Puts the pointer where it is not in a picture of the program's windows, nor over
        one (a title bar's button shows its tooltip): at the far corner of the outputs, where
        desktops put no window of that size. The compositor draws the pointer, and leaves it
        drawn where it left the compositor's window."""
        width, height = self.size()
        self.xdotool("mousemove", str(width - 5), str(height - 5))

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

    @classmethod
    def size(cls):
        """All its outputs side by side, in device pixels."""
        return cls.mode[0] * len(cls.scales), cls.mode[1]

    def screenshot(self):
        """The compositor's outputs as the X server holds them, read in one request (a face must
        be found and clicked within the game's countdown)."""
        if self._x is None:
            self._x = self.stack.enter_context(closing(Display(self.display)))
        image = self._x.screen().root.get_image(0, 0, *self.size(), X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", self.size(), image.data, "raw", "BGRX")

    # What the desktop itself does to the window that has the keyboard. None: it offers no such
    # command (for a window of fixed size, or at all).
    maximise = None
    fullscreen = None
    # Whether it can change its output's scale while the program runs.
    set_scale = None


class Weston(WaylandDesktop):
    name = "weston"
    tools = ("weston",)
    # It places every window where it finds room, a dialog with a parent too.
    centres_dialogs = False

    socket = property(lambda self: f"bafik-test-{os.getpid()}")

    def start(self):
        self.launch(["weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
                     "--idle-time=0", f"--socket={self.socket}", f"--width={OUTPUT[0]}",
                     f"--height={OUTPUT[1]}"], dict(self.x_env))

    def ready(self):
        """weston's desktop shell has drawn its panel along the top of the output."""
        if not super().ready():
            return False
        try:
            return self.screenshot().getpixel((OUTPUT[0] // 2, 5)) != (0, 0, 0)
        except Xlib.error.XError:  # its window is not there yet
            return False

    # Its key for maximising (Super+Shift+M) imposes the state on a window of fixed size, and Qt
    # 6.4 answers it in a way weston ends the program for (see the README): not offered here.
    def fullscreen(self):
        self.keys("super+shift+f")


class Mutter(WaylandDesktop):
    name = "mutter"
    tools = ("mutter",)
    # Further GSettings of this run's own, in the key file's words.
    settings = ""

    socket = property(lambda self: f"bafik-mutter-{os.getpid()}")

    def start(self):
        # Its key bindings come from GSettings: a key file of this run's own, which binds full
        # screen (unbound by default) and leaves the user's settings alone.
        config = self.stack.enter_context(tempfile.TemporaryDirectory(prefix="bafik-mutter-"))
        os.makedirs(os.path.join(config, "glib-2.0", "settings"))
        with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as keyfile:
            keyfile.write("[org/gnome/desktop/wm/keybindings]\n"
                          "toggle-fullscreen=['<Super>f']\n"
                          "maximize=['<Super>Up']\n" + self.settings)
        env = dict(self.x_env, GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=config,
                   MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{self.mode[0]}x{self.mode[1]}",
                   MUTTER_DEBUG_NUM_DUMMY_MONITORS=str(len(self.scales)),
                   MUTTER_DEBUG_DUMMY_MONITOR_SCALES=",".join(map(str, self.scales)))
        self.launch(["mutter", "--nested", "--wayland", "--no-x11",
                     f"--wayland-display={self.socket}"], env)

    def maximise(self):
        self.keys("super+Up")

    def fullscreen(self):
        self.keys("super+f")

    def to_next_output(self):
        """Moves the window that has the keyboard to the next monitor, as its key does."""
        self.keys("super+shift+Right")


class Kwin(WaylandDesktop):
    name = "kwin"
    tools = ("kwin_wayland", "gdbus")
    server_side_decorations = True

    # KWin 5.27 gives a dialog back from its full screen with the size of its own title bar taken
    # off its height (configure 257 x 35 for a notice of 257 x 72), and the window, which keeps
    # its fixed size, then stands that much higher; the game window comes back in its place.
    dialog_drop_after_fullscreen = 37
    # On a busy machine KWin centres a dialog before its title bar is on, and when the first
    # request made of it is answered, centres it again with the bar: half the bar higher (seen
    # in three runs in three at a load of 40 to 80, never on a quiet machine).
    dialog_recentred = 16

    socket = property(lambda self: f"bafik-kwin-{os.getpid()}")

    def start(self):
        # Debian's kwin_wayland carries a file capability (cap_sys_resource) that a container
        # may not grant, and then cannot be started at all; a copy carries none.
        folder = self.stack.enter_context(tempfile.TemporaryDirectory(prefix="bafik-kwin-"))
        program = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), program)
        # Its settings go to a folder of this run; QPainter spares a software OpenGL.
        env = dict(self.x_env, XDG_CONFIG_HOME=os.path.join(folder, "config"), KWIN_COMPOSE="Q")
        env.pop("QT_QPA_PLATFORM", None)
        self.launch([program, "--x11-display", self.display, "--width", str(self.mode[0]),
                     "--height", str(self.mode[1]), "--output-count", str(len(self.scales)),
                     "--socket", self.socket, "--no-lockscreen"], env)

    def ready(self):
        """Its shortcuts answer on the session bus once it has set them up; then its outputs
        are put side by side and given their scales, which it takes only from a client.

        Its nested outputs take the pointer at (the point on the X screen - the output's window's
        place there + the output's place) / its scale, which is where the pointer is only on an
        output of scale 1 or one at the corner of KWin's layout: there the sharper output
        stands first, at the corner, while their windows stand in their own order on the X
        screen, and the screenshots see them in that order."""
        if not (super().ready() and self._shortcut_names() is not None
                and self.outputs_side_by_side()):
            return False
        if self.scales != (1,):
            outputs, left = {}, 0
            for number, scale in sorted(enumerate(self.scales), key=lambda output: -output[1]):
                outputs[number * self.mode[0]] = scale, (left, 0)
                left += round(self.mode[0] / scale)
            configure_outputs(self.socket_path, outputs)
        return True

    def _shortcut_names(self):
        found = subprocess.run(["gdbus", "call", "--session", "--dest", "org.kde.kglobalaccel",
                                "--object-path", "/component/kwin", "--method",
                                "org.kde.kglobalaccel.Component.shortcutNames"],
                               capture_output=True, text=True)
        return found.stdout if found.returncode == 0 and "Window Maximize" in found.stdout else None

    def shortcut(self, name):
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.kde.kglobalaccel",
                        "--object-path", "/component/kwin", "--method",
                        "org.kde.kglobalaccel.Component.invokeShortcut", name],
                       check=True, capture_output=True)

    def maximise(self):
        self.shortcut("Window Maximize")

    def fullscreen(self):
        self.shortcut("Window Fullscreen")

    def to_next_output(self):
        """Moves the window that has the keyboard to the second output."""
        self.shortcut("Window to Screen 1")


class Sway(WaylandDesktop):
    name = "sway"
    tools = ("sway", "swaymsg")
    server_side_decorations = True
    # Nothing in the desktop stands where a hole in a window would show it.
    BACKGROUND = (255, 0, 255)

    def start(self):
        # sway will not run as root. Its user must own its runtime folder and reach it, which a
        # folder under root's own (0700) is not; root, the program's user, reaches it anyway.
        user = pwd.getpwnam("nobody")
        folder = self.stack.enter_context(tempfile.TemporaryDirectory(prefix="bafik-sway-"))
        os.chmod(folder, 0o755)
        self.sway_runtime = os.path.join(folder, "runtime")
        os.mkdir(self.sway_runtime, 0o700)
        os.chown(self.sway_runtime, user.pw_uid, user.pw_gid)
        config = os.path.join(folder, "config")
        with open(config, "w") as file:
            file.write(f"output * bg #{'%02x%02x%02x' % self.BACKGROUND} solid_color\n"
                       f"output * resolution {self.mode[0]}x{self.mode[1]}\n")
            # Its layout is in logical pixels: each output stands where the one before ends.
            left = 0
            for number, scale in enumerate(self.scales):
                file.write(f"output X11-{number + 1} position {left} 0 scale {scale}\n")
                left += round(self.mode[0] / scale)
        os.chmod(config, 0o644)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder,
               "DISPLAY": self.display, "XDG_RUNTIME_DIR": self.sway_runtime,
               "WLR_BACKENDS": "x11", "WLR_RENDERER": "pixman",
               "WLR_X11_OUTPUTS": str(len(self.scales))}
        self.launch(["sway", "-c", config], env,
                    privileges=("--reuid=nobody", "--regid=nogroup", "--clear-groups"))

    @property
    def socket(self):
        # The program keeps its own runtime folder (its accessibility bus is there) and is given
        # sway's socket by its full path.
        return os.path.join(self.sway_runtime, "wayland-1")

    socket_path = socket

    def ready(self):
        return (os.path.exists(self.socket) and self._ipc() is not None
                and len(self.outputs()) == len(self.scales) and self.outputs_side_by_side())

    def _ipc(self):
        found = [name for name in os.listdir(self.sway_runtime) if name.startswith("sway-ipc.")]
        return os.path.join(self.sway_runtime, found[0]) if found else None

    def swaymsg(self, *arguments):
        found = subprocess.run(["swaymsg", "-s", self._ipc(), "-r", *arguments],
                               capture_output=True, text=True)
        if found.returncode != 0:
            raise AssertionError(f"swaymsg {' '.join(arguments)}: {found.stdout}{found.stderr}")
        return json.loads(found.stdout) if found.stdout.strip() else None

    def outputs(self):
        try:
            return [output["name"] for output in self.swaymsg("-t", "get_outputs")]
        except (AssertionError, json.JSONDecodeError):
            return []

    def windows(self):
        """Every window sway shows, with its place on the output in sway's (logical) pixels."""
        found = []

        def walk(node):
            if node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.swaymsg("-t", "get_tree"))
        return found

    def fullscreen(self):
        self.swaymsg("fullscreen", "toggle")

    def park_pointer(self):
        """sway has X draw the pointer, which no screenshot shows: it stays where it is (sway
        gives the keyboard to what it moves onto, and X the keys to the window it is over)."""

    def to_next_output(self):
        """Moves the window that has the keyboard to the second output."""
        self.swaymsg("move", "container", "to", "output", "X11-2")

    def set_scale(self, scale):
        output, = self.outputs()
        self.swaymsg("output", output, "scale", str(scale))


DESKTOPS = {desktop.name: desktop for desktop in (Weston, Mutter, Kwin, Sway)}


# The desktops that are given outputs of their scales here, side by side from the left.
SCALED_OUTPUTS = ("mutter", "kwin", "sway")
# Each such output, in device pixels: at the scale 2, 800 x 500 large in logical pixels, where the
# game window put in the middle of one output and moved to the same place on the next one stands
# whole, and so does its notice, wider than the window and centred over it.
SCALED_MODE = (1600, 1000)


def with_outputs(kind, scales):
    """The desktop with outputs of these scales (where SCALED_OUTPUTS has it)."""
    settings = {"scales": scales, "mode": SCALED_MODE}
    if kind is Mutter:
        # A window put in the middle of its monitor is moved to the middle of the next one.
        settings["settings"] = "[org/gnome/mutter]\ncenter-new-windows=true\n"
    return type(kind.__name__, (kind,), settings)


@contextmanager
def wayland_desktop(name, scales=None):
    """That compositor on an X server of its own, torn down afterwards, with its one output or
    with outputs of these scales; it needs XDG_RUNTIME_DIR and a D-Bus session, which
    own-session gives each test."""
    kind = DESKTOPS[name] if scales is None else with_outputs(DESKTOPS[name], scales)
    for tool in ("Xvfb", "xdotool", "setpriv", *kind.tools):
        if not shutil.which(tool):
            raise RuntimeError(f"{tool} is missing (scripts/install-packages test installs it)")
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if not runtime or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise RuntimeError("no runtime folder or D-Bus session (tests/e2e/own-session gives both)")
    with ExitStack() as stack:
        # Room beside the compositor's window, where the pointer can leave it.
        server, display = start_xvfb(size=(kind.size()[0] + 24, kind.size()[1] + 68))
        stack.callback(server.said.close)
        stack.callback(server.wait, timeout=10)
        stack.callback(server.terminate)
        screen = kind(stack, display, runtime)
        stack.callback(screen.stop)
        screen.start()
        screen.wait_until_up()
        yield screen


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
        kill_unless_ended(process)
        log.close()


def requests(process, name):
    """The arguments of every request of this name that the program has made, in order."""
    with open(process.log.name, errors="replace") as log:
        return re.findall(r" -> \w+@\d+\." + re.escape(name) + r"\((.*)\)$", log.read(), re.M)


def protocol_errors(process):
    with open(process.log.name, errors="replace") as log:
        return [line.strip() for line in log
                if ("error" in line.lower() and "@" in line) or "Wayland connection" in line]
