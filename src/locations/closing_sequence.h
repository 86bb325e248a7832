// The winning end: the closing screen, then the console's closing prompt.
#pragma once

#include <array>
#include <string_view>

#include "shell/game.h"

namespace locations {

// The seven lines of the closing story, each beginning with "/ ".
extern const std::array<std::string_view, 7> closingStory;

[[noreturn]] void closingSequence(game::Game& game);

}  // namespace locations
