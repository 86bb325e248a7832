/*
 * Drives the countdown shown while a command is read. It first checks the text computed for single
 * readings of the time left. It then plays whole scripted games to check three things: the first
 * pass shows the full 1440 minutes; the deadline passing during an Enter press or on the help
 * screen leads to the game-over screen; and a game begun a minute before midnight counts down by
 * elapsed time and ends a day after the introduction's last key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/fixed_texts.h"
#include "support/game_harness.h"
#include "support/walk.h"

using namespace testing_support;

namespace {

// One reading: the seconds left, the exact line expected for them, and whether that reading counts
// as the game being over.
struct CountdownCase {
    double timeLeft;
    const char* line;
    bool gameOver;
};

TEST(Countdown, EachReadingDrawsItsLine) {
    const double m = 1000;  // a whole number of minutes
    // The readings sit on either side of half-second boundaries near minute changes. Minutes
    // follow floor((left + 0.5) / 60), the same form the midnight test checks. For example,
    // 86399.4 gives 86399.9 / 60 = 1439.998, so 1439, while 86399.5 gives exactly 1440. Seconds of
    // 60, negative seconds and the '%' form are all part of the expected text.
    const CountdownCase cases[] = {
        {86400.046, " [  1440: 0  ]", false},
        {86399.946, " [  1440:-0  ]", false},
        {86399.5, " [  1440:-1  ]", false},
        {86399.4, " [  1439:59  ]", false},
        {86398.5, " [  1439:59  ]", false},
        {86398.4, " [  1439:58  ]", false},
        {86340.5, " [  1439: 1  ]", false},
        {86340.4, " [  1439: 0  ]", false},
        {86339.9, " [  1439:-0  ]", false},
        {86339.4, " [  1438:59  ]", false},
        {3600.2, " [    60: 0  ]", false},
        {60 * m + 59.499999999993, " [  1000:60  ]", false},
        {59.9, " [     1:-0  ]", false},
        {59.5, " [     1:-1  ]", false},
        {59.4, " [     0:59  ]", false},
        {1.5, " [     0: 2  ]", false},
        {0.5, " [     0: 1  ]", false},
        {0.4, " [     0: 0  ]", false},
        {0, " [     0: 0  ]", true},
        {-0.1, " [     0:-0  ]", true},
        {-30.2, " [     0:%-30  ]", true},
        {-90.3, " [    -1:%-30  ]", true},
    };
    for (const CountdownCase& c : cases) {
        const game::Countdown countdown = game::computeCountdown(c.timeLeft, 0.0);
        EXPECT_EQ(game::countdownLine(countdown), c.line) << c.timeLeft;
        // Game over depends only on the computed seconds, so a reading of exactly 0 already ends
        // the game.
        EXPECT_EQ(countdown.timeLeftSeconds <= 0, c.gameOver) << c.timeLeft;
    }
}

TEST(Countdown, FirstPassShowsTheWholeTimeLimit) {
    GameHarness h;
    h.passIntro();
    h.keepFrames();
    h.run();
    std::vector<CountdownShown> shown;
    for (const Shown& frame : h.frames()) {
        if (const auto countdown = readCountdown(frame.screen)) shown.push_back(*countdown);
    }
    // At least two readings are needed so that the change of minute can be seen.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front().minutes, 1440);
    // The first reading lands within half a second of the whole limit, so its seconds may show
    // either sign.
    EXPECT_TRUE(shown.front().seconds == " 0" || shown.front().seconds == "-0") << shown.front().seconds;
    // Then 1439 and 59 about half a second later, and never anything in between.
    bool reached = false;
    // Every reading before the first 1439 must still be 1440; the loop stops there, so later
    // minutes are not checked.
    for (const CountdownShown& countdown : shown) {
        if (countdown.minutes == 1439) {
            reached = true;
            break;
        }
        EXPECT_EQ(countdown.minutes, 1440);
    }
    EXPECT_TRUE(reached);
}

TEST(Countdown, TimeRunningOutInThePassThatTakesEnterGivesNoCommand) {
    GameHarness h;
    h.passIntro();
    h.keys.type("s");
    // The Enter press and a leap of the clock past the deadline arrive together.
    h.keys.press(console::keyEnter);
    // The leap of 86,400,000 ms, a whole day, is scheduled at the same script moment as the Enter
    // press.
    h.host.jumpAt(h.keys.time(), 86'400'000);
    h.keys.wait(60).release(console::keyEnter).wait(500).tap(console::keyZ);
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);
    // Location 1 and an empty command text show that the command this Enter would have ended was
    // dropped.
    EXPECT_EQ(h.location(), 1);
    EXPECT_EQ(h.game.state.commandText, "");
    EXPECT_EQ(h.screen(), gameOverScreen()) << describe(h.screen());
}

TEST(Countdown, TimeRunningOutOnTheHelpScreenIsFoundAtTheNextCommandRead) {
    GameHarness h;
    h.passIntro();
    h.command("help");
    // The leap falls 100 ms after the help command's wait, while the help screen is up.
    const std::int64_t jump = h.keys.time() + 100;
    h.host.jumpAt(jump, 86'400'000);
    h.keepFrames(jump);
    h.keys.wait(500).tap(console::keyA).wait(500).tap(console::keyB);
    const std::int64_t lastKey = h.keys.time();
    h.keys.wait(1000).tap(console::keyZ);
    // Taken 500 ms after the second key, when the help screen has been left and the next command
    // read has begun.
    const Screen& atGameOver = h.lookAt(lastKey + 500).screen;
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);
    EXPECT_EQ(atGameOver, gameOverScreen()) << describe(atGameOver);
    // The help screen stayed up past the deadline; no countdown, not even a
    // late one, was shown after it.
    ASSERT_FALSE(h.frames().empty());
    // Only frames from the leap onward were kept, so each of them must lack any countdown.
    for (const Shown& frame : h.frames()) {
        EXPECT_FALSE(readCountdown(frame.screen)) << frame.screen[1];
        EXPECT_EQ(frame.screen[1].find('['), std::string::npos) << frame.screen[1];
    }
}

TEST(Countdown, AGameAcrossMidnightCountsDownSteadilyAndEndsAfterExactlyADay) {
    // The host's time of day starts at 23:59:00, which is 86,340,000 ms.
    GameHarness h(23LL * 3600 * 1000 + 59 * 60 * 1000);  // 23:59:00
    h.passIntro();
    // Steps back over passIntro's 300 ms wait, then a 90 ms gap and a 60 ms hold, to reach the
    // moment the second key went down.
    const std::int64_t introEnd = h.keys.time() - 300 - 90 - 60;  // the second key's press
    h.keepFrames();
    // Midnight passes a minute into the game; then the clock leaps to the last seconds.
    h.keys.wait(90'000).type("s");
    // A leap of 86,300,000 ms, 100 s short of a day, one second after the S.
    h.host.jumpAt(h.keys.time() + 1000, 86'400'000 - 100'000);
    h.keys.wait(120'000).tap(console::keyZ);
    h.host.setIdleLimit(10'000);
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);

    int countdowns = 0;
    std::int64_t gameOverAt = -1;
    for (const Shown& frame : h.frames()) {
        // The first frame whose row 5 holds the game-over line marks when the deadline was acted
        // on.
        if (gameOverAt < 0 && frame.screen[4] == padded(gameOverLines[4])) gameOverAt = frame.at;
        const auto countdown = readCountdown(frame.screen);
        if (!countdown) continue;
        ++countdowns;
        // Minutes shown agree with the time since the introduction, across midnight.
        const double left = 86400.0 - static_cast<double>(frame.at - introEnd) / 1000.0;
        // One minute of tolerance absorbs the difference between frame time and the reading shown.
        EXPECT_NEAR(countdown->minutes, std::floor((left + 0.5) / 60.0), 1.0) << frame.at;
        EXPECT_LE(countdown->minutes, 1440);
    }
    ASSERT_GT(countdowns, 0);
    ASSERT_GE(gameOverAt, 0);
    // The deadline is exact to the tenth of a second of the reading and one pass.
    EXPECT_GE(gameOverAt - introEnd, 86'400'000 - 50);
    EXPECT_LE(gameOverAt - introEnd, 86'400'000 + 50 + 34 + 33);
}

}  // namespace
