#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/game_harness.h"

using namespace testing_support;

namespace {

struct CountdownCase {
    double timeLeft;
    const char* line;
    bool gameOver;
};

TEST(Countdown, EachReadingDrawsItsLine) {
    const double m = 1000;  // a whole number of minutes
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
        EXPECT_EQ(countdown.timeLeftSeconds <= 0, c.gameOver) << c.timeLeft;
    }
}

const std::regex countdownPattern(R"(\[ +(-?\d+):( ?-?\d+) +\])");

// The minutes and seconds a frame's row 2 shows.
bool readCountdown(const Screen& frame, int& minutes, std::string& seconds) {
    std::smatch match;
    if (!std::regex_search(frame[1], match, countdownPattern)) return false;
    minutes = std::stoi(match[1]);
    seconds = match[2];
    return true;
}

const Screen gameOverScreen = [] {
    Screen screen = makeScreen({
        "/ The walls begin to tremble before you and the floor gives way,",
        "/ and you fall into the dark abyss below. Your adventure ends here,",
        "/ until next time.",
        "",
        "/ Game Over...",
    });
    screen[29] = "Press any key to continue" + std::string(55, ' ');
    return screen;
}();

TEST(Countdown, FirstPassShowsTheWholeTimeLimit) {
    GameHarness h;
    h.passIntro();
    std::vector<Screen> frames;
    h.host.onFrame = [&](std::int64_t, const console::Frame& frame) {
        if (h.game.state.deadlineSeconds > 0) frames.push_back(screenOf(frame));
    };
    h.run();
    int minutes = 0;
    std::string seconds;
    std::vector<std::pair<int, std::string>> shown;
    for (const Screen& frame : frames) {
        if (readCountdown(frame, minutes, seconds)) shown.emplace_back(minutes, seconds);
    }
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front().first, 1440);
    EXPECT_TRUE(shown.front().second == " 0" || shown.front().second == "-0") << shown.front().second;
    // Then 1439 and 59 about half a second later, and never anything in between.
    bool reached = false;
    for (const auto& [m, s] : shown) {
        if (m == 1439) {
            reached = true;
            break;
        }
        EXPECT_EQ(m, 1440);
    }
    EXPECT_TRUE(reached);
}

TEST(Countdown, TimeRunningOutInThePassThatTakesEnterGivesNoCommand) {
    GameHarness h;
    h.passIntro();
    h.keys.type("s");
    // The Enter press and a leap of the clock past the deadline arrive together.
    h.keys.press(console::keyEnter);
    h.host.jumpAt(h.keys.time(), 86'400'000);
    h.keys.wait(60).release(console::keyEnter).wait(500).tap(console::keyZ);
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);
    EXPECT_EQ(h.location(), 1);
    EXPECT_EQ(h.game.state.commandText, "");
    EXPECT_EQ(h.screen(), gameOverScreen) << describe(h.screen());
}

TEST(Countdown, TimeRunningOutOnTheHelpScreenIsFoundAtTheNextCommandRead) {
    GameHarness h;
    h.passIntro();
    h.command("help");
    h.host.jumpAt(h.keys.time() + 100, 86'400'000);
    h.keys.wait(500).tap(console::keyA).wait(500).tap(console::keyB);
    std::vector<Screen> frames;
    h.host.onFrame = [&](std::int64_t, const console::Frame& frame) { frames.push_back(screenOf(frame)); };
    const std::int64_t lastKey = h.keys.time();
    h.keys.wait(1000).tap(console::keyZ);
    Screen atGameOver;
    h.host.watchAt(lastKey + 500, [&] { atGameOver = h.screen(); });
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);
    EXPECT_EQ(atGameOver, gameOverScreen) << describe(atGameOver);
    // The help screen stayed up past the deadline; no countdown was shown after it.
    int minutes = 0;
    std::string seconds;
    for (const Screen& frame : frames) {
        if (readCountdown(frame, minutes, seconds)) {
            EXPECT_GT(minutes * 60, 0) << frame[1];
        }
    }
}

TEST(Countdown, AGameAcrossMidnightCountsDownSteadilyAndEndsAfterExactlyADay) {
    GameHarness h(23LL * 3600 * 1000 + 59 * 60 * 1000);  // 23:59:00
    h.passIntro();
    const std::int64_t introEnd = h.keys.time() - 300 - 90 - 60;  // the second key's press
    struct Seen { std::int64_t at; int minutes; };
    std::vector<Seen> seen;
    std::int64_t gameOverAt = -1;
    h.host.onFrame = [&](std::int64_t at, const console::Frame& frame) {
        const Screen screen = screenOf(frame);
        int minutes = 0;
        std::string seconds;
        if (readCountdown(screen, minutes, seconds)) seen.push_back({at, minutes});
        if (gameOverAt < 0 && screen[4].rfind("/ Game Over...", 0) == 0) gameOverAt = at;
    };
    // Midnight passes a minute into the game; then the clock leaps to the last seconds.
    h.keys.wait(90'000).type("s");
    h.host.jumpAt(h.keys.time() + 1000, 86'400'000 - 100'000);
    h.keys.wait(120'000).tap(console::keyZ);
    h.host.setIdleLimit(10'000);
    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);

    ASSERT_FALSE(seen.empty());
    for (const Seen& s : seen) {
        // Minutes shown agree with the time since the introduction, across midnight.
        const double left = 86400.0 - static_cast<double>(s.at - introEnd) / 1000.0;
        EXPECT_NEAR(s.minutes, std::floor((left + 0.5) / 60.0), 1.0) << s.at;
        EXPECT_LE(s.minutes, 1440);
    }
    ASSERT_GE(gameOverAt, 0);
    // The deadline is exact to the tenth of a second of the reading and one pass.
    EXPECT_GE(gameOverAt - introEnd, 86'400'000 - 50);
    EXPECT_LE(gameOverAt - introEnd, 86'400'000 + 50 + 34 + 33);
}

}  // namespace
