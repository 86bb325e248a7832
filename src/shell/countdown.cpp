/*
 * Turns the stored deadline and the current clock moment into minutes and seconds left, formats
 * them with countdownPicture and draws them at row 2, column 32; the game-over screen shows its
 * text and then ends the program.
 */
#include <cmath>

#include "console/text.h"
#include "shell/shell.h"

namespace game {

Countdown computeCountdown(double deadlineSeconds, double moment) {
    Countdown countdown;
    countdown.timeLeftSeconds = static_cast<long double>(deadlineSeconds - moment);
    // Whole seconds, halves to even, then whole minutes truncated toward zero.
    const long long wholeSeconds = std::llrint(countdown.timeLeftSeconds);
    // Example: 125.4 s left rounds to 125, giving 2 minutes and 5.4 seconds; the seconds keep the
    // fraction because they come from the unrounded time left.
    countdown.countdownMinutes = static_cast<float>(wholeSeconds / 60);
    const float minuteSeconds = countdown.countdownMinutes * 60.0f;
    countdown.countdownSeconds =
        static_cast<float>(countdown.timeLeftSeconds - static_cast<long double>(minuteSeconds));
    return countdown;
}

std::string countdownLine(const Countdown& countdown) {
    std::string line;
    // The second call resumes at the position the first returned, so both fields fill one line.
    const int next = console::formatPicture(countdownPicture, countdown.countdownMinutes, 0, line);
    console::formatPicture(countdownPicture, countdown.countdownSeconds, next, line);
    return line;
}

Countdown countdownDisplay(Game& game) {
    console::Console& con = game.console;
    const double moment = con.readMoment(0.1);
    const Countdown countdown = computeCountdown(game.state.deadlineSeconds, moment);
    con.moveCursor(2, 32);
    con.printLine(countdownLine(countdown));
    return countdown;
}

void showGameOver(Game& game) {
    console::Console& con = game.console;
    con.clearScreen();
    for (std::string_view line : gameOverText) con.printLine(line);
    con.presentFrame();
    con.endProgram();
}

}  // namespace game
