// The exits text of every location, held as the texts in use with the
// locations that carry each, and spread at compile time into one entry per
// location.
#include "world/exits_table.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace world {
namespace {

// One exits text and the locations that share it; the span views one of the constexpr arrays
// below.
struct ExitsGroup {
    std::string_view text;
    std::span<const int> locations;
};

// Location numbers, 1 to 201; each must appear in exactly one array, which buildExitsByLocation
// checks.
constexpr int eastOnly[] = {99, 101, 138};
constexpr int northOnly[] = {98};
constexpr int southOnly[] = {1, 52};
constexpr int westOnly[] = {96, 107};
constexpr int eastOrSouth[] = {19, 38, 41, 85, 157, 168, 174, 182, 192};
constexpr int eastOrWest[] = {
    9,   16,  20,  24,  28,  37,  39,  40,  50,  54,  58,  67,  76,  80,  81,
    87,  93,  125, 126, 134, 143, 153, 158, 159, 162, 166, 172, 179, 190, 191,
};
constexpr int northOrEast[] = {
    4,   17,  27,  32,  46,  51,  55,  70,  71,  79,  89,  92,  108, 111,
    124, 130, 132, 139, 145, 155, 161, 169, 181, 184, 188, 194, 197, 201,
};
constexpr int northOrSouth[] = {
    3,   7,   10,  12,  26,  35,  42,  48,  56,  60,  62,  65,  69,
    74,  78,  83,  102, 103, 114, 115, 117, 118, 119, 121, 122, 123,
    128, 136, 144, 147, 148, 149, 151, 156, 160, 164, 177, 193, 196,
};
constexpr int northOrWest[] = {
    6, 13, 29, 34, 43, 49, 53, 64, 73, 84, 105, 127, 141, 152, 170, 176, 189, 200,
};
constexpr int southOrEast[] = {25, 44, 57, 90, 106, 112};
constexpr int southOrWest[] = {8, 36, 47, 66, 91, 113};
constexpr int westOrSouth[] = {
    21, 75, 94, 109, 129, 131, 133, 135, 142, 146, 163, 175, 183, 186, 195, 199,
};
constexpr int eastWestOrNorth[] = {88, 110};
constexpr int eastWestOrSouth[] = {5, 33, 59, 63, 68, 72, 77, 82, 104, 154, 167, 185, 198};
constexpr int northEastOrWest[] = {61, 100, 173, 180};
constexpr int northSouthOrEast[] = {2, 14, 22, 30, 95, 116, 120, 171};
constexpr int northSouthOrWest[] = {11, 15, 18, 23, 31, 45, 86, 97, 150, 165, 178, 187};
constexpr int southEastOrWest[] = {140};
constexpr int allFour[] = {137};

// The compass rose only searches these texts for the words NORTH, EAST, SOUTH and WEST, so their
// word order and punctuation do not matter; each text is non-empty, which the build relies on.
constexpr std::array<ExitsGroup, 19> exitsGroups{{
    {"EAST", eastOnly},
    {"NORTH", northOnly},
    {"SOUTH", southOnly},
    {"WEST", westOnly},
    {"EAST OR SOUTH", eastOrSouth},
    {"EAST OR WEST", eastOrWest},
    {"NORTH OR EAST", northOrEast},
    {"NORTH OR SOUTH", northOrSouth},
    {"NORTH OR WEST", northOrWest},
    {"SOUTH OR EAST", southOrEast},
    {"SOUTH OR WEST", southOrWest},
    {"WEST OR SOUTH", westOrSouth},
    {"EAST, WEST, OR NORTH", eastWestOrNorth},
    {"EAST, WEST, OR SOUTH", eastWestOrSouth},
    {"NORTH, EAST, OR WEST", northEastOrWest},
    {"NORTH, SOUTH, OR EAST", northSouthOrEast},
    {"NORTH, SOUTH, OR WEST", northSouthOrWest},
    {"SOUTH, EAST, OR WEST", southEastOrWest},
    {"NORTH, SOUTH, EAST, OR WEST", allFour},
}};

// One text per location (index: location - 1). Fails to compile unless every
// location from 1 to 201 stands in exactly one group.
consteval std::array<std::string_view, game::locationCount> buildExitsByLocation() {
    std::array<std::string_view, game::locationCount> byLocation{};
    for (const ExitsGroup& group : exitsGroups) {
        for (int location : group.locations) {
            // A throw reached during constant evaluation makes the consteval call ill-formed, so
            // each of these checks fails the build instead of running.
            if (location < 1 || location > game::locationCount) throw "location out of range";
            auto& entry = byLocation[static_cast<std::size_t>(location - 1)];
            // A still-empty entry marks a location not yet given a text.
            if (!entry.empty()) throw "location in two groups";
            entry = group.text;
        }
    }
    // After all groups, any empty entry is a location no group named; for example location 137 can
    // only have come from allFour and holds NORTH, SOUTH, EAST, OR WEST.
    for (std::string_view entry : byLocation) {
        if (entry.empty()) throw "location without exits text";
    }
    return byLocation;
}

// Built at compile time, so the program carries the finished 201-entry table and does no work at
// start-up to build it.
constexpr std::array<std::string_view, game::locationCount> exitsByLocation = buildExitsByLocation();

}  // namespace

std::string_view exitsText(int location) {
    // Numbers outside 1 to 201 give an empty view rather than an out-of-range read.
    if (location < 1 || location > game::locationCount) return {};
    return exitsByLocation[static_cast<std::size_t>(location - 1)];
}

void fillExitsTable(game::GameState& state) {
    for (int location = 1; location <= game::locationCount; ++location) {
        // Copies each view into a std::string, so exitsTable holds its own text; every entry is
        // overwritten, whatever it held before.
        state.exitsTable[static_cast<std::size_t>(location - 1)] = std::string(exitsText(location));
    }
}

}  // namespace world
