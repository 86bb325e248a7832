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
    Play() { h.passIntro(); }

    void goTo(int location) { here = walk(h, here, location); }

    // Types the command and Enter. Each expected reply screen must show and
    // stay until a new key, then the next turn shows the same location.
    void say(const std::string& typed, const std::vector<Screen>& replies, bool takesBook = false) {
        const std::string label = typed + " at " + std::to_string(here);
        const Screen typing = turnScreen(here, hasBook, console::toUpperAscii(typed));
        h.keys.type(typed);
        const std::int64_t enter = h.keys.time();
        h.keys.enter().wait(300);
        std::vector<Expected> allowed{{typing, true}};
        for (std::size_t i = 0; i < replies.size(); ++i) {
            const std::string which = label + ", reply screen " + std::to_string(i + 1);
            capture(h.keys.time(), {replies[i], false}, which);
            h.keys.wait(500);
            capture(h.keys.time() - 10, {replies[i], false}, which + " before its key");
            h.keys.tap(console::keyK).wait(300);
            allowed.push_back({replies[i], false});
        }
        if (takesBook) hasBook = true;
        const Expected next{turnScreen(here, hasBook), true};
        capture(h.keys.time(), next, label + ", next turn");
        allowed.push_back(next);
        windows.push_back({enter, h.keys.time(), allowed, label, here, hasBook, 0, -1, {}});
    }

    // Runs the game and checks every capture and every frame of each command.
    void verify() {
        h.host.onFrame = [this](std::int64_t at, const console::Frame& frame) {
            for (Window& window : windows) {
                if (at < window.from || at > window.to) continue;
                const Screen seen = screenOf(frame);
                bool known = false;
                for (const Expected& screen : window.allowed) known = known || screen.matches(seen);
                if (!known) window.strays.push_back(seen);
            }
        };
        EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);
        for (const Capture& c : captures) {
            EXPECT_TRUE(c.expected.matches(c.seen)) << c.label << "\n" << describe(c.seen);
        }
        for (const Window& window : windows) {
            EXPECT_EQ(window.location, window.expectedLocation) << window.label;
            EXPECT_EQ(window.hasBook, window.expectedBook ? 1.0f : 0.0f) << window.label;
            for (const Screen& stray : window.strays) {
                ADD_FAILURE() << window.label << ": unexpected screen\n" << describe(stray);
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
    struct Capture {
        Expected expected;
        std::string label;
        Screen seen;
    };
    struct Window {
        std::int64_t from;
        std::int64_t to;
        std::vector<Expected> allowed;
        std::string label;
        int expectedLocation;
        bool expectedBook;
        int location = 0;
        float hasBook = -1;
        std::vector<Screen> strays;
    };

    void capture(std::int64_t at, const Expected& expected, const std::string& label) {
        const std::size_t index = captures.size();
        captures.push_back({expected, label, {}});
        const std::size_t window = windows.size();
        h.host.watchAt(at, [this, index, window] {
            captures[index].seen = h.screen();
            if (window < windows.size()) {
                windows[window].location = h.location();
                windows[window].hasBook = h.game.state.hasBook;
            }
        });
    }

    std::vector<Capture> captures;
    std::vector<Window> windows;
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
    // The first frame of the location without the book call, and every frame
    // after the Enter press.
    std::int64_t nextTurnAt = -1;
    std::vector<Screen> frames;
    h.host.onFrame = [&](std::int64_t at, const console::Frame& frame) {
        if (at < enter) return;
        const Screen seen = withoutCountdown(screenOf(frame));
        frames.push_back(seen);
        if (nextTurnAt < 0 && seen == turnScreen(201, true)) nextTurnAt = at;
    };
    EXPECT_EQ(h.run(), GameHarness::End::scriptExhausted);  // no key was needed
    EXPECT_EQ(h.game.state.hasBook, 1);
    ASSERT_GE(nextTurnAt, 0);
    EXPECT_LE(nextTurnAt, enter + 100);  // one pass to take Enter, one to show the new turn
    for (const Screen& seen : frames) {
        EXPECT_TRUE(seen == turnScreen(201, false, "TAKE BOOK OF ITHRA") || seen == turnScreen(201, true))
            << describe(seen);
    }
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
    Screen seen;
    play.h.keys.type("talk to keeper of the temple").enter();
    play.h.host.watchAt(play.h.keys.time() + 300, [&] { seen = play.h.screen(); });
    play.h.keys.wait(600).tap(console::keyK).wait(300);
    play.say("examine keeper of the temple", {reply("EXAMINE KEEPER OF THE TEMPLE", 103)});
    play.verify();
    for (std::size_t row = 0; row < 5; ++row) {
        EXPECT_EQ(seen[row], std::string(lines[row]) + std::string(80 - lines[row].size(), ' ')) << row + 1;
    }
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
    Screen early, late;
    h.host.watchAt(enter + 200, [&] { early = h.screen(); });
    h.host.watchAt(key - 1, [&] { late = h.screen(); });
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
