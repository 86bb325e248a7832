// The game shell: introduction, turn loop and main screen, command handling,
// timed command input with its countdown, and the game-over screen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/game.h"

namespace game {

void showIntro(Game& game);

[[noreturn]] void gameLoop(Game& game);
void drawMainScreen(Game& game);
void compassRose(Game& game);

void handleCommand(Game& game);
void normaliseCommand(GameState& state);
[[noreturn]] void quitGame(Game& game);
void showHelp(Game& game);
void showInventory(Game& game);

// Reads one command key by key against the countdown. Never returns when the
// time runs out.
std::string readTimedCommand(Game& game);

// The time left, as one pass of the command reader works it out.
struct Countdown {
    long double timeLeftSeconds = 0;
    float countdownMinutes = 0;
    float countdownSeconds = 0;
};
Countdown computeCountdown(double deadlineSeconds, double moment);
// The countdown line for the time left, from countdownPicture.
std::string countdownLine(const Countdown& countdown);
Countdown countdownDisplay(Game& game);
[[noreturn]] void showGameOver(Game& game);

inline constexpr std::string_view countdownPicture = " [  ####:##  ]";
inline constexpr std::array<std::string_view, 5> gameOverText = {
    "/ The walls begin to tremble before you and the floor gives way,",
    "/ and you fall into the dark abyss below. Your adventure ends here,",
    "/ until next time.",
    "",
    "/ Game Over...",
};

inline constexpr std::string_view hintLine = "If you are stuck just type HELP.";
inline constexpr std::string_view promptText = "> ";

}  // namespace game
