#include "support/walk.h"

#include "locations/closing_sequence.h"
#include "locations/describe_location.h"
#include "locations/location_descriptions.h"
#include "world/shortest_paths.h"

namespace testing_support {

std::string stepCommand(world::Direction direction) {
    switch (direction) {
        case world::Direction::north: return "n";
        case world::Direction::east: return "e";
        case world::Direction::south: return "s";
        case world::Direction::west: return "w";
    }
    return "";
}

int walk(GameHarness& h, int from, int to) {
    for (world::Direction direction : world::shortestWalk(from, to)) h.command(stepCommand(direction));
    return to;
}

Screen withoutCountdown(Screen screen) {
    screen[1].replace(31, 14, std::string(14, ' '));
    return screen;
}

Screen turnScreen(int location, bool hasBook, const std::string& echo) {
    using world::Direction;
    const auto leads = [location](Direction direction) { return world::moveTarget(direction, location) != 0; };
    const Screen main = mainScreenRows(leads(Direction::north), leads(Direction::west), leads(Direction::east),
                                       leads(Direction::south));
    std::vector<std::string> rows(main.begin(), main.end());

    const std::string rule(72, '_');
    const auto& description = locations::locationDescriptions[static_cast<std::size_t>(location - 1)];
    rows.push_back(rule);
    for (int i = 0; i < description.lineCount; ++i) rows.emplace_back(description.lines[static_cast<std::size_t>(i)]);
    rows.push_back(rule);
    if (location == 201 && !hasBook) rows.emplace_back(locations::bookCallLine);
    rows.push_back("> " + echo);
    return makeScreen(rows);
}

Screen inventoryScreen(bool hasBook) {
    std::vector<std::string> rows = {
        "INVENTORY...",
        "",
        "/ Lantern / An old dented tin lantern to vanquish the darkness.",
        "/ Sword / Crafted out of only the finest steel in the region.",
    };
    if (hasBook) rows.emplace_back("/ Dizo / An unreadable book.");
    rows.emplace_back("PRESS ANY KEY...");
    return makeScreen(rows);
}

Screen replyScreen(const std::vector<std::string_view>& lines) {
    return makeScreen(std::vector<std::string>(lines.begin(), lines.end()));
}

Screen closingScreen() {
    const std::string rule(75, '-');
    std::vector<std::string> rows{rule};
    rows.insert(rows.end(), locations::closingStory.begin(), locations::closingStory.end());
    rows.push_back(rule);
    for (const char* line : {"/", "/            Thank you for playing", "/",
                             "/                    -The Vozera Of Morvayne - The Dizo Of Ithra", "/",
                             "/ Until next time."}) {
        rows.emplace_back(line);
    }
    Screen screen = makeScreen(rows);
    screen[29] = "Press any key to continue" + std::string(55, ' ');
    return screen;
}

}  // namespace testing_support
