"""Driving a program's window on a private X server, for end-to-end tests.

A test starts an Xvfb server of its own (XvfbDisplay), starts the program on
it (Program), finds its window by title, takes screenshots as pixel arrays,
compares them with expected pictures or reads the text of the character
screen back from them, types keys, asks the window to close, and waits for
the program's exit. Every wait polls for the state it wants, up to a
time-out; none sleeps a fixed time in the hope that something has happened.

Needs Xvfb, xdotool and ImageMagick's import; libX11 for the close request;
setxkbmap for another keyboard layout.
"""

import ctypes
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

_HERE = os.path.dirname(os.path.abspath(__file__))
_TOOLS = os.path.join(_HERE, "..", "..", "tools")

SCREEN_ROWS = 30
SCREEN_COLUMNS = 80
CELL_WIDTH = 8
CELL_HEIGHT = 16
DEFAULT_FONT = "/usr/share/consolefonts/default8x16.psf.gz"
LEAK_SUPPRESSIONS = os.path.join(_HERE, "lsan.supp")

BLACK = 0x000000
WHITE = 0xFFFFFF

# What the console writes on row 30 before the program ends with a key.
CLOSING_PROMPT = "Press any key to continue"


class HarnessError(AssertionError):
    """A test's expectation failed, or the harness could not do its work."""


def require_tools(*names):
    missing = [name for name in names if shutil.which(name) is None]
    if missing:
        raise HarnessError("missing tools: %s (see scripts/setup.sh)" % ", ".join(missing))


def poll(condition, timeout, interval=0.05, what="a condition"):
    """Calls condition() until it returns something true; returns that value.
    Raises HarnessError after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise HarnessError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


# ---------------------------------------------------------------- pictures

class Image:
    """An RGB picture: width, height and 3 bytes a pixel, row by row."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise ValueError("%dx%d picture needs %d bytes, got %d"
                             % (width, height, width * height * 3, len(data)))
        self.width = width
        self.height = height
        self.data = bytes(data)

    def pixel(self, x, y):
        """The pixel at x, y as 0xRRGGBB."""
        i = (y * self.width + x) * 3
        return (self.data[i] << 16) | (self.data[i + 1] << 8) | self.data[i + 2]

    def crop(self, x, y, width, height):
        rows = []
        for row in range(y, y + height):
            start = (row * self.width + x) * 3
            rows.append(self.data[start:start + width * 3])
        return Image(width, height, b"".join(rows))

    def scaled(self, factor):
        """The picture enlarged by a whole factor, each pixel a square."""
        rows = []
        for y in range(self.height):
            line = self.data[y * self.width * 3:(y + 1) * self.width * 3]
            wide = b"".join(line[i:i + 3] * factor for i in range(0, len(line), 3))
            rows.extend([wide] * factor)
        return Image(self.width * factor, self.height * factor, b"".join(rows))

    def masked(self, boxes):
        """The picture with each box (x, y, width, height) painted black."""
        if not boxes:
            return self
        data = bytearray(self.data)
        for x0, y0, width, height in boxes:
            for y in range(y0, y0 + height):
                start = (y * self.width + x0) * 3
                data[start:start + width * 3] = bytes(width * 3)
        return Image(self.width, self.height, bytes(data))

    def colours(self):
        """The set of colours in the picture, as 0xRRGGBB."""
        return {int.from_bytes(self.data[i:i + 3], "big") for i in range(0, len(self.data), 3)}

    def differences(self, other):
        """How many pixels differ, and a description of the first, or (0, None)."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height, "size %dx%d, expected %dx%d" % (
                self.width, self.height, other.width, other.height)
        if self.data == other.data:
            return 0, None
        count = 0
        first = None
        for i in range(0, len(self.data), 3):
            if self.data[i:i + 3] != other.data[i:i + 3]:
                count += 1
                if first is None:
                    x, y = (i // 3) % self.width, (i // 3) // self.width
                    first = "first at %d,%d (row %d, column %d): %06X, expected %06X" % (
                        x, y, y // CELL_HEIGHT + 1, x // CELL_WIDTH + 1,
                        self.pixel(x, y), other.pixel(x, y))
        return count, first

    def __eq__(self, other):
        return (isinstance(other, Image) and self.width == other.width
                and self.height == other.height and self.data == other.data)

    def to_ppm(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data

    def save_ppm(self, path):
        with open(path, "wb") as handle:
            handle.write(self.to_ppm())


def parse_ppm(blob):
    """Reads a binary PPM (P6) with 8 or 16 bits a sample."""
    match = re.match(rb"P6\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+(\d+)\s", blob)
    if not match:
        raise HarnessError("not a binary PPM picture")
    width, height, maxval = (int(group) for group in match.groups())
    body = blob[match.end():]
    if maxval < 256:
        return Image(width, height, body[:width * height * 3])
    # Two bytes a sample, most significant first: keep the high byte.
    return Image(width, height, body[:width * height * 6:2])


def read_ppm(path):
    with open(path, "rb") as handle:
        return parse_ppm(handle.read())


# ---------------------------------------------------------------- the screen's text

_glyph_codes = {}


def _load_glyphs(font_path):
    if font_path not in _glyph_codes:
        sys.path.insert(0, _TOOLS)
        try:
            import make_font
        finally:
            sys.path.pop(0)
        glyphs, table = make_font.read_font(font_path)
        by_code = make_font.cp437_glyphs(glyphs, table)
        codes = {}
        # Where glyphs look alike, the printable ASCII character wins.
        for code in list(range(32, 127)) + list(range(128, 256)) + list(range(0, 32)) + [127]:
            codes.setdefault(by_code[code], code)
        _glyph_codes[font_path] = codes
    return _glyph_codes[font_path]


_line_bits = {}


def _bits_of_line(line, foreground):
    """One pixel line of a cell (8 pixels, 24 bytes) as a byte: a bit set for
    each pixel in the foreground colour, the leftmost pixel highest."""
    key = (line, foreground)
    value = _line_bits.get(key)
    if value is None:
        wanted = foreground.to_bytes(3, "big")
        value = 0
        for i in range(0, CELL_WIDTH * 3, 3):
            value = (value << 1) | (line[i:i + 3] == wanted)
        _line_bits[key] = value
    return value


def cell_code(image, row, column, foreground=WHITE, font_path=DEFAULT_FONT):
    """The CP437 code whose glyph the cell at row, column (from 1) of an
    unscaled 640x480 screen shows in the given foreground colour, or None."""
    stride = image.width * 3
    left = (column - 1) * CELL_WIDTH * 3
    top = (row - 1) * CELL_HEIGHT
    bits = bytes(_bits_of_line(image.data[start:start + CELL_WIDTH * 3], foreground)
                 for start in range(top * stride + left, (top + CELL_HEIGHT) * stride + left, stride))
    return _load_glyphs(font_path).get(bits)


def row_text(image, row, foreground=WHITE, font_path=DEFAULT_FONT):
    """The 80 characters of a row, each as chr(CP437 code); '?' for a cell
    that shows no glyph of the font."""
    chars = []
    for column in range(1, SCREEN_COLUMNS + 1):
        code = cell_code(image, row, column, foreground, font_path)
        chars.append("?" if code is None else chr(code))
    return "".join(chars)


class ScreenText:
    """The 30 rows of a screenshot's text, as row_text gives them; a row is
    read through the font only when it is first asked for, so that a wait
    decodes no more than it looks at. Indexes count from 0, like a list."""

    def __init__(self, image, foreground=WHITE, font_path=DEFAULT_FONT):
        self.image = image
        self._foreground = foreground
        self._font_path = font_path
        self._rows = {}

    def __len__(self):
        return SCREEN_ROWS

    def __getitem__(self, index):
        if isinstance(index, slice):
            return [self[i] for i in range(*index.indices(SCREEN_ROWS))]
        if index < 0:
            index += SCREEN_ROWS
        if not 0 <= index < SCREEN_ROWS:
            raise IndexError(index)
        if index not in self._rows:
            self._rows[index] = row_text(self.image, index + 1, self._foreground, self._font_path)
        return self._rows[index]


def screen_text(image, foreground=WHITE, font_path=DEFAULT_FONT):
    """The 30 rows of the screen, as row_text gives them."""
    return ScreenText(image, foreground, font_path)[:]


# ---------------------------------------------------------------- the X server

class XvfbDisplay:
    """A private Xvfb server; use it in a with-statement."""

    def __init__(self, width=800, height=600, depth=24, timeout=30):
        require_tools("Xvfb")
        self.width, self.height, self.depth, self.timeout = width, height, depth, timeout
        self.process = None
        self.name = None
        self._log = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._log = tempfile.TemporaryFile()
        # -displayfd: the server picks a free display itself and reports it
        # when it is ready, so parallel tests never fight over a number.
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx%d" % (self.width, self.height, self.depth),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=self._log, stderr=self._log)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + self.timeout
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                ready, _, _ = select.select([read_end], [], [], max(left, 0))
                if not ready:
                    raise HarnessError("Xvfb did not start within %d s%s" % (self.timeout, self._server_log()))
                chunk = os.read(read_end, 64)
                if not chunk:
                    raise HarnessError("Xvfb failed to start%s" % self._server_log())
                number += chunk
        except BaseException:
            self.__exit__(None, None, None)
            raise
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()
        return self

    def _server_log(self):
        if self._log is None:
            return ""
        self._log.seek(0)
        text = self._log.read().decode(errors="replace").strip()
        return (":\n" + text) if text else ""

    def __exit__(self, *exc):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self._log is not None:
            self._log.close()
            self._log = None
        return False

    def env(self, **extra):
        return program_env(DISPLAY=self.name, **extra)

    def run(self, args, timeout=30, check=True):
        """Runs a helper command (xdotool, import) on this display; its stdout."""
        result = subprocess.run(args, env=self.env(), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=timeout)
        if check and result.returncode != 0:
            raise HarnessError("%s failed (%d): %s" % (
                " ".join(args), result.returncode, result.stderr.decode(errors="replace").strip()))
        return result.stdout


# ---------------------------------------------------------------- the program

def program_env(**extra):
    """The environment for a program under test: this one, without a Wayland
    session, with the given variables set (a value of None removes one).
    Builds with the leak checker ignore what the system's libraries behind
    SDL never free (lsan.supp)."""
    environment = dict(os.environ)
    environment.pop("WAYLAND_DISPLAY", None)
    environment.setdefault("LSAN_OPTIONS", "suppressions=%s:print_suppressions=0" % LEAK_SUPPRESSIONS)
    for name, value in extra.items():
        if value is None:
            environment.pop(name, None)
        else:
            environment[name] = value
    return environment


class Program:
    """A program under test; its output goes to files, read when it ends."""

    def __init__(self, args, env):
        self.args = list(args)
        self._out = tempfile.TemporaryFile()
        self._err = tempfile.TemporaryFile()
        self.started = time.monotonic()
        self.process = subprocess.Popen(self.args, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self._out, stderr=self._err)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=20):
        """Waits for the program to end; its exit code. Kills it and raises
        HarnessError when it has not ended within the time-out."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            raise HarnessError("%s did not end within %.0f s" % (self.args[0], timeout))

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def stdout(self):
        self._out.seek(0)
        return self._out.read().decode(errors="replace")

    def stderr(self):
        self._err.seek(0)
        return self._err.read().decode(errors="replace")

    def cpu_seconds(self):
        """User plus system time the program has used so far (Linux)."""
        with open("/proc/%d/stat" % self.pid) as handle:
            fields = handle.read().rsplit(")", 1)[1].split()
        ticks = int(fields[11]) + int(fields[12])
        return ticks / os.sysconf("SC_CLK_TCK")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.kill()
        self._out.close()
        self._err.close()
        return False


def start_program(display, args, **extra_env):
    return Program(args, display.env(**extra_env))


# ---------------------------------------------------------------- windows

def find_window(display, title, timeout=30, program=None):
    """The id of the visible window with exactly this title. Fails at once
    when the program given has ended."""
    pattern = "^" + re.escape(title) + "$"

    def look():
        if program is not None and not program.running():
            raise HarnessError("the program ended (%s) before its window appeared; stderr: %s"
                               % (program.process.returncode, program.stderr().strip()))
        out = display.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False)
        ids = out.split()
        return int(ids[0]) if ids else None

    return poll(look, timeout, interval=0.1, what="a window titled %r" % title)


def window_title(display, window):
    return display.run(["xdotool", "getwindowname", str(window)]).decode().rstrip("\n")


def window_size(display, window):
    out = display.run(["xdotool", "getwindowgeometry", str(window)]).decode()
    match = re.search(r"Geometry: (\d+)x(\d+)", out)
    if not match:
        raise HarnessError("no geometry in %r" % out)
    return int(match.group(1)), int(match.group(2))


def screenshot(display, window):
    """The window's contents as an Image."""
    return parse_ppm(display.run(["import", "-silent", "-window", str(window), "-depth", "8", "ppm:-"]))


def wait_for_shot(display, window, test, timeout=20, what="the window", program=None, save_as=None,
                  explain=None):
    """Takes screenshots of the window until test(shot) gives something true,
    and returns that. Fails at once when the program given has ended. On
    time-out the error tells what was awaited and, for the last screenshot,
    what explain(shot) says of it; the shot is saved to save_as (when given)."""
    last = [None]
    last_error = [None]

    def attempt():
        if program is not None and not program.running():
            raise HarnessError("the program ended (%s) while %s was awaited" % (program.process.returncode, what))
        try:
            shot = screenshot(display, window)
        except HarnessError as error:
            last_error[0] = error  # not viewable yet, as a rule
            return None
        last[0] = shot
        return test(shot)

    try:
        return poll(attempt, timeout, interval=0.05, what=what)
    except HarnessError as error:
        detail = ""
        if last[0] is None and last_error[0] is not None:
            detail = "; no screenshot: %s" % last_error[0]
        if last[0] is not None:
            if explain is not None:
                detail = "; " + explain(last[0])
            if save_as:
                last[0].save_ppm(save_as)
                detail += "; last screenshot saved as %s" % save_as
        raise HarnessError(str(error) + detail) from None


def wait_for_picture(display, window, expected, timeout=20, save_as=None, program=None, mask=()):
    """Takes screenshots until one equals the expected Image, both with the
    boxes of mask painted black; returns it."""
    want = expected.masked(mask)

    def differences(shot):
        count, first = shot.masked(mask).differences(want)
        return "%d pixels differ, %s" % (count, first)

    return wait_for_shot(display, window, lambda shot: shot if shot.masked(mask) == want else None, timeout,
                         "the expected picture", program, save_as, differences)


def wait_for_screen(display, window, predicate, timeout=20, foreground=WHITE, what=None, explain=None):
    """Takes screenshots until predicate(rows) is true, rows being the
    screen's text (a ScreenText: each row is decoded when first read);
    returns the rows."""
    def test(shot):
        if shot.width < 640 or shot.height < 480:
            return None
        rows = ScreenText(shot, foreground)
        return rows if predicate(rows) else None

    return wait_for_shot(display, window, test, timeout, what or "the screen to satisfy %r" % predicate,
                         explain=explain and (lambda shot: explain(ScreenText(shot, foreground))))


def wait_for_row(display, window, row, text, timeout=20, foreground=WHITE):
    """Takes screenshots until the row begins with text; returns the rows."""
    return wait_for_screen(display, window, lambda rows: rows[row - 1].startswith(text), timeout, foreground,
                           what="row %d to show %r" % (row, text))


def wait_for_text(display, window, text, timeout=20, foreground=WHITE):
    """Takes screenshots until some row contains text; returns the rows."""
    return wait_for_screen(display, window, lambda rows: any(text in row for row in rows),
                           timeout, foreground, what="a row showing %r" % text)


def set_keyboard_layout(display, layout):
    """Sets the server's keyboard layout, as a user does with setxkbmap
    before starting a program, and checks that the server took it."""
    require_tools("setxkbmap")
    display.run(["setxkbmap", "-layout", layout])
    settings = display.run(["setxkbmap", "-query"]).decode()
    if not re.search(r"^layout:\s+%s$" % re.escape(layout), settings, re.M):
        raise HarnessError("the layout is not %r after setxkbmap:\n%s" % (layout, settings))


def focus(display, window):
    display.run(["xdotool", "windowfocus", "--sync", str(window)])


def press_keys(display, window, *keys):
    """Presses and releases each key in turn (xdotool names: "space",
    "Return", "alt+F4", "a") with the window focused. A name is a key
    symbol: xdotool presses the key that the server's layout gives it."""
    focus(display, window)
    display.run(["xdotool", "key", "--clearmodifiers", "--delay", "30"] + list(keys))


def type_text(display, window, text):
    """Types the text as key presses, with the window focused."""
    focus(display, window)
    display.run(["xdotool", "type", "--delay", "30", text])


def move_window(display, window, x, y):
    display.run(["xdotool", "windowmove", "--sync", str(window), str(x), str(y)])


def resize_window(display, window, width, height):
    display.run(["xdotool", "windowsize", str(window), str(width), str(height)])


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def request_close(display, window):
    """Asks the window to close, as a window manager does for its close box:
    a WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    connection = x11.XOpenDisplay(display.name.encode())
    if not connection:
        raise HarnessError("cannot connect to %s" % display.name)
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event)):
            raise HarnessError("XSendEvent failed")
        x11.XFlush(connection)
    finally:
        x11.XCloseDisplay(connection)


def run_case(cases, case, context, needs_display=True):
    """Runs one named case of a test script; returns its exit status."""
    if needs_display:
        require_tools("Xvfb", "xdotool", "import")
    started = time.monotonic()
    try:
        cases[case](context)
    except HarnessError as error:
        print("FAILED %s: %s" % (case, error), flush=True)
        return 1
    print("passed %s in %.2f s" % (case, time.monotonic() - started), flush=True)
    return 0
