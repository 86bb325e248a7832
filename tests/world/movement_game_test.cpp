// The direction commands played through the whole game: typed key by key on
// the scripted host, read by the command reader, and shown by the next turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/game_harness.h"
#include "support/shortest_paths.h"
#include "support/walk.h"
#include "world/movement.h"

using namespace testing_support;

namespace {

// Each text differs from the others only in wording, letter case or outer spaces, and all of them
// must end at location 2 with that location's compass shown.
TEST(MovementGame, EveryFormOfSouthLeadsFromTheStartToLocation2) {
    for (const char* text : {"S", "SOUTH", "GO SOUTH", "go south", "  s  ", " Go South "}) {
        GameHarness h;
        h.passIntro().command(text);
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted) << text;
        EXPECT_EQ(h.location(), 2) << text;
        // Location 2 opens to the north, the east and the south.
        const Screen frame = h.lastFrame();
        EXPECT_EQ(withoutCountdown(frame), turnScreen(2)) << text << "\n" << describe(frame);
        // frame[14] to frame[16] are the three compass rows; N and S sit at column 38 of the
        // 80-wide row, and the middle row shows the letter of each open side beside the '+'.
        EXPECT_EQ(frame[14], std::string(38, ' ') + "N" + std::string(41, ' ')) << text;
        EXPECT_EQ(frame[15], "*---------------------------------*   + E *------------------------------------*")
            << text;
        EXPECT_EQ(frame[16], std::string(38, ' ') + "S" + std::string(41, ' ')) << text;
    }
}

TEST(MovementGame, DirectionsWithoutAnExitAtTheStartShowTheSameScreenAgain) {
    // At location 1 only south has an exit, so each of these texts has to be read as a direction
    // that finds no way out.
    for (const char* text : {"N", "E", "W", "NORTH", "EAST", "WEST", "GO NORTH", "GO EAST", "GO WEST"}) {
        GameHarness h;
        h.passIntro().keys.type(text);
        // Recording starts at the time the Enter key goes in, so the frames drawn while the
        // letters were typed are left out.
        h.keepFrames(h.keys.time());  // from the Enter press on
        h.keys.enter().wait(1000);
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted) << text;
        EXPECT_EQ(h.location(), 1) << text;
        // The command text keeps exactly what was typed, even though no move followed.
        EXPECT_EQ(h.game.state.commandText, text) << text;
        // Nothing but the typed command and then the same turn again: no
        // message, no pause.
        const Screen typed = turnScreen(1, false, text);
        const Screen again = turnScreen(1);
        ASSERT_FALSE(h.frames().empty()) << text;
        for (const Shown& shown : h.frames()) {
            const Screen frame = withoutCountdown(shown.screen);
            // Each recorded frame may be either the screen with the typed command still on it or
            // the fresh turn screen; anything else, such as a message, fails.
            EXPECT_TRUE(frame == typed || frame == again) << text << "\n" << describe(frame);
        }
        EXPECT_EQ(withoutCountdown(h.frames().back().screen), again) << text;
    }
}

TEST(MovementGame, GoWithoutOneDirectionWordIsNoMove) {
    // These texts carry a double space, a short form after GO, GO alone, no space, or an extra
    // word, and each one has to leave the player at location 1.
    for (const char* text : {"GO  SOUTH", "GO S", "GO", "GOSOUTH", "SOUTH S"}) {
        GameHarness h;
        h.passIntro().command(text);
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted) << text;
        EXPECT_EQ(h.location(), 1) << text;
        EXPECT_EQ(h.game.state.commandText, text) << text;
        EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1)) << text << "\n" << describe(h.lastFrame());
    }
}

TEST(MovementGame, OneCommandMovesOneStepEvenWhereTheWayGoesOn) {
    GameHarness h;
    // The three south steps go from 1 through 2 and 3 to 4, and that is the location the look
    // below records.
    h.passIntro().command("s").command("s").command("s");
    // The look marks this point in the script, but its fields are read only after run() has played
    // it.
    const Look& before = h.look();
    h.command("north");
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    EXPECT_EQ(before.location, 4);
    // Only one step is taken: the player stops at 3, not at 2 or 1.
    EXPECT_EQ(h.location(), 3);  // 3 leads on north to 2, and 2 to 1
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(3)) << describe(h.lastFrame());
}

TEST(MovementGame, Location137LeadsAllFourWaysAndEachWayBack) {
    struct Way {
        const char* out;
        const char* back;
        int to;
    };
    // Each entry gives the way out from 137, the way back, and the location the way out reaches;
    // for example "n" reaches 136 and "s" returns to 137.
    const Way ways[] = {{"n", "s", 136}, {"e", "w", 143}, {"s", "n", 139}, {"w", "e", 138}};
    GameHarness h;
    h.passIntro();
    // The walk returns where it ended, and the assertion stops the test if 137 could not be
    // reached.
    const int at = walk(h, 1, 137);
    ASSERT_EQ(at, 137);
    const Look& reached = h.look();
    std::vector<const Look*> out, back;
    for (const Way& way : ways) {
        out.push_back(&h.command(way.out).look());
        back.push_back(&h.command(way.back).look());
    }
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    EXPECT_EQ(reached.location, 137);
    // out[i] and back[i] were recorded in the same order as ways[i], so each pair is checked
    // against its own entry.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i]->location, ways[i].to) << ways[i].out;
        EXPECT_EQ(back[i]->location, 137) << ways[i].back;
    }
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(137)) << describe(h.lastFrame());
}

TEST(MovementGame, CompassRowsShowTheExitsOfTheLocation) {
    const std::string blank(80, ' ');
    const std::string north = std::string(38, ' ') + "N" + std::string(41, ' ');
    const std::string south = std::string(38, ' ') + "S" + std::string(41, ' ');
    struct Case {
        int location;
        std::string row15, row16, row17;
    };
    // Location 1 shows only S, locations 8 and 21 show W and S, and 137 shows all four letters.
    const Case cases[] = {
        {1, blank, "*---------------------------------*   +   *------------------------------------*", south},
        {8, blank, "*---------------------------------* W +   *------------------------------------*", south},
        {21, blank, "*---------------------------------* W +   *------------------------------------*", south},
        {137, north, "*---------------------------------* W + E *------------------------------------*", south},
    };
    for (const Case& c : cases) {
        GameHarness h;
        h.passIntro();
        // The result of the walk is not checked here; the location assertion below catches a walk
        // that fell short.
        walk(h, 1, c.location);
        h.run();
        ASSERT_EQ(h.location(), c.location);
        const Screen frame = h.lastFrame();
        EXPECT_EQ(frame[14], c.row15) << c.location << "\n" << describe(frame);
        EXPECT_EQ(frame[15], c.row16) << c.location << "\n" << describe(frame);
        EXPECT_EQ(frame[16], c.row17) << c.location << "\n" << describe(frame);
        EXPECT_EQ(withoutCountdown(frame), turnScreen(c.location)) << c.location << "\n" << describe(frame);
    }
}

TEST(MovementGame, WalkToTheDizoAndBackToTheStairsKeyByKey) {
    // Pinning the route lengths, 58 steps out and 55 back, makes any change to the map fail here
    // first.
    ASSERT_EQ(shortestWalk(1, 201).size(), 58u);
    ASSERT_EQ(shortestWalk(201, 4).size(), 55u);
    GameHarness h;
    h.passIntro();
    walk(h, 1, 201);
    const Look& atDizo = h.look();
    walk(h, 201, 4);
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    EXPECT_EQ(atDizo.location, 201);
    EXPECT_EQ(withoutCountdown(atDizo.screen), turnScreen(201)) << describe(atDizo.screen);
    EXPECT_EQ(h.location(), 4);
    // After all 113 moves the item flags read lantern and sword held and book not held.
    EXPECT_EQ(h.game.state.hasLantern, 1);
    EXPECT_EQ(h.game.state.hasSword, 1);
    EXPECT_EQ(h.game.state.hasBook, 0);
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(4)) << describe(h.lastFrame());
    EXPECT_EQ(h.lastFrame()[15], "*---------------------------------*   + E *------------------------------------*");
    EXPECT_EQ(h.lastFrame()[14], std::string(38, ' ') + "N" + std::string(41, ' '));
}

}  // namespace
