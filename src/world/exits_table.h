// The exits text of every location: the directions in which it can be left,
// as the compass rose reads them. Never printed.
#pragma once

#include <string_view>

#include "shell/game_state.h"

namespace world {

// The exits text of a location (1 to 201), e.g. "NORTH OR SOUTH".
std::string_view exitsText(int location);

// Gives each of the 201 entries of exitsTable its text, in ascending order.
void fillExitsTable(game::GameState& state);

}  // namespace world
