// The Vozera Of Morvayne - The Dizo Of Ithra.
#include "console/sdl/window.h"
#include "shell/game.h"

int main() {
    return console::runInWindow([](console::Console& con) {
        game::Game game(con);
        game::initGame(game);
    });
}
