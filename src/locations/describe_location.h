// The framed description of the current location, printed from the cursor.
#pragma once

#include <string_view>

#include "shell/game.h"

namespace locations {

inline constexpr std::string_view bookCallLine = "/ The Dizo Of Ithra calls out to you.";

void describeLocation(game::Game& game);

}  // namespace locations
