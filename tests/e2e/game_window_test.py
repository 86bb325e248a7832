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


def echo(rows):
    """What the prompt row shows behind "> ", trailing blanks cut, or None
    when none of rows 21 to 27 (where the prompt follows descriptions of one
    to four lines) shows the prompt."""
    for index in range(20, 27):
        if rows[index].startswith("> "):
            return rows[index][2:].rstrip()
    return None


def play_command(display, window, command, before=None):
    """Types a command and Enter, and waits until the next turn is on screen:
    an empty prompt under a picture that differs, the countdown apart, from
    the one before. Returns the rows of that turn, the `before` of the next
    command; without one, the empty prompt is awaited first."""
    if before is None:
        before = xh.wait_for_screen(display, window, lambda rows: echo(rows) == "", timeout=20,
                                    what="an empty prompt")
    previous = before.image.masked([COUNTDOWN])
    if command:
        xh.type_text(display, window, command)
    xh.press_keys(display, window, "Return")
    return xh.wait_for_screen(display, window,
                              lambda rows: rows.image.masked([COUNTDOWN]) != previous and echo(rows) == "",
                              timeout=20, what="the turn after %r" % command)


def expect_exit_zero(program, timeout=10):
    code = program.wait_exit(timeout)
    if code != 0:
        raise xh.HarnessError("exit code %d, expected 0; stderr: %s" % (code, program.stderr()))


def case_echo_and_quit(ctx):
    expected = ctx.expected("echo")
    with xh.XvfbDisplay(800, 600) as display:
        program, window = start_game(ctx, display)
        with program:
            pass_intro(display, window)
            xh.type_text(display, window, "go south")
            xh.wait_for_picture(display, window, expected, timeout=20, save_as=ctx.artefact("actual.ppm"),
                                program=program, mask=[COUNTDOWN])
            log("echo of GO SOUTH matches the scripted host's picture")
            xh.press_keys(display, window, "Return")
            # Location 2: the compass shows N on row 15.
            xh.wait_for_screen(display, window, lambda rows: rows[14][38] == "N" and echo(rows) == "",
                               what="location 2")
            xh.type_text(display, window, "quit")
            xh.press_keys(display, window, "Return")
            xh.wait_for_row(display, window, 30, xh.CLOSING_PROMPT, timeout=20)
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
            turn = None
            for step in to_book:
                turn = play_command(display, window, step, turn)
            log("reached 201 after %d moves", len(to_book))
            turn = play_command(display, window, "take book of ithra", turn)
            for step in back:
                turn = play_command(display, window, step, turn)
            log("back at 4 after %d moves", len(back))
            xh.type_text(display, window, "use book of ithra")
            xh.press_keys(display, window, "Return")
            xh.wait_for_picture(display, window, expected, timeout=20, save_as=ctx.artefact("actual.ppm"),
                                program=program)
            log("closing screen matches the scripted host's picture")
            xh.press_keys(display, window, "space")
            expect_exit_zero(program)


# Words typed by the symbols on the keys of other layouts, and their echo.
# xdotool presses the key that the layout gives each symbol: on a French
# keyboard q, z, a, w and m lie where a US one has a, w, q, z and the
# semicolon, on a German one y and z change places.
LAYOUT_WORDS = {
    "fr": ("q u i z space m y space w a y", "QUIZ MY WAY"),
    "de": ("y e s space z a n y", "YES ZANY"),
}


def case_layout(ctx, layout):
    """Letters follow the keyboard layout the server has when the game starts."""
    keys, expected = LAYOUT_WORDS[layout]
    with xh.XvfbDisplay(800, 600) as display:
        xh.set_keyboard_layout(display, layout)
        program, window = start_game(ctx, display)
        with program:
            pass_intro(display, window)
            xh.press_keys(display, window, *keys.split())
            xh.wait_for_screen(display, window, lambda rows: echo(rows) == expected, timeout=20,
                               what="the echo %r on the %s layout" % (expected, layout),
                               explain=lambda rows: "the echo reads %r" % echo(rows))
            log("%s layout: the echo reads %r", layout, expected)


CASES = {"echo_and_quit": case_echo_and_quit, "win": case_win}
CASES.update({"layout_" + layout: (lambda ctx, layout=layout: case_layout(ctx, layout)) for layout in LAYOUT_WORDS})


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
