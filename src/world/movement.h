// The map: one-way move rules of the four directions, and the direction
// commands that walk it.
#pragma once

#include <array>
#include <string_view>

#include "shell/game.h"

namespace world {

enum class Direction { north, east, south, west };

struct MoveRule {
    Direction direction;
    int fromLocation;
    int toLocation;
};

inline constexpr int moveRuleCount = 436;
extern const std::array<MoveRule, moveRuleCount> moveTable;

// Where a move in the direction leads from the location; 0 where there is no rule.
int moveTarget(Direction direction, int fromLocation);

struct MovementCommand {
    Direction direction;
    std::array<std::string_view, 3> texts;  // e.g. "GO NORTH", "NORTH", "N"
};
// NORTH, EAST, SOUTH, WEST: the order of the command tests.
extern const std::array<MovementCommand, 4> movementCommandTable;

// Tests commandText against the four directions; returns true when the player
// moved (the command then ends at once).
bool movementCommands(game::Game& game);
// Moves one step in the direction when the current location has a rule for it.
bool tryMove(game::Game& game, Direction direction);

}  // namespace world
