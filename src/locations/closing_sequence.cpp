/*
 * Sets the console colours and clears the screen. It then prints the closing story between two
 * 75-hyphen rules, followed by the farewell lines. Finally it waits for one key and ends the
 * program.
 */
#include "locations/closing_sequence.h"

#include <array>
#include <string>

namespace locations {

namespace {
const std::string closingRule(75, '-');
constexpr std::array<std::string_view, 6> farewellLines = {
    "/",
    "/            Thank you for playing",
    "/",
    "/                    -The Vozera Of Morvayne - The Dizo Of Ithra",
    "/",
    "/ Until next time.",
};
}  // namespace

void closingSequence(game::Game& game) {
    console::Console& con = game.console;
    con.setColour(15, 0);
    con.clearScreen();
    con.printLine(closingRule);
    for (std::string_view line : closingStory) con.printLine(line);
    con.printLine(closingRule);
    for (std::string_view line : farewellLines) con.printLine(line);
    con.takeNextKey();
    con.endProgram();
}

}  // namespace locations
