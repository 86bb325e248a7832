// A whole game on the scripted host: the console, the game and a way to run
// it to the end of its script and read what it showed.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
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
// One row of the screen: the text and blanks up to column 80.
std::string padded(std::string_view text);

// What the game showed, and where the player stood, at one moment of the
// script. `at` stays -1 when the run ended before that moment.
struct Look {
    std::int64_t at = -1;
    int location = 0;
    float hasBook = -1;
    Screen screen;
};

// A frame the window was given, the moment it was given at and the player's
// location then.
struct Shown {
    std::int64_t at;
    int location;
    Screen screen;
};

// Plays keys scripted beforehand and keeps what the game showed: the script
// is written first (keys, looks, the frames to keep), the run follows, and
// the looks and frames are read afterwards.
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

    // A look at the game when the run reaches the script's current moment,
    // or the given one; filled in by the run.
    const Look& look() { return lookAt(keys.time()); }
    const Look& lookAt(std::int64_t at);
    // Keeps every frame shown from the given moment on.
    void keepFrames(std::int64_t from = 0);
    const std::vector<Shown>& frames() const { return frames_; }

private:
    std::deque<Look> looks_;  // a deque, so that the references handed out stay valid
    std::vector<Shown> frames_;
};

// The rows of the main screen (1 to 20) for a location's compass letters.
Screen mainScreenRows(bool north, bool west, bool east, bool south);

}  // namespace testing_support
