/*
 * Reads a command against the countdown: it keeps the cursor position after the prompt, saves the
 * screen and drops queued keys, then each paced pass restores the screen, echoes the text and
 * handles one key code, ending on Enter (13) after that pass's frame.
 */
#include "console/text.h"
#include "shell/shell.h"

namespace game {

std::string readTimedCommand(Game& game) {
    console::Console& con = game.console;

    const int echoColumn = con.cursorColumn();
    con.step();
    const int echoRow = con.cursorRow();
    con.step();
    con.saveScreen();

    // Empty both key queues: nothing typed before now becomes part of the command.
    for (;;) {
        const int keyCode = con.readKeyCode();
        con.pollKey();
        const bool bufferEmpty = con.pollKey().empty();
        // readKeyCode gives 0 when its queue is empty; the loop ends only when both queues are
        // empty in the same pass.
        if (keyCode == 0 && bufferEmpty) break;
    }

    std::string typedText;
    for (;;) {
        con.limitRate(30);
        con.restoreScreen();
        con.moveCursor(echoRow, echoColumn);
        con.printLine(typedText);
        const int keyCode = con.readKeyCode();

        if (keyCode == 8) {
            if (!typedText.empty()) typedText.pop_back();
        } else if ((keyCode >= 65 && keyCode <= 90) || (keyCode >= 97 && keyCode <= 122) || keyCode == 32) {
            typedText += static_cast<char>(keyCode);
            typedText = console::toUpperAscii(typedText);
        }
        con.step();

        const Countdown countdown = countdownDisplay(game);
        // Checked before the Enter test, so an expired pass ends the game even on Enter.
        if (countdown.timeLeftSeconds <= 0) showGameOver(game);

        con.presentFrame();
        if (keyCode == 13) break;
    }

    std::string result = typedText;
    con.resumeAutoRefresh();
    return result;
}

}  // namespace game
