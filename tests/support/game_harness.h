// A whole game on the scripted host: the console, the game and a way to run
// it to the end of its script and read what it showed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "shell/game.h"
#include "support/keyboard_script.h"
#include "support/scripted_host.h"

namespace testing_support {

using Screen = std::vector<std::string>;  // 30 rows of 80 characters

Screen screenOf(const console::Frame& frame);
// Rows with their trailing blanks cut, for readable failure messages.
std::string describe(const Screen& screen);
// A screen from rows given without trailing blanks; missing rows are blank.
Screen makeScreen(const std::vector<std::string>& rows);

class GameHarness {
public:
    enum class End { afterPrompt, stopped, scriptExhausted };

    explicit GameHarness(std::int64_t startTimeOfDayMs = 12LL * 3600 * 1000);

    // Runs the game until it ends or the script runs out.
    End run();

    ScriptedHost host;
    console::Console con;
    game::Game game;
    KeyboardScript keys;

    Screen screen() const { return screenOf(con.snapshot()); }
    Screen lastFrame() const { return screenOf(host.lastFrame()); }
    int location() const { return static_cast<int>(game.state.currentLocation); }

    // The two keys that end the introduction.
    GameHarness& passIntro();
    // Types a command and Enter, and leaves time for the reader to take it.
    GameHarness& command(const std::string& text);
};

// The rows of the main screen (1 to 20) for a location's compass letters.
Screen mainScreenRows(bool north, bool west, bool east, bool south);

}  // namespace testing_support
