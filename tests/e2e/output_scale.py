"""A Wayland client of the tests' own that sets the outputs' scales and places where the desktop
offers KDE's output management (KWin), speaking the wire protocol itself: Debian has no Python binding of
libwayland, and KWin's own tool for it (kscreen-doctor) does not run nested.

The requests and events are those of Wayland's core protocol and of kde-output-device-v2 and
kde-output-management-v2 (Debian's plasma-wayland-protocols), by their numbers there."""

import socket
import struct

DISPLAY = 1
# wl_display: requests sync, get_registry; events error, delete_id.
SYNC, GET_REGISTRY, ERROR = 0, 1, 0
# wl_registry: request bind; event global. wl_callback: event done.
BIND, GLOBAL, DONE = 0, 0, 0
# kde_output_device_v2: event geometry. kde_output_management_v2: request create_configuration.
GEOMETRY, CREATE_CONFIGURATION = 0, 0
# kde_output_configuration_v2: requests position, scale, apply; events applied, failed.
POSITION, SCALE, APPLY, APPLIED, FAILED = 3, 4, 5, 0, 1


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(data, at):
    """The string at this place of an event's arguments, and the place after it."""
    length, = struct.unpack_from("<I", data, at)
    return data[at + 4:at + 4 + length - 1].decode(), at + 4 + length + (-length % 4)


class Client:
    def __init__(self, path):
        self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.connection.settimeout(20)
        self.connection.connect(path)
        self.received = b""
        self.next_id = DISPLAY + 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, sender, opcode, arguments=b""):
        self.connection.sendall(struct.pack("<II", sender, (8 + len(arguments)) << 16 | opcode)
                                + arguments)

    def events(self):
        """The desktop's events as (sender, opcode, arguments), as they come."""
        while True:
            while len(self.received) >= 8:
                sender, word = struct.unpack_from("<II", self.received)
                size = word >> 16
                if len(self.received) < size:
                    break
                arguments, self.received = self.received[8:size], self.received[size:]
                if sender == DISPLAY and word & 0xFFFF == ERROR:
                    message, _ = read_string(arguments, 8)
                    raise RuntimeError(f"the desktop refused a request: {message}")
                yield sender, word & 0xFFFF, arguments
            data = self.connection.recv(65536)
            if not data:
                raise RuntimeError("the desktop closed the connection")
            self.received += data

    def until(self, wanted):
        """The events up to the first one that `wanted` takes, and that one."""
        seen = []
        for event in self.events():
            seen.append(event)
            if wanted(*event):
                return seen

    def round_trip(self):
        """Every event that the desktop sends before it answers a sync."""
        callback = self.new_id()
        self.send(DISPLAY, SYNC, struct.pack("<I", callback))
        return self.until(lambda sender, opcode, _: sender == callback and opcode == DONE)


def configure_outputs(path, outputs):
    """Gives each output, known by the left edge it stands at, its scale and its place, on the
    desktop whose socket is at `path`, and returns once the desktop has applied them all;
    `outputs` maps each left edge to (scale, (x, y))."""
    client = Client(path)
    registry = client.new_id()
    client.send(DISPLAY, GET_REGISTRY, struct.pack("<I", registry))
    offered = {}
    for sender, opcode, arguments in client.round_trip():
        if sender == registry and opcode == GLOBAL:
            name, = struct.unpack_from("<I", arguments)
            interface, at = read_string(arguments, 4)
            version, = struct.unpack_from("<I", arguments, at)
            offered.setdefault(interface, []).append((name, version))

    def bind(interface, name, version):
        bound = client.new_id()
        client.send(registry, BIND, struct.pack("<I", name) + string(interface)
                    + struct.pack("<II", version, bound))
        return bound

    if "kde_output_management_v2" not in offered:
        raise RuntimeError("the desktop offers no kde_output_management_v2")
    devices = [bind("kde_output_device_v2", name, min(version, 2))
               for name, version in offered.get("kde_output_device_v2", [])]
    (name, version), = offered["kde_output_management_v2"]
    management = bind("kde_output_management_v2", name, min(version, 3))
    places = {sender: struct.unpack_from("<ii", arguments)
              for sender, opcode, arguments in client.round_trip()
              if sender in devices and opcode == GEOMETRY}
    devices = {left: device for device, (left, _) in places.items()}
    configuration = client.new_id()
    client.send(management, CREATE_CONFIGURATION, struct.pack("<I", configuration))
    for left, (scale, place) in outputs.items():
        if left not in devices:
            raise RuntimeError(f"no output stands at x = {left}: {sorted(places.values())}")
        client.send(configuration, SCALE, struct.pack("<Ii", devices[left], round(scale * 256)))
        client.send(configuration, POSITION, struct.pack("<Iii", devices[left], *place))
    client.send(configuration, APPLY)
    answer = client.until(lambda sender, opcode, _: sender == configuration
                          and opcode in (APPLIED, FAILED))[-1]
    client.connection.close()
    if answer[1] == FAILED:
        raise RuntimeError(f"the desktop did not apply {outputs}")
