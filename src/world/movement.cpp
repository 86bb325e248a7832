// The direction commands: the command of the turn against the texts of NORTH,
// EAST, SOUTH and WEST, in that order, and one step along the map.
#include "world/movement.h"

#include <cmath>
#include <string_view>

namespace world {

bool movementCommands(game::Game& game) {
    const std::string_view command = game.state.commandText;
    for (const MovementCommand& entry : movementCommandTable) {
        for (std::string_view text : entry.texts) {
            if (command == text) {
                if (tryMove(game, entry.direction)) return true;
                break;
            }
        }
    }
    return false;
}

bool tryMove(game::Game& game, Direction direction) {
    const int location = static_cast<int>(std::lrint(game.state.currentLocation));
    const int target = moveTarget(direction, location);
    if (target == 0) return false;
    game.state.currentLocation = static_cast<game::LocationNumber>(target);
    return true;
}

}  // namespace world
