#!/usr/bin/env python3
"""End-to-end tests of the game in its real window, on a private Xvfb server.

Usage: game_window_test.py --game PATH/vozera --expect PATH/game_expect CASE

The pictures the window must show come from game_expect, which plays the same
keys on the scripted host and renders its screen.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xvfb_harness as xh  # noqa: E402

TITLE = "The Vozera Of Morvayne - The Dizo Of Ithra"
HINT = "If you are stuck just type HELP."
PROMPT = "Press any key to continue"
# The countdown field: row 2, columns 32 to 45.
COUNTDOWN = (31 * xh.CELL_WIDTH, xh.CELL_HEIGHT, 14 * xh.CELL_WIDTH, xh.CELL_HEIGHT)


def log(message, *args):
    print(message % args, flush=True)


class Context:
    def __init__(self, game, expect, work, case):
        self.game = game
        self.expect = expect
        self.work = work
        self.case = case

    def artefact(self, name):
        return os.path.join(self.work, "e2e_game_%s_%s" % (self.case, name))

    def expected(self, scenario):
        path = self.artefact(scenario + ".ppm")
        result = xh.subprocess.run([self.expect, scenario, path], timeout=60)
        if result.returncode != 0:
            raise xh.HarnessError("game_expect %s failed (%d)" % (scenario, result.returncode))
        return xh.read_ppm(path)

    def walk(self, start, end):
        out = xh.subprocess.run([self.expect, "walk", str(start), str(end)], capture_output=True,
                                text=True, timeout=60, check=True).stdout
        return out.split()


def without_countdown(image):
    """The picture with the countdown field painted black."""
    x0, y0, width, height = COUNTDOWN
    data = bytearray(image.data)
    for y in range(y0, y0 + height):
        start = (y * image.width + x0) * 3
        data[start:start + width * 3] = bytes(width * 3)
    return xh.Image(image.width, image.height, bytes(data))


def start_game(ctx, display):
    program = xh.start_program(display, [ctx.game])
    window = xh.find_window(display, TITLE, timeout=30, program=program)
    log("window %#x after %.2f s", window, time.monotonic() - program.started)
    xh.wait_for_row(display, window, 2, "_" * 79, timeout=20)
    log("introduction shown after %.2f s", time.monotonic() - program.started)
    return program, window


def pass_intro(display, window):
    xh.press_keys(display, window, "space", "space")
    xh.wait_for_text(display, window, HINT, timeout=20)


def without_row_2(rows):
    return rows[:1] + rows[2:]


def prompt_is_empty(rows):
    return any(row == "> ".ljust(xh.SCREEN_COLUMNS) for row in rows[20:27])


def play_command(display, window, command):
    """Types a command and Enter, and waits until the next turn is on screen."""
    before = without_row_2(xh.wait_for_screen(display, window, prompt_is_empty, timeout=20,
                                              what="an empty prompt"))
    if command:
        xh.type_text(display, window, command)
    xh.press_keys(display, window, "Return")
    xh.wait_for_screen(display, window,
                       lambda rows: prompt_is_empty(rows) and without_row_2(rows) != before,
                       timeout=20, what="the turn after %r" % command)


def expect_exit_zero(program, timeout=10):
    code = program.wait_exit(timeout)
    if code != 0:
        raise xh.HarnessError("exit code %d, expected 0; stderr: %s" % (code, program.stderr()))


def wait_for_masked_picture(display, window, expected, save_as, timeout=20):
    want = without_countdown(expected)
    last = [None]

    def matches():
        try:
            shot = xh.screenshot(display, window)
        except xh.HarnessError:
            return False
        last[0] = shot
        return without_countdown(shot) == want

    try:
        xh.poll(matches, timeout, interval=0.05, what="the expected picture")
    except xh.HarnessError as error:
        if last[0] is not None:
            last[0].save_ppm(save_as)
            count, first = without_countdown(last[0]).differences(want)
            raise xh.HarnessError("%s; %d pixels differ, %s; saved %s" % (error, count, first, save_as))
        raise


def case_echo_and_quit(ctx):
    expected = ctx.expected("echo")
    with xh.XvfbDisplay(800, 600) as display:
        program, window = start_game(ctx, display)
        with program:
            pass_intro(display, window)
            xh.type_text(display, window, "go south")
            wait_for_masked_picture(display, window, expected, ctx.artefact("actual.ppm"))
            log("echo of GO SOUTH matches the scripted host's picture")
            xh.press_keys(display, window, "Return")
            # Location 2: the compass shows N on row 15.
            xh.wait_for_screen(display, window, lambda rows: rows[14][38] == "N" and prompt_is_empty(rows),
                               what="location 2")
            xh.type_text(display, window, "quit")
            xh.press_keys(display, window, "Return")
            xh.wait_for_row(display, window, 30, PROMPT, timeout=20)
            xh.press_keys(display, window, "space")
            expect_exit_zero(program)


def case_win(ctx):
    expected = ctx.expected("closing")
    to_book = ctx.walk(1, 201)
    back = ctx.walk(201, 4)
    with xh.XvfbDisplay(800, 600) as display:
        program, window = start_game(ctx, display)
        with program:
            pass_intro(display, window)
            for step in to_book:
                play_command(display, window, step)
            log("reached 201 after %d moves", len(to_book))
            play_command(display, window, "take book of ithra")
            for step in back:
                play_command(display, window, step)
            log("back at 4 after %d moves", len(back))
            xh.type_text(display, window, "use book of ithra")
            xh.press_keys(display, window, "Return")
            xh.wait_for_picture(display, window, expected, timeout=20, save_as=ctx.artefact("actual.ppm"),
                                program=program)
            log("closing screen matches the scripted host's picture")
            xh.press_keys(display, window, "space")
            expect_exit_zero(program)


CASES = {"echo_and_quit": case_echo_and_quit, "win": case_win}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--expect", required=True)
    parser.add_argument("--work", default=os.getcwd())
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    ctx = Context(os.path.abspath(args.game), os.path.abspath(args.expect), args.work, args.case)
    return xh.run_case(CASES, args.case, ctx)


if __name__ == "__main__":
    sys.exit(main())
