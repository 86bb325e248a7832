// The whole game won on the scripted host, as a player would: every key
// pressed and released one at a time at a human pace on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "support/game_harness.h"
#include "support/shortest_paths.h"
#include "support/walk.h"

using namespace testing_support;

namespace {

TEST(WinGame, FromTheIntroductionToTheClosingPrompt) {
    // Pins both route lengths, 58 steps to 201 and 55 from 201 to 4, so a change in the map fails
    // here rather than somewhere inside the scripted play.
    ASSERT_EQ(shortestWalk(1, 201).size(), 58u);
    ASSERT_EQ(shortestWalk(201, 4).size(), 55u);

    GameHarness h;
    h.passIntro();
    // The countdown is taken to start 300 ms before the time the script's clock shows once the
    // introduction is passed.
    const std::int64_t introEnd = h.keys.time() - 300;

    walk(h, 1, 201);
    const Look& atDizo = h.look();
    h.command("Take Book Of Ithra");
    const Look& taken = h.look();
    h.command("inventory");
    const Look& inventory = h.look();
    // The inventory stays up for 700 ms, then Space is tapped, and 300 ms later the next look
    // should show the turn screen at 201 again.
    h.keys.wait(700).tap(console::keySpace).wait(300);
    const Look& afterInventory = h.look();
    walk(h, 201, 4);
    const Look& atStairs = h.look();
    h.command("use book of ithra");
    const Look& closing = h.look();
    // The final Enter comes 1500 ms after the closing look, and run() must not end before it, as
    // the check on now() below shows.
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
    for (const Look* seen : {&atDizo, &atStairs}) {
        // Seconds left of an 86400-second day, from the virtual milliseconds since introEnd. For
        // example, 120000 ms leaves 86280 s, and floor((86280 + 0.5) / 60) gives 1438 minutes,
        // with one minute of slack allowed.
        const double left = 86400.0 - static_cast<double>(seen->at - introEnd) / 1000.0;
        const auto countdown = readCountdown(seen->screen);
        ASSERT_TRUE(countdown) << describe(seen->screen);
        EXPECT_NEAR(countdown->minutes, std::floor((left + 0.5) / 60.0), 1.0) << describe(seen->screen);
    }
    // A reading under 1440 shows that part of the day has gone by the time the player reaches the
    // stairs.
    EXPECT_LT(readCountdown(atStairs.screen)->minutes, 1440);

    EXPECT_EQ(closing.screen, closingScreen()) << describe(closing.screen);
    EXPECT_EQ(h.screen(), closingScreen()) << describe(h.screen());
}

}  // namespace
