// Object, character and book commands played through the whole game on the
// scripted host: walked to, typed key by key, answered on reply screens that
// each wait for a key of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/text.h"
#include "interactions/interaction_table.h"
#include "locations/describe_location.h"
#include "shell/shell.h"
#include "support/game_harness.h"
#include "support/walk.h"
#include "world/exits_table.h"

using namespace testing_support;

namespace {

// The reply of the rule for a command at a location (0: a carried item's rule).
std::vector<std::string_view> replyOf(std::string_view command, int location) {
    for (const interactions::InteractionRule& rule : interactions::interactionTable) {
        if (rule.command == command && rule.requiredLocation == location) {
            return {rule.replyLines.begin(), rule.replyLines.end()};
        }
    }
    ADD_FAILURE() << "no rule for " << command << " at " << location;
    return {};
}

Screen reply(std::string_view command, int location) { return replyScreen(replyOf(command, location)); }

const Screen inventoryWithTheBook = inventoryScreen(true);

// A game played from location 1: walks and commands are scripted first, the
// run follows, and every screen met on the way is checked afterwards.
class Play {
public:
    Play() {
        h.passIntro();
        h.keepFrames(h.keys.time());
    }

    void goTo(int location) { here = walk(h, here, location); }

    // Types the command and Enter. Each expected reply screen must show and
    // stay until a new key, then the next turn shows the same location.
    void say(const std::string& typed, const std::vector<Screen>& replies, bool takesBook = false) {
        Command command{typed + " at " + std::to_string(here), 0, 0, {}, here, hasBook || takesBook, nullptr};
        command.allowed.push_back({turnScreen(here, hasBook, console::toUpperAscii(typed)), true});
        h.keys.type(typed);
        command.from = h.keys.time();
        h.keys.enter().wait(300);
        for (std::size_t i = 0; i < replies.size(); ++i) {
            const Expected reply{replies[i], false};
            const std::string which = command.label + ", reply screen " + std::to_string(i + 1);
            checks.push_back({&h.look(), reply, which});
            h.keys.wait(500);
            checks.push_back({&h.lookAt(h.keys.time() - 10), reply, which + " before its key"});
            h.keys.tap(console::keyK).wait(300);
            command.allowed.push_back(reply);
        }
        if (takesBook) hasBook = true;
        const Expected next{turnScreen(here, hasBook), true};
        command.after = &h.look();
        checks.push_back({command.after, next, command.label + ", next turn"});
        command.allowed.push_back(next);
        command.to = h.keys.time();
        commands.push_back(command);
    }

    // Runs the game and checks every look and every frame of each command.
    void verify() {
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
        for (const Check& check : checks) {
            EXPECT_TRUE(check.expected.matches(check.look->screen)) << check.label << "\n"
                                                                     << describe(check.look->screen);
        }
        for (const Command& command : commands) {
            EXPECT_EQ(command.after->location, command.location) << command.label;
            EXPECT_EQ(command.after->hasBook, command.hasBook ? 1.0f : 0.0f) << command.label;
            for (const Shown& frame : h.frames()) {
                if (frame.at < command.from || frame.at > command.to) continue;
                bool known = false;
                for (const Expected& screen : command.allowed) known = known || screen.matches(frame.screen);
                if (!known) ADD_FAILURE() << command.label << ": unexpected screen\n" << describe(frame.screen);
            }
        }
    }

    GameHarness h;
    int here = 1;
    bool hasBook = false;

private:
    // A screen to be met: a turn's screen is compared without its countdown.
    struct Expected {
        Screen screen;
        bool turn;
        bool matches(const Screen& seen) const { return (turn ? withoutCountdown(seen) : seen) == screen; }
    };
    struct Check {
        const Look* look;
        Expected expected;
        std::string label;
    };
    // One command, from its Enter press to the next turn: the screens it may
    // show, and where the player must stand and what she holds afterwards.
    struct Command {
        std::string label;
        std::int64_t from;
        std::int64_t to;
        std::vector<Expected> allowed;
        int location;
        bool hasBook;
        const Look* after;
    };

    std::vector<Check> checks;
    std::vector<Command> commands;
};

TEST(InteractionsGame, CarriedItemsAnswerOnTheFirstTurnAndOnlyTheExactText) {
    Play play;
    play.say("EXAMINE LANTERN", {reply("EXAMINE LANTERN", 0)});
    play.say("EXAMINE SWORD", {reply("EXAMINE SWORD", 0)});
    play.say("  examine sword  ", {reply("EXAMINE SWORD", 0)});
    for (const char* nothing : {"EXAMINE  SWORD", "EXAMINE THE SWORD", "LOOK AT SWORD", "EXAMINE SWORDS", "",
                                "EXAMINE BOOK OF ITHRA", "TAKE BOOK OF ITHRA", "USE BOOK OF ITHRA"}) {
        play.say(nothing, {});
    }
    play.verify();
    EXPECT_EQ(play.h.location(), 1);
}

TEST(InteractionsGame, TheDizoOfIthraIsTakenOnceExaminedAndUsedOnlyWhereItBelongs) {
    Play play;
    play.goTo(4);
    play.say("use book of ithra", {});  // not yet carried
    play.goTo(198);
    play.say("examine book of ithra", {});  // not here, not carried
    play.goTo(201);
    play.say("examine book of ithra", {reply("EXAMINE BOOK OF ITHRA", 201)});
    play.say("use book of ithra", {});
    play.say("take book of ithra", {}, true);
    play.say("take book of ithra", {});  // already taken: nothing
    play.say("i", {inventoryWithTheBook});
    play.say("examine book of ithra", {reply("EXAMINE BOOK OF ITHRA", 0), reply("EXAMINE BOOK OF ITHRA", 201)});
    play.say("use book of ithra", {});  // carried, but not at 4
    play.goTo(198);
    play.say("examine book of ithra", {reply("EXAMINE BOOK OF ITHRA", 0)});
    play.say("use book of ithra", {});
    play.goTo(3);
    play.say("use book of ithra", {});
    play.verify();
    EXPECT_EQ(play.h.location(), 3);
    EXPECT_EQ(play.h.game.state.hasBook, 1);
}

TEST(InteractionsGame, TakingTheBookGoesOnToTheNextTurnAtOnce) {
    GameHarness h;
    h.passIntro();
    walk(h, 1, 201);
    h.keys.type("take book of ithra");
    const std::int64_t enter = h.keys.time();
    h.keys.enter();
    h.keepFrames(enter);
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);  // no key was needed
    EXPECT_EQ(h.game.state.hasBook, 1);
    // The first frame of the location without the book call, and every frame
    // after the Enter press.
    std::int64_t nextTurnAt = -1;
    for (const Shown& frame : h.frames()) {
        const Screen seen = withoutCountdown(frame.screen);
        if (nextTurnAt < 0 && seen == turnScreen(201, true)) nextTurnAt = frame.at;
        EXPECT_TRUE(seen == turnScreen(201, false, "TAKE BOOK OF ITHRA") || seen == turnScreen(201, true))
            << describe(seen);
    }
    ASSERT_GE(nextTurnAt, 0);
    EXPECT_LE(nextTurnAt, enter + 100);  // one pass to take Enter, one to show the new turn
}

TEST(InteractionsGame, TakingTheBookPrintsItsLineWhereTheCommandReaderLeftTheCursor) {
    // One turn at 201 driven by hand, so that the screen can be read between
    // the command and the clearing that starts the next turn.
    GameHarness h;
    game::Game& g = h.game;
    h.con.initScreen();
    g.state.currentLocation = 201;
    g.state.hasLantern = 1;
    g.state.hasSword = 1;
    g.state.hasBook = 0;
    world::fillExitsTable(g.state);
    g.state.deadlineSeconds = 86400.0 + h.con.readMoment(0.001);
    game::drawMainScreen(g);
    locations::describeLocation(g);
    h.keys.at(200).command("take book of ithra").wait(1000);
    EXPECT_NO_THROW(game::handleCommand(g));  // a pause would wait for a key that never comes

    EXPECT_EQ(g.state.hasBook, 1);
    Screen expected = turnScreen(201, false, "TAKE BOOK OF ITHRA");
    expected[2] = "/ You take the Dizo Of Ithra and feel ready for a fight." + std::string(24, ' ');  // row 3
    EXPECT_EQ(withoutCountdown(h.screen()), expected) << describe(h.screen());
    EXPECT_NE(h.screen()[1], expected[1]);  // the countdown is still on row 2
}

TEST(InteractionsGame, OneCommandAnswersDifferentlyFromPlaceToPlace) {
    const int coffins[] = {17, 173, 181};
    const int vihrins[] = {164, 169, 175, 182, 200};
    // Every place has its own words.
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = i + 1; j < 3; ++j) {
            EXPECT_NE(replyOf("EXAMINE COFFIN", coffins[i]), replyOf("EXAMINE COFFIN", coffins[j]));
        }
    }
    for (std::size_t i = 0; i < 5; ++i) {
        for (std::size_t j = i + 1; j < 5; ++j) {
            EXPECT_NE(replyOf("EXAMINE VIHRIN", vihrins[i]), replyOf("EXAMINE VIHRIN", vihrins[j]));
        }
    }

    Play play;
    play.goTo(4);  // Vihrin greets the player here, but is not to be examined
    play.say("examine vihrin", {});
    play.say("examine coffin", {});
    play.goTo(17);
    play.say("examine coffin", {reply("EXAMINE COFFIN", 17)});
    play.say("examine vihrin", {});
    play.goTo(164);
    play.say("examine vihrin", {reply("EXAMINE VIHRIN", 164)});
    play.goTo(169);
    play.say("examine vihrin", {reply("EXAMINE VIHRIN", 169)});
    play.goTo(173);
    play.say("examine coffin", {reply("EXAMINE COFFIN", 173)});
    play.goTo(175);
    play.say("examine vihrin", {reply("EXAMINE VIHRIN", 175)});
    play.goTo(181);
    play.say("examine coffin", {reply("EXAMINE COFFIN", 181)});
    play.goTo(182);
    play.say("examine vihrin", {reply("EXAMINE VIHRIN", 182)});
    play.goTo(189);
    play.say("examine vihrin", {});
    play.goTo(200);
    play.say("examine vihrin", {reply("EXAMINE VIHRIN", 200)});
    play.say("examine coffin", {});
    play.verify();
}

TEST(InteractionsGame, OnlyTheWholeTextAsTheRuleSpellsItAnswers) {
    Play play;
    play.goTo(29);
    play.say("EXAMINE COCOON", {});
    play.say("EXAMINE CACOONS", {});
    play.say("EXAMINE CACOON", {reply("EXAMINE CACOON", 29)});
    play.goTo(73);
    play.say("TALK TO THE MONK", {});
    play.say("TALK TO  MONK", {});
    play.say("TALK MONK", {});
    play.say("talk to monk", {reply("TALK TO MONK", 73)});
    play.say(" Talk To Monk ", {reply("TALK TO MONK", 73)});
    play.goTo(95);
    play.say("EXAMINE STATUES", {});
    play.say("EXAMINE STATUE", {reply("EXAMINE STATUE", 95)});
    play.verify();
}

TEST(InteractionsGame, AFiveLineReplyFillsRowsOneToFive) {
    const auto lines = replyOf("TALK TO KEEPER OF THE TEMPLE", 103);
    ASSERT_EQ(lines.size(), 5u);
    Play play;
    play.goTo(103);
    play.h.keys.type("talk to keeper of the temple").enter();
    const Screen& seen = play.h.lookAt(play.h.keys.time() + 300).screen;
    play.h.keys.wait(600).tap(console::keyK).wait(300);
    play.say("examine keeper of the temple", {reply("EXAMINE KEEPER OF THE TEMPLE", 103)});
    play.verify();
    for (std::size_t row = 0; row < 5; ++row) EXPECT_EQ(seen[row], padded(lines[row])) << row + 1;
    for (std::size_t row = 5; row < 30; ++row) EXPECT_EQ(seen[row], std::string(80, ' ')) << row + 1;
}

TEST(InteractionsGame, AReplyWaitsForAKeyPressedAfterItAppeared) {
    // A key pressed together with Enter, then a long wait: the reply stays.
    GameHarness h;
    h.passIntro();
    h.keys.type("examine lantern");
    const std::int64_t enter = h.keys.time();
    h.keys.press(console::keyEnter).press(console::keyZ).wait(60);
    h.keys.release(console::keyEnter).release(console::keyZ);
    const std::int64_t key = enter + 4000;
    h.keys.at(key).tap(console::keyK).wait(300);
    const Screen& early = h.lookAt(enter + 200).screen;
    const Screen& late = h.lookAt(key - 1).screen;
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
    EXPECT_EQ(early, reply("EXAMINE LANTERN", 0)) << describe(early);
    EXPECT_EQ(late, reply("EXAMINE LANTERN", 0)) << describe(late);
    EXPECT_EQ(withoutCountdown(h.lastFrame()), turnScreen(1)) << describe(h.lastFrame());

    // Without a new key the reply never goes.
    GameHarness waiting;
    waiting.passIntro().command("examine sword");
    EXPECT_EQ(waiting.run(), GameHarness::End::scriptExhausted);
    EXPECT_EQ(waiting.screen(), reply("EXAMINE SWORD", 0)) << describe(waiting.screen());
}

}  // namespace
