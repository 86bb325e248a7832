// The running game: its state and the console it plays on. Every operation of
// the shell, the world, the locations and the interactions takes a Game.
#pragma once

#include "console/console.h"
#include "shell/game_state.h"

namespace game {

struct Game {
    explicit Game(console::Console& gameConsole) : console(gameConsole) {}
    console::Console& console;
    GameState state;
};

// The whole program's game: start-up, introduction and the endless turn loop.
[[noreturn]] void initGame(Game& game);

}  // namespace game
