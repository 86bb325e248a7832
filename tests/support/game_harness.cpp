/*
 * Builds and reads a scripted game. The harness wires the host, console and game together, and
 * run() plays the game until initGame leaves by an exception. Looks and kept frames are registered
 * with the host before the run and filled in while it goes. The helpers here turn console frames
 * into 80-column text rows and build expected screens, including the main screen's first 20 rows.
 */
#include "support/game_harness.h"

#include <sstream>

#include "shell/book_picture.h"
#include "shell/game_state.h"

namespace testing_support {

Screen screenOf(const console::Frame& frame) {
    Screen rows;
    for (int row = 1; row <= console::screenRows; ++row) rows.push_back(frame.rowText(row));
    return rows;
}

std::string describe(const Screen& screen) {
    std::ostringstream out;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        std::string row = screen[i];
        while (!row.empty() && row.back() == ' ') row.pop_back();
        // Row numbers are padded to two characters so that the rows line up.
        out << (i + 1 < 10 ? " " : "") << i + 1 << "|" << row << "\n";
    }
    return out.str();
}

Screen makeScreen(const std::vector<std::string>& rows) {
    Screen screen(console::screenRows, std::string(console::screenColumns, ' '));
    // Rows past the screen's height are dropped, and any missing rows stay blank.
    for (std::size_t i = 0; i < rows.size() && i < screen.size(); ++i) {
        screen[i] = padded(rows[i]);
    }
    return screen;
}

std::string padded(std::string_view text) {
    std::string row(text);
    // Longer text is cut at column 80, and shorter text is padded with blanks.
    row.resize(console::screenColumns, ' ');
    return row;
}

// Members are initialised in the order they are declared, so host exists before con uses it and
// con exists before game uses it.
GameHarness::GameHarness(std::int64_t startTimeOfDayMs) : host(startTimeOfDayMs), con(host), game(con), keys(host, 0) {
    host.attach(con);
}

GameHarness::End GameHarness::run() {
    try {
        game::initGame(game);
    } catch (const console::ProgramStopped& stopped) {
        // ProgramStopped tells apart an end after the closing prompt from a stop without one, such
        // as a closed window.
        return stopped.afterPrompt ? End::afterPrompt : End::stopped;
    } catch (const ScriptExhausted&) {
        return End::scriptExhausted;
    }
    return End::scriptExhausted;  // not reached: initGame never returns
}

GameHarness& GameHarness::passIntro() {
    // The introduction keys never start before 500 ms, but they start later if the script has
    // already moved past that.
    keys.at(std::max<std::int64_t>(keys.time(), 500));
    keys.tap(console::keySpace).tap(console::keySpace).wait(300);
    return *this;
}

GameHarness& GameHarness::command(const std::string& text) {
    keys.command(text);
    keys.wait(300);
    return *this;
}

const Look& GameHarness::lookAt(std::int64_t at) {
    Look& look = looks_.emplace_back();
    // The lambda holds a reference into the deque; if the run never reaches the moment, `at` stays
    // -1.
    host.watchAt(at, [this, &look, at] {
        look.at = at;
        look.location = location();
        look.hasBook = game.state.hasBook;
        look.screen = screen();
    });
    return look;
}

void GameHarness::keepFrames(std::int64_t from) {
    host.onFrame = [this, from](std::int64_t at, const console::Frame& frame) {
        // This replaces any earlier onFrame handler; frames shown before `from` are ignored.
        if (at >= from) frames_.push_back({at, location(), screenOf(frame)});
    };
}

Screen mainScreenRows(bool north, bool west, bool east, bool south) {
    std::vector<std::string> rows(3, "");
    for (std::string_view line : game::bookPicture) rows.emplace_back(line);
    // Three blank rows, the seven picture rows and two more blanks put the title on row 13.
    rows.insert(rows.end(), 2, "");
    rows.push_back(std::string(18, ' ') + std::string(game::gameTitle));
    rows.push_back("");
    rows.push_back(std::string(38, ' ') + (north ? "N" : ""));
    rows.push_back(std::string("*---------------------------------* ") + (west ? "W" : " ") + " + " + (east ? "E" : " ") +
                   " *------------------------------------*");
    rows.push_back(std::string(38, ' ') + (south ? "S" : ""));
    rows.push_back("");
    rows.push_back("If you are stuck just type HELP.");
    rows.push_back("");
    Screen screen = makeScreen(rows);
    // makeScreen gives 30 rows, and they are cut to the 20 that make up the main screen.
    screen.resize(20);
    return screen;
}

}  // namespace testing_support
