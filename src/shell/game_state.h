// Everything the game remembers: one record, alive from start-up to the end.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int locationCount = 201;
inline constexpr std::string_view gameTitle = "The Vozera Of Morvayne - The Dizo Of Ithra";

// A whole number from 1 to locationCount, held in single precision.
using LocationNumber = float;

struct GameState {
    LocationNumber currentLocation = 0;
    float hasLantern = 0;
    float hasSword = 0;
    float hasBook = 0;
    double deadlineSeconds = 0;
    float timeLimitMinutes = 0;
    float timeLimitSeconds = 0;
    float timeLimitTotalSeconds = 0;
    std::array<std::string, locationCount> exitsTable{};  // index: location - 1
    std::string commandText;
};

}  // namespace game
