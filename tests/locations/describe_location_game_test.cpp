// The framed description under the main screen, turn by turn, and the
// closing screen of a won game, played through the whole game on the
// scripted host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "locations/closing_sequence.h"
#include "locations/describe_location.h"
#include "locations/location_descriptions.h"
#include "support/fixed_texts.h"
#include "support/game_harness.h"
#include "support/walk.h"

using namespace testing_support;

namespace {

// The 72-underscore rule that frames the description above and below.
const std::string rule(72, '_');

// Drops trailing blanks so that the visible width of a padded screen row can be measured.
std::string trimmed(std::string row) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
}

TEST(DescribeLocationGame, TheStartDescribesLocation1BetweenRulesAboveThePrompt) {
    GameHarness h;
    h.passIntro();
    // With no command scripted after the introduction, the run ends when the script runs out, and
    // the last frame is the first turn.
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    const Screen frame = h.lastFrame();
    const auto& description = locations::locationDescriptions[0];
    ASSERT_EQ(description.lineCount, 3);
    // Frame indices are zero-based, so index 20 is screen row 21. The three description lines
    // follow on rows 22 to 24, and the closing rule is on row 25.
    EXPECT_EQ(frame[20], padded(rule));  // row 21
    for (int i = 0; i < 3; ++i) {
        const std::string line(description.lines[static_cast<std::size_t>(i)]);
        EXPECT_EQ(frame[static_cast<std::size_t>(21 + i)], padded(line)) << "row " << 22 + i;
    }
    EXPECT_EQ(frame[24], padded(rule));                // row 25
    EXPECT_EQ(frame[25], padded("> "));                // row 26
    // Every row below the prompt, down to row 30, is blank.
    for (std::size_t row = 26; row < 30; ++row) EXPECT_EQ(frame[row], std::string(80, ' ')) << row + 1;
    EXPECT_EQ(withoutCountdown(frame), turnScreen(1)) << describe(frame);
}

TEST(DescribeLocationGame, ThePromptFollowsDescriptionsOfEveryDepth) {
    struct Case {
        int location;
        int lines;
        int promptRow;
    };
    // One case for each line count from 1 to 4. The prompt row is 23 plus the line count: the rule
    // on 21, the lines, a rule, then the prompt. For example, location 6 with one line has its
    // line on 22, a rule on 23 and the prompt on 24.
    const Case cases[] = {{6, 1, 24}, {5, 4, 27}, {200, 4, 27}, {4, 2, 25}};
    for (const Case& c : cases) {
        GameHarness h;
        h.passIntro();
        walk(h, 1, c.location);
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
        ASSERT_EQ(h.location(), c.location);
        ASSERT_EQ(locations::locationDescriptions[static_cast<std::size_t>(c.location - 1)].lineCount, c.lines)
            << c.location;
        const Screen frame = h.lastFrame();
        // Converted to a zero-based index, and the closing rule sits on the row just above it.
        const auto prompt = static_cast<std::size_t>(c.promptRow - 1);
        EXPECT_EQ(frame[20], padded(rule)) << c.location;
        EXPECT_EQ(frame[prompt - 1], padded(rule)) << c.location;
        EXPECT_EQ(frame[prompt], padded("> ")) << c.location;
        for (std::size_t row = prompt + 1; row < 30; ++row) {
            EXPECT_EQ(frame[row], std::string(80, ' ')) << c.location << " row " << row + 1;
        }
        EXPECT_EQ(withoutCountdown(frame), turnScreen(c.location)) << c.location << "\n" << describe(frame);
    }
}

TEST(DescribeLocationGame, TheDizoCallsOutAt201UntilItIsTaken) {
    GameHarness h;
    h.passIntro();
    walk(h, 1, 201);
    // The captured screen is compared only after run() has played the script.
    const Screen& before = h.look().screen;
    h.command("take book of ithra");
    const Screen& after = h.look().screen;
    // Away and back again: the call does not come back.
    h.command("n").command("s");
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    ASSERT_EQ(h.location(), 201);

    // Before the book is taken, one extra line sits between the closing rule and the prompt, which
    // pushes the prompt from row 25 down to row 26.
    EXPECT_EQ(before[23], padded(rule));                                       // row 24
    EXPECT_EQ(before[24], padded("/ The Dizo Of Ithra calls out to you."));    // row 25
    EXPECT_EQ(before[25], padded("> "));                                       // row 26
    EXPECT_EQ(withoutCountdown(before), turnScreen(201, false)) << describe(before);

    EXPECT_EQ(after[23], padded(rule));
    // After the book is taken, the prompt goes back to row 25, right under the rule, where any
    // two-line description puts it.
    EXPECT_EQ(after[24], padded("> "));  // row 25
    EXPECT_EQ(after[25], std::string(80, ' '));
    EXPECT_EQ(withoutCountdown(after), turnScreen(201, true)) << describe(after);
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(201, true)) << describe(h.lastFrame());
}

TEST(DescribeLocationGame, NoOtherLocationCallsForTheBook) {
    GameHarness h;
    h.passIntro();
    h.keepFrames();
    walk(h, 1, 200);  // 200 and 198, the neighbours of 201, are on the way
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    ASSERT_EQ(h.location(), 200);
    std::vector<int> called;
    int turns = 0;
    for (const Shown& frame : h.frames()) {
        // Frames at 201 itself are skipped, and every other kept frame is searched row by row for
        // the call text.
        if (frame.location == 201) continue;
        ++turns;
        for (const std::string& row : frame.screen) {
            if (row.find("calls out to you") != std::string::npos) called.push_back(frame.location);
        }
    }
    // Guards against a pass with nothing checked: at least one frame away from 201 must have been
    // searched.
    EXPECT_GT(turns, 0);
    EXPECT_TRUE(called.empty()) << "called out at " << called.size() << " frames away from 201";
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(200)) << describe(h.lastFrame());
}

TEST(DescribeLocationGame, StayingPutRedrawsTheSameDescription) {
    GameHarness h;
    // Three moves south and one east lead from location 1 to 5, which is asserted after the run.
    h.passIntro().command("s").command("s").command("s").command("e");
    const Look& before = h.look();
    h.command("look around").command("w").command("e");  // nothing, a move away and back
    h.command("north");                                   // no exit that way
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    ASSERT_EQ(h.location(), 5);
    EXPECT_EQ(withoutCountdown(before.screen), turnScreen(5)) << describe(before.screen);
    // The redraw after an unknown command, a move away and back, and a blocked move must equal the
    // first look at 5.
    EXPECT_EQ(withoutCountdown(h.lastFrame()), withoutCountdown(before.screen)) << describe(h.lastFrame());
}

TEST(DescribeLocationGame, ALocationOffTheMapIsFollowedByThePromptOnRow21) {
    GameHarness h;
    h.passIntro();
    // The game never holds such a number; set it while the first command is read.
    h.host.watchAt(h.keys.time(), [&] { h.game.state.currentLocation = 0; });
    h.command("x");
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    // The expected frame is the main screen padded out to 30 rows of 80 blanks, with only the
    // prompt on row 21, where a description's top rule would otherwise be.
    Screen expected = mainScreenRows(false, false, false, false);
    expected.resize(30, std::string(80, ' '));
    expected[20] = padded("> ");
    EXPECT_EQ(withoutCountdown(h.lastFrame()), expected) << describe(h.lastFrame());
}

TEST(ClosingSequenceGame, WinningShowsTheClosingScreenAndWaitsForANewKey) {
    GameHarness h;
    // scriptQuickWin returns the time of the winning Enter, and the offsets below count from it.
    const std::int64_t enter = scriptQuickWin(h);
    // A key pressed right with Enter, before the closing screen appears.
    h.keys.at(enter + 5).tap(console::keyZ);
    const Screen& shown = h.lookAt(enter + 200).screen;
    h.keepFrames(enter + 200);
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);  // still at the prompt
    // The run kept going for more than 5 s after Enter without ending.
    EXPECT_GT(h.host.now(), enter + 5000);

    ASSERT_EQ(shown.size(), 30u);
    // Layout: a 75-dash rule on rows 1 and 9 around the seven story lines, farewell lines from row
    // 10, blank rows 16 to 29, and the prompt on row 30.
    EXPECT_EQ(shown[0], padded(std::string(75, '-')));
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(shown[1 + i], padded(std::string(locations::closingStory[i]))) << "row " << i + 2;
    }
    EXPECT_EQ(shown[8], padded(std::string(75, '-')));
    for (std::size_t i = 0; i < farewellLines.size(); ++i) {
        EXPECT_EQ(shown[9 + i], padded(farewellLines[i])) << "row " << i + 10;
    }
    // Row 13 is 64 characters long once its trailing blanks are removed.
    EXPECT_EQ(trimmed(shown[12]).size(), 64u);
    for (std::size_t row = 15; row < 29; ++row) EXPECT_EQ(shown[row], std::string(80, ' ')) << row + 1;
    EXPECT_EQ(shown[29], padded(closingPrompt));
    EXPECT_EQ(shown, closingScreen()) << describe(shown);

    // Nothing is drawn after it: no turn, no countdown, however long it waits.
    for (const Shown& frame : h.frames()) EXPECT_EQ(frame.screen, closingScreen()) << describe(frame.screen);
    EXPECT_EQ(h.screen(), closingScreen()) << describe(h.screen());
}

TEST(ClosingSequenceGame, OneNewKeyEndsTheGame) {
    GameHarness h;
    const std::int64_t enter = scriptQuickWin(h);
    // Two seconds after Enter, this key counts as new, so the game must end within 500 ms of it.
    const std::int64_t key = enter + 2000;
    h.keys.at(key).tap(console::keyK);
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);
    EXPECT_GE(h.host.now(), key);
    EXPECT_LT(h.host.now(), key + 500);
    EXPECT_EQ(h.screen(), closingScreen()) << describe(h.screen());
}

}  // namespace
