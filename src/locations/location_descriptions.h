// The description of every location: 1 to 4 lines of exactly 72 characters
// (a blank, the words, blanks up to the 72nd character).
#pragma once

#include <array>
#include <string_view>

#include "shell/game_state.h"

namespace locations {

inline constexpr int descriptionWidth = 72;

struct LocationDescription {
    int lineCount;
    std::array<std::string_view, 4> lines;
};

// Index: location number - 1.
extern const std::array<LocationDescription, game::locationCount> locationDescriptions;

}  // namespace locations
