// The fixed texts a player must see word for word, each written once, as the
// game's required wording has them (never taken from the game's own tables):
// the help and inventory screens, the game-over and farewell lines, the key
// prompts and the place and form of the countdown.
#pragma once

#include <array>
#include <string_view>

namespace testing_support {

// The console's prompt on row 30 before the program ends with a key.
inline constexpr std::string_view closingPrompt = "Press any key to continue";

// The last line of the help and inventory screens.
inline constexpr std::string_view keyPrompt = "PRESS ANY KEY...";

// The help screen from row 1; "" is a blank row.
inline constexpr std::array<std::string_view, 12> helpLines = {
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "TALK                         - TALK TO SOMEONE",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
    "",
    keyPrompt,
};

// The inventory screen's heading, the blank row under it, and one line for
// each item carried.
inline constexpr std::string_view inventoryHeading = "INVENTORY...";
inline constexpr std::string_view lanternLine = "/ Lantern / An old dented tin lantern to vanquish the darkness.";
inline constexpr std::string_view swordLine = "/ Sword / Crafted out of only the finest steel in the region.";
inline constexpr std::string_view bookLine = "/ Dizo / An unreadable book.";

// The game-over screen from row 1, when the time has run out.
inline constexpr std::array<std::string_view, 5> gameOverLines = {
    "/ The walls begin to tremble before you and the floor gives way,",
    "/ and you fall into the dark abyss below. Your adventure ends here,",
    "/ until next time.",
    "",
    "/ Game Over...",
};

// The farewell under the closing story of a won game.
inline constexpr std::array<std::string_view, 6> farewellLines = {
    "/",
    "/            Thank you for playing",
    "/",
    "/                    -The Vozera Of Morvayne - The Dizo Of Ithra",
    "/",
    "/ Until next time.",
};

// The countdown while a command is read: " [  MMMM:SS  ]" on row 2 from
// column 32, the minutes and the seconds right-aligned in their fields.
inline constexpr int countdownRow = 2;
inline constexpr int countdownColumn = 32;
inline constexpr int countdownWidth = 14;

}  // namespace testing_support
