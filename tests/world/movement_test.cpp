// The direction commands played on a game: which texts move the player, how
// far, and that nothing else changes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/host.h"
#include "shell/game.h"
#include "world/movement.h"
#include "support/shortest_paths.h"

namespace world {
namespace {

using testing_support::shortestWalk;

// Every host call does nothing and both clocks read 0, so a console and game can be built without
// a real screen or any passing time.
class IdleHost : public console::Host {
public:
    std::int64_t steadyMillis() override { return 0; }
    std::int64_t localTimeOfDayMillis() override { return 0; }
    void sleepMillis(std::int64_t) override {}
    void waitForWake(std::int64_t) override {}
    void wake() override {}
    void setTitle(const std::string&) override {}
    void openScreen() override {}
    void showFrame(const console::Frame&) override {}
};

class MovementTest : public ::testing::Test {
protected:
    // The fixture starts the player at location 1 holding the lantern and the sword but not the
    // book.
    MovementTest() {
        game.state.currentLocation = 1;
        game.state.hasLantern = 1;
        game.state.hasSword = 1;
        game.state.hasBook = 0;
    }

    // Offers the command at the location; returns whether it moved.
    bool command(const std::string& text, int at) {
        // The location is set directly, so each case can start anywhere on the map without walking
        // there first.
        game.state.currentLocation = static_cast<game::LocationNumber>(at);
        game.state.commandText = text;
        return movementCommands(game);
    }

    IdleHost host;
    // Members are built in the order they are declared, so the host exists before the console is
    // built from it, and the console before the game.
    console::Console console{host};
    game::Game game{console};
};

TEST_F(MovementTest, CommandsAtTheStart) {
    struct Case {
        std::string text;
        int at;
        bool moves;
        int endsAt;
    };
    // Unlike the typed texts in the full game, lowercase and padded texts fail at this level, so
    // only the exact uppercase forms count as directions.
    const std::vector<Case> cases{
        {"S", 1, true, 2},
        {"SOUTH", 1, true, 2},
        {"GO SOUTH", 1, true, 2},
        {"N", 1, false, 1},
        {"NORTH", 1, false, 1},
        {"GO NORTH", 1, false, 1},
        {"E", 1, false, 1},
        {"EAST", 1, false, 1},
        {"GO EAST", 1, false, 1},
        {"W", 1, false, 1},
        {"WEST", 1, false, 1},
        {"GO WEST", 1, false, 1},
        // Not direction commands: the text must match exactly.
        {"GO  SOUTH", 1, false, 1},
        {"GO S", 1, false, 1},
        {"GO", 1, false, 1},
        {"south", 1, false, 1},
        {" S", 1, false, 1},
        {"SOUTH ", 1, false, 1},
        {"SOUTHWARDS", 1, false, 1},
        {"", 1, false, 1},
        {"EXAMINE LANTERN", 1, false, 1},
        // One step only, though 3 leads on north to 2 and 2 to 1.
        {"NORTH", 4, true, 3},
        {"N", 137, true, 136},
        {"E", 137, true, 143},
        {"S", 137, true, 139},
        {"W", 137, true, 138},
        {"GO SOUTH", 198, true, 201},
    };
    for (const Case& c : cases) {
        // Comparing snapshots taken before and after shows that a move, or a failed attempt,
        // prints nothing.
        const console::Frame before = console.snapshot();
        EXPECT_EQ(command(c.text, c.at), c.moves) << '"' << c.text << "\" at " << c.at;
        EXPECT_EQ(game.state.currentLocation, static_cast<game::LocationNumber>(c.endsAt))
            << '"' << c.text << "\" at " << c.at;
        EXPECT_EQ(console.snapshot(), before) << '"' << c.text << "\" printed something";
        // The command text is left as it was given, whether or not the player moved.
        EXPECT_EQ(game.state.commandText, c.text);
    }
}

// Each of the 436 rules, entered by each of its direction's three texts, and
// the opposite command straight back.
TEST_F(MovementTest, EveryRuleByEveryTextAndBack) {
    for (const MoveRule& rule : moveTable) {
        // The table's four entries are ordered so that adding 2 modulo 4 gives the opposite
        // direction; for example, direction 3 pairs with (3+2)%4 = 1.
        const MovementCommand& forward = movementCommandTable[static_cast<std::size_t>(rule.direction)];
        const MovementCommand& back = movementCommandTable[(static_cast<std::size_t>(rule.direction) + 2) % 4];
        // The way back uses the same text form i as the way out, so all three forms are tried in
        // both directions, and every rule must have a matching rule back.
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(command(std::string(forward.texts[i]), rule.fromLocation))
                << forward.texts[i] << " at " << rule.fromLocation;
            ASSERT_EQ(game.state.currentLocation, static_cast<game::LocationNumber>(rule.toLocation));
            // Only the text is set here, so the move back starts from the location the forward
            // move reached.
            game.state.commandText = std::string(back.texts[i]);
            ASSERT_TRUE(movementCommands(game)) << back.texts[i] << " at " << rule.toLocation;
            ASSERT_EQ(game.state.currentLocation, static_cast<game::LocationNumber>(rule.fromLocation));
        }
    }
}

TEST_F(MovementTest, DirectionsWithoutARuleLeaveThePlayerWhereTheyAre) {
    // Locations run from 1 to locationCount inclusive, and a target of 0 means there is no rule
    // for that direction from that location.
    for (int location = 1; location <= game::locationCount; ++location) {
        for (const MovementCommand& entry : movementCommandTable) {
            if (moveTarget(entry.direction, location) != 0) continue;
            game.state.currentLocation = static_cast<game::LocationNumber>(location);
            EXPECT_FALSE(tryMove(game, entry.direction)) << entry.texts[1] << " at " << location;
            EXPECT_EQ(game.state.currentLocation, static_cast<game::LocationNumber>(location));
        }
    }
}

TEST_F(MovementTest, TheWalkToTheDizoAndBackLeavesTheItemsAlone) {
    auto walk = [&](int from, int to) {
        for (Direction direction : shortestWalk(from, to)) {
            // Each step of the shortest route is issued using its direction's third text.
            game.state.commandText = std::string(movementCommandTable[static_cast<std::size_t>(direction)].texts[2]);
            ASSERT_TRUE(movementCommands(game));
        }
    };
    game.state.currentLocation = 1;
    walk(1, 201);
    EXPECT_EQ(game.state.currentLocation, 201.0f);
    walk(201, 4);
    EXPECT_EQ(game.state.currentLocation, 4.0f);
    // These are the values the fixture set, so 113 moves have not changed any item flag.
    EXPECT_EQ(game.state.hasLantern, 1.0f);
    EXPECT_EQ(game.state.hasSword, 1.0f);
    EXPECT_EQ(game.state.hasBook, 0.0f);
}

}  // namespace
}  // namespace world
