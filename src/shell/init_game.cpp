/*
 * Sets the opening state (location 1, lantern and sword held, no book), a 1440-minute limit of
 * 86400 seconds and the exits table, then the introduction, which needs that total to set the
 * deadline, and the endless turn loop.
 */
#include "shell/game.h"
#include "shell/shell.h"
#include "world/exits_table.h"

namespace game {

void initGame(Game& game) {
    console::Console& con = game.console;
    GameState& state = game.state;
    con.setWindowTitle(gameTitle);
    state.currentLocation = 1;
    state.hasLantern = 1;
    state.hasSword = 1;
    state.hasBook = 0;
    con.initScreen();
    con.setColour(15, 0);
    con.clearScreen();
    state.timeLimitMinutes = 1440;
    state.timeLimitSeconds = 0;
    state.timeLimitTotalSeconds = state.timeLimitSeconds + state.timeLimitMinutes * 60.0f;
    world::fillExitsTable(state);
    showIntro(game);
    gameLoop(game);
}

}  // namespace game
