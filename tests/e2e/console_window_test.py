#!/usr/bin/env python3
"""End-to-end tests of the console's SDL window, on a private Xvfb server.

Usage: console_window_test.py --demo PATH/console_demo CASE

Each case starts console_demo (tests/e2e/console_demo.cpp), which names its
window "Console Demo", prints a few lines and waits at the console's
"Press any key to continue" prompt.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xvfb_harness as xh  # noqa: E402

TITLE = "Console Demo"
YELLOW = 0xFFFF55
BLUE = 0x0000AA

# What the demo's screen says, row by row (rows not listed are blank).
FULL_ROW = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,;:!?()[]{}<>+-*/"
LONG_LINE = ("A long line that does not fit on one row of eighty columns goes on at the start "
             "of the next row.")
EXPECTED_ROWS = {
    1: "Console demo: the lines below test the character screen.",
    2: FULL_ROW,
    3: "This row follows the full one directly.",
    5: LONG_LINE[:80],
    6: LONG_LINE[80:],
    8: "Box: \xC9\xCD\xCD\xBB \xB0\xB1\xB2\xDB \x01\x02\x03",
    30: xh.CLOSING_PROMPT,
}
YELLOW_ON_BLUE_ROW = (7, "Yellow on blue.")


class Context:
    def __init__(self, demo, work, case):
        self.demo = demo
        self.work = work
        self.case = case
        self._expected = None

    def expected_picture(self):
        """The picture at the prompt, as the demo's own cells render."""
        if self._expected is None:
            path = self.artefact("expected.ppm")
            result = xh.subprocess.run([self.demo, "--expect", path], timeout=30)
            if result.returncode != 0:
                raise xh.HarnessError("console_demo --expect failed (%d)" % result.returncode)
            self._expected = xh.read_ppm(path)
        return self._expected

    def artefact(self, name):
        """A file of this case's own, so that cases can run side by side."""
        return os.path.join(self.work, "e2e_console_%s_%s" % (self.case, name))


def log(message, *args):
    print(message % args, flush=True)


def start_at_prompt(ctx, display):
    """Starts the demo and waits until its window shows the prompt screen;
    returns the program and the window id."""
    program = xh.start_program(display, [ctx.demo])
    try:
        window = xh.find_window(display, TITLE, timeout=30, program=program)
        log("window %#x appeared after %.2f s", window, time.monotonic() - program.started)
        xh.wait_for_picture(display, window, ctx.expected_picture(), timeout=20,
                            save_as=ctx.artefact("actual.ppm"), program=program)
        log("prompt screen shown after %.2f s", time.monotonic() - program.started)
    except BaseException:
        program.kill()
        raise
    return program, window


def expect_clean_exit(program, asked, timeout=10):
    """The program ends with exit code 0 and says nothing; `asked` is the
    moment the end was asked for."""
    code = program.wait_exit(timeout)
    log("ended %.3f s after the request, exit code %d", time.monotonic() - asked, code)
    if code != 0:
        raise xh.HarnessError("exit code %d, expected 0; stderr: %s" % (code, program.stderr()))
    if program.stderr().strip():
        raise xh.HarnessError("unexpected output on stderr: %s" % program.stderr())


def check_screen_text(shot):
    """Reads the screen back through the font, independently of the demo's
    own picture."""
    rows = xh.screen_text(shot)
    for row in range(1, xh.SCREEN_ROWS + 1):
        if row == YELLOW_ON_BLUE_ROW[0]:
            continue
        want = EXPECTED_ROWS.get(row, "").ljust(xh.SCREEN_COLUMNS)
        if rows[row - 1] != want:
            raise xh.HarnessError("row %d reads %r, expected %r" % (row, rows[row - 1], want))
    row, text = YELLOW_ON_BLUE_ROW
    got = xh.row_text(shot, row, foreground=YELLOW)
    if got[:len(text)] != text:
        raise xh.HarnessError("row %d reads %r in yellow, expected %r" % (row, got, text))
    # The blue background covers the text's cells only, the rest of the row is black.
    y = (row - 1) * xh.CELL_HEIGHT
    for column, colour in ((1, BLUE), (len(text), BLUE), (len(text) + 1, xh.BLACK)):
        x = (column - 1) * xh.CELL_WIDTH
        if shot.pixel(x, y) != colour:
            raise xh.HarnessError("row %d column %d: %06X, expected %06X" % (row, column, shot.pixel(x, y), colour))
    colours = shot.colours()
    if colours != {xh.BLACK, xh.WHITE, YELLOW, BLUE}:
        raise xh.HarnessError("colours on screen: %s" % sorted("%06X" % c for c in colours))


# ---------------------------------------------------------------- cases

def case_prompt_key(ctx):
    """The window gets its title and shows the screen pixel for pixel; a key
    at the prompt ends the program with exit code 0."""
    with xh.XvfbDisplay(800, 600) as display:
        program, window = start_at_prompt(ctx, display)
        with program:
            title = xh.window_title(display, window)
            if title != TITLE:
                raise xh.HarnessError("window title %r, expected %r" % (title, TITLE))
            size = xh.window_size(display, window)
            if size != (640, 480):
                raise xh.HarnessError("window is %dx%d, expected 640x480" % size)
            check_screen_text(xh.screenshot(display, window))
            if not program.running():
                raise xh.HarnessError("the program ended without a key")
            asked = time.monotonic()
            xh.press_keys(display, window, "space")
            expect_clean_exit(program, asked)


def case_close_box(ctx):
    """Closing the window, as a window manager's close box does, ends the
    program at once with exit code 0."""
    with xh.XvfbDisplay(800, 600) as display:
        program, window = start_at_prompt(ctx, display)
        with program:
            asked = time.monotonic()
            xh.request_close(display, window)
            expect_clean_exit(program, asked)


def case_alt_f4(ctx):
    """Alt+F4 ends the program at once with exit code 0."""
    with xh.XvfbDisplay(800, 600) as display:
        program, window = start_at_prompt(ctx, display)
        with program:
            asked = time.monotonic()
            xh.press_keys(display, window, "alt+F4")
            expect_clean_exit(program, asked)


def case_resize(ctx):
    """A resized window shows the picture as large as fits, aspect kept, with
    black bars: twice the size exactly, and unscaled in a wider window."""
    expected = ctx.expected_picture()
    doubled = expected.scaled(2)
    with xh.XvfbDisplay(1400, 1100) as display:
        program, window = start_at_prompt(ctx, display)
        with program:
            # Screenshots show only what lies on the screen: move it into the corner.
            xh.move_window(display, window, 0, 0)
            for (width, height), (x, y), picture in (
                    ((1280, 1000), (0, 20), doubled),   # bars above and below
                    ((700, 480), (30, 0), expected),     # bars left and right
            ):
                xh.resize_window(display, window, width, height)

                def shows_picture(shot):
                    if (shot.width, shot.height) != (width, height):
                        return False
                    if shot.crop(x, y, picture.width, picture.height) != picture:
                        return False
                    bars = [shot.crop(0, 0, width, y), shot.crop(0, y + picture.height, width, y),
                            shot.crop(0, 0, x, height), shot.crop(x + picture.width, 0, x, height)]
                    return all(bar.colours() <= {xh.BLACK} for bar in bars)

                xh.wait_for_shot(display, window, shows_picture, 20, "the picture fitted into %dx%d" % (width, height),
                                 program=program, save_as=ctx.artefact("actual.ppm"))
                log("fitted into %dx%d", width, height)
            asked = time.monotonic()
            xh.press_keys(display, window, "Return")
            expect_clean_exit(program, asked)


def case_idle_cpu(ctx):
    """Waiting at the prompt costs next to no processor time."""
    with xh.XvfbDisplay(800, 600) as display:
        program, window = start_at_prompt(ctx, display)
        with program:
            window_seconds = 3.0
            before = program.cpu_seconds()
            started = time.monotonic()
            time.sleep(window_seconds)  # the measuring window itself
            used = program.cpu_seconds() - before
            share = used / (time.monotonic() - started)
            log("processor use while waiting: %.2f%% of a core", share * 100)
            if share > 0.03:
                raise xh.HarnessError("the waiting program used %.1f%% of a core" % (share * 100))
            asked = time.monotonic()
            xh.press_keys(display, window, "space")
            expect_clean_exit(program, asked)


def case_no_display(ctx):
    """Without a display the program says so in one line and exits with 1."""
    free = next(n for n in range(4000, 5000)
                if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n))
    for label, display in (("no DISPLAY", None), ("a display with no server", ":%d" % free)):
        with xh.Program([ctx.demo], xh.program_env(DISPLAY=display)) as program:
            code = program.wait_exit(20)
            lines = program.stderr().splitlines()
            log("%s: exit code %d, stderr %r", label, code, lines)
            if code != 1:
                raise xh.HarnessError("%s: exit code %d, expected 1" % (label, code))
            if len(lines) != 1 or not lines[0].startswith("vozera: cannot open a window: "):
                raise xh.HarnessError("%s: stderr should be one line naming the failure, got %r" % (label, lines))
            if program.stdout():
                raise xh.HarnessError("%s: unexpected stdout %r" % (label, program.stdout()))


CASES = {
    "prompt_key": case_prompt_key,
    "close_box": case_close_box,
    "alt_f4": case_alt_f4,
    "resize": case_resize,
    "idle_cpu": case_idle_cpu,
    "no_display": case_no_display,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--demo", required=True)
    parser.add_argument("--work", default=os.getcwd(), help="where pictures are written")
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    ctx = Context(os.path.abspath(args.demo), args.work, args.case)
    return xh.run_case(CASES, args.case, ctx, needs_display=args.case != "no_display")

if __name__ == "__main__":
    sys.exit(main())
