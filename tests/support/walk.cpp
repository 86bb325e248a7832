/*
 * Helpers for whole-game tests. They type shortest walks as one-letter commands on the harness,
 * script the quickest complete win, and build the screens those tests compare frames against.
 * Expected screens are built as row lists from the game's own text tables and turned into a Screen
 * by makeScreen. The game-over and closing screens also get the console's prompt on the last row.
 * The countdown helpers blank out or parse the countdown field, so turn screens compare equal
 * whatever time is left.
 */
#include "support/walk.h"

#include <regex>

#include "locations/closing_sequence.h"
#include "locations/describe_location.h"
#include "locations/location_descriptions.h"
#include "support/fixed_texts.h"
#include "support/shortest_paths.h"

namespace testing_support {

std::string stepCommand(world::Direction direction) {
    switch (direction) {
        case world::Direction::north: return "n";
        case world::Direction::east: return "e";
        case world::Direction::south: return "s";
        case world::Direction::west: return "w";
    }
    // Reached only for a value outside the four enumerators; the caller then gets an empty
    // command.
    return "";
}

int walk(GameHarness& h, int from, int to) {
    // When from equals to, the walk is empty and nothing is typed.
    for (world::Direction direction : shortestWalk(from, to)) h.command(stepCommand(direction));
    return to;
}

std::int64_t scriptQuickWin(GameHarness& h) {
    h.passIntro();
    walk(h, 1, 201);
    h.command("take book of ithra");
    walk(h, 201, 4);
    h.keys.type("use book of ithra");
    // The clock is read before enter() taps the key, so this is the moment the Enter press is
    // scripted.
    const std::int64_t enter = h.keys.time();
    h.keys.enter();
    return enter;
}

Screen withoutCountdown(Screen screen) {
    screen[countdownRow - 1].replace(countdownColumn - 1, countdownWidth, countdownWidth, ' ');
    return screen;
}

std::optional<CountdownShown> readCountdown(const Screen& screen) {
    const std::string& row = screen[countdownRow - 1];
    // The rest of the row must be blank; any other text there means this is not a countdown row.
    if (withoutCountdown(screen)[countdownRow - 1] != padded("")) return std::nullopt;
    const std::string line = row.substr(countdownColumn - 1, countdownWidth);
    // Layout: " [  ", four minute characters, ':' at offset 8, two second characters, then "  ]"
    // to the end of the field. Example: " [     5:59  ]" gives minutes "   5" and seconds "59".
    if (line.substr(0, 4) != " [  " || line[8] != ':' || line.substr(11) != "  ]") return std::nullopt;
    const std::string minutes = line.substr(4, 4);
    const std::string seconds = line.substr(9, 2);
    // Leading blanks and an optional minus are allowed, so a seconds field of "-0" passes and is
    // kept as text.
    static const std::regex field(R"( *-?\d+)");
    if (!std::regex_match(minutes, field) || !std::regex_match(seconds, field)) return std::nullopt;
    return CountdownShown{std::stoi(minutes), seconds};
}

Screen turnScreen(int location, bool hasBook, const std::string& echo) {
    using world::Direction;
    // moveTarget gives 0 where no rule leaves the location, so a compass letter is shown only
    // where a move exists.
    const auto leads = [location](Direction direction) { return world::moveTarget(direction, location) != 0; };
    const Screen main = mainScreenRows(leads(Direction::north), leads(Direction::west), leads(Direction::east),
                                       leads(Direction::south));
    std::vector<std::string> rows(main.begin(), main.end());

    const std::string rule(72, '_');
    // Locations count from 1 and the description table from 0.
    const auto& description = locations::locationDescriptions[static_cast<std::size_t>(location - 1)];
    rows.push_back(rule);
    for (int i = 0; i < description.lineCount; ++i) rows.emplace_back(description.lines[static_cast<std::size_t>(i)]);
    rows.push_back(rule);
    // The book call appears only at 201, and only until the book has been taken.
    if (location == 201 && !hasBook) rows.emplace_back(locations::bookCallLine);
    rows.push_back("> " + echo);
    return makeScreen(rows);
}

Screen inventoryScreen(bool hasBook) {
    std::vector<std::string> rows = {std::string(inventoryHeading), "", std::string(lanternLine),
                                     std::string(swordLine)};
    if (hasBook) rows.emplace_back(bookLine);
    rows.emplace_back(keyPrompt);
    return makeScreen(rows);
}

Screen helpScreen() { return makeScreen(std::vector<std::string>(helpLines.begin(), helpLines.end())); }

Screen replyScreen(const std::vector<std::string_view>& lines) {
    return makeScreen(std::vector<std::string>(lines.begin(), lines.end()));
}

Screen withClosingPrompt(Screen screen) {
    screen[console::screenRows - 1] = padded(closingPrompt);
    return screen;
}

Screen gameOverScreen() {
    return withClosingPrompt(makeScreen(std::vector<std::string>(gameOverLines.begin(), gameOverLines.end())));
}

Screen closingScreen() {
    const std::string rule(75, '-');
    std::vector<std::string> rows{rule};
    rows.insert(rows.end(), locations::closingStory.begin(), locations::closingStory.end());
    rows.push_back(rule);
    rows.insert(rows.end(), farewellLines.begin(), farewellLines.end());
    return withClosingPrompt(makeScreen(rows));
}

}  // namespace testing_support
