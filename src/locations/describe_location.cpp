/*
 * Prints the current location's description between two underscore rules, starting at the cursor.
 * At location 201 it adds the Dizo's call while hasBook is 0. The float location is compared with
 * each whole number from 1 to locationCount, and lineCount decides how many of the entry's lines
 * are printed.
 */
#include "locations/describe_location.h"

#include <string>

#include "locations/location_descriptions.h"

namespace locations {

namespace {
const std::string descriptionRule(descriptionWidth, '_');
}

void describeLocation(game::Game& game) {
    console::Console& con = game.console;
    const game::GameState& state = game.state;

    const LocationDescription* description = nullptr;
    for (int location = 1; location <= game::locationCount; ++location) {
        if (state.currentLocation == static_cast<float>(location)) {
            description = &locationDescriptions[static_cast<std::size_t>(location - 1)];
        }
    }
    // A location that is not a whole number from 1 to locationCount prints nothing, not even the
    // rules.
    if (description == nullptr) return;

    con.printLine(descriptionRule);
    for (int i = 0; i < description->lineCount; ++i) con.printLine(description->lines[static_cast<std::size_t>(i)]);
    con.printLine(descriptionRule);
    if (state.currentLocation == 201 && state.hasBook == 0) con.printLine(bookCallLine);
}

}  // namespace locations
