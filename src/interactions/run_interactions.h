// Runs every interaction rule that holds for the command, in table order.
#pragma once

#include <span>
#include <string_view>

#include "shell/game.h"

namespace interactions {

void runInteractions(game::Game& game);
// A reply screen: cleared, the lines from row 1, then a key.
void showReply(game::Game& game, std::span<const std::string_view> lines);

}  // namespace interactions
