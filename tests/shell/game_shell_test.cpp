/*
 * Plays whole games through the harness to check the shell around the story. It covers the banner
 * waiting for two keys before the clock starts, the first turn's screen, and the echo and editing
 * of typed commands. It also covers a long echo moving below the prompt or scrolling the screen,
 * the help, inventory and quit commands, and closing the window in each phase. Each test writes
 * its key script first, runs the game until it stops or the script runs out, then compares frames
 * with screens built from the fixed texts, with the countdown cut out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/game_state.h"
#include "shell/shell.h"
#include "shell/story_banner.h"
#include "support/game_harness.h"
#include "support/walk.h"

using namespace testing_support;
using console::keyBackspace;
using console::keyEnter;
using console::keyLeftShift;
using console::keySpace;

namespace {

TEST(GameStart, TheBannerWaitsForTwoKeysUnderTheWindowTitle) {
    GameHarness h;
    // A single Space at 800 ms leaves the banner waiting for its second key when the script runs
    // out.
    h.keys.at(800).tap(keySpace);
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    EXPECT_EQ(h.host.title(), game::gameTitle);
    EXPECT_TRUE(h.host.screenOpened());
    std::vector<std::string> rows(game::storyBanner.begin(), game::storyBanner.end());
    EXPECT_EQ(h.screen(), makeScreen(rows)) << describe(h.screen());
    // A deadline of 0.0 shows the clock is still unset after one key; the limit itself is already
    // 86400 s, a day.
    EXPECT_EQ(h.game.state.deadlineSeconds, 0.0);  // one key taken, the clock not started
    EXPECT_EQ(h.game.state.timeLimitTotalSeconds, 86400.0f);
}

TEST(GameStart, FirstTurnAtLocation1ShowsOnlySouthAndThePromptUnderTheDescription) {
    GameHarness h;
    h.passIntro();
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    EXPECT_EQ(h.location(), 1);
    const Screen frame = h.lastFrame();
    // Location 1 has only its south exit, so the compass shows just S.
    EXPECT_EQ(withoutCountdown(frame), turnScreen(1, false, "")) << describe(frame);
    EXPECT_TRUE(readCountdown(frame)) << frame[1];
    EXPECT_EQ(frame[25].substr(0, 2), "> ");  // row 26
}

TEST(GameStart, KeysPressedWithTheIntroductionsLastKeyNeverReachTheCommand) {
    GameHarness h;
    // With pace(0, 0), both Spaces and "xy" fall at 500 ms together, with the Spaces held down.
    // The normal 60/90 ms pacing then resumes for the real command.
    h.keys.at(500).pace(0, 0).press(keySpace).press(keySpace).type("xy").pace(60, 90).wait(300);
    h.keys.type("s");
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    // Only the S typed after the wait reaches the echo, so "XY" must be missing.
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1, false, "S"))
        << describe(h.lastFrame());
}

struct EchoCase {
    const char* name;
    // Pieces are typed in order, so a Shift-held letter can sit between plain text pieces.
    std::vector<std::string> script;  // typed text; "^x" is Shift held with x
    std::string echo;
};

TEST(CommandInput, EchoesCapitalsAndBlanksAndEditsWithBackspace) {
    const EchoCase cases[] = {
        {"lower case", {"go south"}, "GO SOUTH"},
        {"Shift variations", {"^g", "o s", "^o", "^u", "th"}, "GO SOUTH"},
        {"backspace", {"go sx\b", "outh"}, "GO SOUTH"},
        {"backspace on empty text", {"\b\b", "s"}, "S"},
        {"digits and punctuation ignored", {"g1o s?o.u-t=h9"}, "GO SOUTH"},
        {"blanks kept as typed", {"  go  s "}, "  GO  S "},
    };
    for (const EchoCase& c : cases) {
        GameHarness h;
        h.passIntro();
        for (const std::string& piece : c.script) {
            // A two-character piece starting with '^' is one letter tapped under Left Shift;
            // anything else is typed key by key.
            if (piece.size() == 2 && piece[0] == '^') {
                h.keys.tapWith(keyLeftShift, testing_support::strokeFor(piece[1]).key);
            } else {
                h.keys.type(piece);
            }
        }
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted) << c.name;
        EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1, false, c.echo))
            << c.name << "\n" << describe(h.lastFrame());
    }
}

TEST(CommandInput, TabEscapeArrowsFunctionKeysAndDeleteChangeNothing) {
    GameHarness h;
    h.passIntro();
    h.keys.type("g");
    // Each of these keys is tapped between "g" and "o", and none of them may leave a mark in the
    // echo.
    for (auto key : {console::keyTab, console::keyEscape, console::keyUp, console::keyF1, console::keyDelete}) {
        h.keys.tap(key);
    }
    h.keys.type("o");
    h.run();
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1, false, "GO"))
        << describe(h.lastFrame());
}

TEST(CommandInput, CtrlJEndsTheCommandLikeEnterAndCtrlHAppendsH) {
    GameHarness h;
    h.passIntro();
    // Ctrl+H appends an H, which the following Backspace removes, leaving "S".
    h.keys.type("s").tapWith(console::keyLeftCtrl, console::keyH).tap(keyBackspace);
    h.keys.tapWith(console::keyLeftCtrl, console::keyJ).wait(300);
    h.run();
    // Location 2 is reached by going south from location 1, so Ctrl+J sent the command just as
    // Enter would.
    EXPECT_EQ(h.location(), 2);
    EXPECT_EQ(h.game.state.commandText, "S");
}

TEST(CommandInput, LongEchoStartsBelowThePromptFrom79Characters) {
    GameHarness h;
    h.passIntro();
    // 79 letters plus the "> " prompt would need 81 columns, so the echo starts on row 27 by
    // itself.
    h.keys.pace(20, 20).type(std::string(79, 'a'));
    h.run();
    Screen expected = turnScreen(1, false, "");
    expected[26] = std::string(79, 'A') + " ";  // row 27
    EXPECT_EQ(withoutCountdown(h.lastFrame()), expected) << describe(h.lastFrame());

    GameHarness fits;
    fits.passIntro();
    // 78 letters plus "> " fill exactly 80 columns, so the echo stays on the prompt row.
    fits.keys.pace(20, 20).type(std::string(78, 'b'));
    fits.run();
    EXPECT_EQ(withoutCountdown(fits.lastFrame()), turnScreen(1, false, std::string(78, 'B')));
}

TEST(CommandInput, LongEchoFromRow27ScrollsEachFrameWithoutAccumulating) {
    GameHarness h;
    h.passIntro();
    // Three moves south and one east reach location 5, whose four description lines put the prompt
    // on row 27.
    h.command("s").command("s").command("s").command("e");  // location 5: four lines, prompt on row 27
    h.keys.pace(20, 20).type(std::string(81, 'w'));
    h.keepFrames();
    h.run();
    ASSERT_EQ(h.location(), 5);
    const Screen unmoved = turnScreen(5, false, "");
    ASSERT_EQ(unmoved[26].substr(0, 2), "> ");

    // 81 letters from row 27 run past row 28, so the screen moves up one row. This gives rows 2 to
    // 29, a blank row 29, 80 W's on row 27 and the last W on row 28.
    Screen scrolled(unmoved.begin() + 1, unmoved.begin() + 29);  // rows 2..29 moved up
    scrolled.push_back(std::string(80, ' '));
    scrolled[26] = std::string(80, 'W');            // row 27 after the scroll (was row 28)
    scrolled[27] = padded("W");                     // row 28
    scrolled.push_back(std::string(80, ' '));       // row 30 unchanged (blank)
    EXPECT_EQ(withoutCountdown(h.lastFrame()), scrolled) << describe(h.lastFrame());
    EXPECT_TRUE(readCountdown(h.lastFrame())) << h.lastFrame()[1];

    // The frame with 80 characters was not moved yet; every frame moved at most one row.
    int movedFrames = 0;
    for (const Shown& frame : h.frames()) {
        if (frame.location != 5) continue;
        // Row 13 holds the title on the main screen, so finding row 14's text there means the
        // frame was moved up one row. Anything else counts as a row moved twice or more.
        if (frame.screen[12] == unmoved[13]) ++movedFrames;   // the title row one row higher
        EXPECT_TRUE(frame.screen[12] == unmoved[12] || frame.screen[12] == unmoved[13]);
    }
    EXPECT_GE(movedFrames, 1);

    // Backspace makes the text short enough again: the next frame is unmoved.
    GameHarness back;
    back.passIntro();
    back.command("s").command("s").command("s").command("e");
    // Backspace brings the text back to 80 letters, which fit on rows 27 and 28 without moving.
    back.keys.pace(20, 20).type(std::string(81, 'w') + "\b");
    back.run();
    Screen expected = unmoved;
    expected[27] = std::string(80, 'W');
    EXPECT_EQ(withoutCountdown(back.lastFrame()), expected) << describe(back.lastFrame());
}

TEST(ShellCommands, HelpScreenNeedsTwoNewKeys) {
    GameHarness h;
    h.passIntro();
    h.command("help");
    const std::int64_t firstKey = h.keys.time() + 500;
    h.keys.at(firstKey).tap(console::keyA);
    const std::int64_t secondKey = firstKey + 1000;
    h.keys.at(secondKey).tap(console::keyB).wait(300);
    // 500 ms after the first key, still before the second one.
    const Screen& afterFirst = h.lookAt(firstKey + 500).screen;
    h.run();
    EXPECT_EQ(afterFirst, helpScreen()) << describe(afterFirst);
    // After the second key the next turn is on screen again.
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1, false, ""));
}

TEST(ShellCommands, InventoryListsLanternAndSwordAndTakesOneKey) {
    GameHarness h;
    h.passIntro();
    // "inv" is typed, not the whole word, and still opens the inventory.
    h.command("inv");
    const Screen& inventory = h.look().screen;
    h.keys.wait(500).tap(console::keyK).wait(300);
    h.run();
    EXPECT_EQ(inventory, inventoryScreen(false))
        << describe(inventory);
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1, false, ""));
}

TEST(ShellCommands, QuitWithBlanksEndsAfterOneNewKeyUnderTheLastScreen) {
    GameHarness h;
    h.passIntro();
    // The blanks around "quit" do not stop it from ending the game; the echo keeps them.
    h.keys.type(" quit ").enter();
    const std::int64_t entered = h.keys.time();
    h.keys.wait(1000).tap(console::keyZ);
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);
    // The run cannot end before the Z typed 1000 ms later, so the game waited for a key after
    // quitting.
    EXPECT_GE(h.host.now(), entered + 1000);
    EXPECT_EQ(withoutCountdown(h.screen()), withClosingPrompt(turnScreen(1, false, " QUIT "))) << describe(h.screen());
}

TEST(ShellCommands, QuitTextsEndAndOthersDoNot) {
    // Both lower and upper case forms end the game, while longer, shorter or empty texts fall back
    // to a new turn with an empty echo.
    for (const char* text : {"END", "QUIT", "EXIT", "Q", "q"}) {
        GameHarness h;
        h.passIntro();
        h.command(text);
        h.keys.tap(console::keyZ);
        EXPECT_EQ(h.run(), GameHarness::End::afterPrompt) << text;
    }
    for (const char* text : {"E", "QU", "QUIT IT", "", "   "}) {
        GameHarness h;
        h.passIntro();
        h.command(text);
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted) << text;
        EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1, false, "")) << text;
    }
}

TEST(ShellCommands, ClosingTheWindowEndsEveryPhaseAtOnceWithoutAPrompt) {
    struct Phase { const char* name; std::vector<std::string> commands; };
    // "." stands for no command at all, so the window is closed while a command is read; "h" opens
    // the help screen.
    const Phase phases[] = {{"introduction", {}}, {"command input", {"."}}, {"help screen", {"h"}}};
    for (const Phase& phase : phases) {
        GameHarness h;
        if (phase.commands.empty()) {
            // No keys are scripted, so closing comes 200 ms after 400 ms, while the banner waits.
            h.keys.at(400);
        } else {
            h.passIntro();
            for (const std::string& command : phase.commands) {
                if (command != ".") h.command(command);
            }
        }
        const std::int64_t closeAt = h.keys.time() + 200;
        h.host.closeAt(closeAt);
        EXPECT_EQ(h.run(), GameHarness::End::stopped) << phase.name;
        // The run must stop within 100 ms of the close, with row 30 left blank because no closing
        // prompt is shown.
        EXPECT_LE(h.host.now(), closeAt + 100) << phase.name;
        EXPECT_EQ(h.screen()[29], std::string(80, ' ')) << phase.name;
    }
}

}  // namespace
