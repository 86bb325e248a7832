// The whole game won on the scripted host, as a player would: every key
// pressed and released one at a time at a human pace on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "support/game_harness.h"
#include "support/walk.h"
#include "world/shortest_paths.h"

using namespace testing_support;

namespace {

// The minutes row 2 shows during a command, or -1 when it shows none.
int countdownMinutes(const Screen& screen) {
    static const std::regex pattern(R"(^ {31} \[  ( {0,3}\d{1,4}):( ?-?\d{1,2})  \] {35}$)");
    std::smatch match;
    if (!std::regex_match(screen[1], match, pattern)) return -1;
    return std::stoi(match[1]);
}

TEST(WinGame, FromTheIntroductionToTheClosingPrompt) {
    ASSERT_EQ(world::shortestWalk(1, 201).size(), 58u);
    ASSERT_EQ(world::shortestWalk(201, 4).size(), 55u);

    GameHarness h;
    h.passIntro();
    const std::int64_t introEnd = h.keys.time() - 300;

    struct Seen {
        int location = 0;
        float hasBook = -1;
        Screen screen;
        std::int64_t at = 0;
    };
    const auto look = [&h](Seen& seen) {
        h.host.watchAt(h.keys.time(), [&h, &seen, at = h.keys.time()] {
            seen.location = h.location();
            seen.hasBook = h.game.state.hasBook;
            seen.screen = h.screen();
            seen.at = at;
        });
    };

    Seen atDizo, taken, inventory, afterInventory, atStairs, closing;
    walk(h, 1, 201);
    look(atDizo);
    h.command("Take Book Of Ithra");
    look(taken);
    h.command("inventory");
    look(inventory);
    h.keys.wait(700).tap(console::keySpace).wait(300);
    look(afterInventory);
    walk(h, 201, 4);
    look(atStairs);
    h.command("use book of ithra");
    look(closing);
    const std::int64_t lastKey = h.keys.time() + 1500;
    h.keys.at(lastKey).tap(console::keyEnter);

    EXPECT_EQ(h.run(), GameHarness::End::afterPrompt);
    EXPECT_GE(h.host.now(), lastKey);

    EXPECT_EQ(atDizo.location, 201);
    EXPECT_EQ(atDizo.hasBook, 0);
    EXPECT_EQ(withoutCountdown(atDizo.screen), turnScreen(201, false)) << describe(atDizo.screen);

    EXPECT_EQ(taken.location, 201);
    EXPECT_EQ(taken.hasBook, 1);
    EXPECT_EQ(withoutCountdown(taken.screen), turnScreen(201, true)) << describe(taken.screen);

    EXPECT_EQ(inventory.screen, inventoryScreen(true))
        << describe(inventory.screen);
    EXPECT_EQ(withoutCountdown(afterInventory.screen), turnScreen(201, true)) << describe(afterInventory.screen);

    EXPECT_EQ(atStairs.location, 4);
    EXPECT_EQ(atStairs.hasBook, 1);
    EXPECT_EQ(withoutCountdown(atStairs.screen), turnScreen(4)) << describe(atStairs.screen);
    // The countdown ran all the way: it shows the minutes left of the day.
    for (const Seen* seen : {&atDizo, &atStairs}) {
        const double left = 86400.0 - static_cast<double>(seen->at - introEnd) / 1000.0;
        EXPECT_NEAR(countdownMinutes(seen->screen), std::floor((left + 0.5) / 60.0), 1.0) << describe(seen->screen);
    }
    EXPECT_LT(countdownMinutes(atStairs.screen), 1440);

    EXPECT_EQ(closing.screen, closingScreen()) << describe(closing.screen);
    EXPECT_EQ(h.screen(), closingScreen()) << describe(h.screen());
}

}  // namespace
