// Playing the game from place to place on the scripted host: shortest walks
// typed one step at a time, and the screens a player meets on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_harness.h"
#include "world/movement.h"

namespace testing_support {

// The one-letter command of a direction, in lower case as a player types it.
std::string stepCommand(world::Direction direction);

// Scripts the shortest walk from `from` to `to`, one command and Enter per
// step, and returns the location it leads to (`to`).
int walk(GameHarness& h, int from, int to);

// Scripts the quickest win from the start: the introduction, the walk to
// 201, TAKE BOOK OF ITHRA, the walk to 4 and USE BOOK OF ITHRA typed there.
// Returns the moment of that last Enter press.
std::int64_t scriptQuickWin(GameHarness& h);

// Row 2 with the countdown cut out, so that turn screens compare whatever
// time is left.
Screen withoutCountdown(Screen screen);

// The countdown that row 2 shows, when the row holds nothing but the
// countdown in its place and form: the minutes, and the seconds field as
// drawn (" 5", "-0", "59").
struct CountdownShown {
    int minutes;
    std::string seconds;
};
std::optional<CountdownShown> readCountdown(const Screen& screen);

// The screen of a turn at a location, the countdown cut out: the main screen
// with the compass letters of the location's move rules, the framed
// description, the book call at 201 while the book lies there, and the prompt
// with the text typed so far.
Screen turnScreen(int location, bool hasBook = false, const std::string& echo = "");

// The inventory screen, with or without the book.
Screen inventoryScreen(bool hasBook);

// The help screen.
Screen helpScreen();

// A reply screen: the lines from row 1, every other row blank.
Screen replyScreen(const std::vector<std::string_view>& lines);

// The screen with the console's closing prompt on row 30.
Screen withClosingPrompt(Screen screen);

// The game-over screen, with the console's prompt on row 30.
Screen gameOverScreen();

// The winning screen: the closing story between two rules of hyphens and the
// farewell lines, with the console's prompt on row 30.
Screen closingScreen();

}  // namespace testing_support
