#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "support/keyboard_script.h"
#include "support/scripted_host.h"

using namespace console;
using testing_support::KeyboardScript;
using testing_support::ScriptedHost;
using testing_support::ScriptExhausted;

namespace {

struct ConsoleFixture : ::testing::Test {
    explicit ConsoleFixture(std::int64_t timeOfDay = 12LL * 3600 * 1000) : host(timeOfDay), con(host) {
        host.attach(con);
    }
    ScriptedHost host;
    Console con;
};

using ConsoleKeys = ConsoleFixture;

TEST_F(ConsoleKeys, SixteenKeysWhileBusyKeepTheFirst15AndPauseForKeyWaitsForANewOne) {
    KeyboardScript keys(host, 10);
    keys.pace(2, 2);
    for (int i = 0; i < 16; ++i) keys.tap(keyA);
    keys.at(1000).tap(keyB);
    host.sleepMillis(200);
    EXPECT_EQ(con.keyBufferSize(), 15);
    con.pauseForKey();
    EXPECT_GE(host.now(), 1000);
    EXPECT_EQ(con.keyBufferSize(), 0);
}

TEST_F(ConsoleKeys, TakeNextKeyTakesOneQueuedKeyAtOnce) {
    KeyboardScript keys(host, 10);
    keys.type("abc");
    host.sleepMillis(1000);
    const std::int64_t before = host.now();
    con.takeNextKey();
    EXPECT_EQ(host.now(), before);
    EXPECT_EQ(con.keyBufferSize(), 2);
    EXPECT_EQ(con.pollKey(), "b");
}

TEST_F(ConsoleKeys, WaitForKeyEndsOnShiftAloneAndOnlyOnAPressAfterItStarted) {
    KeyboardScript keys(host, 10);
    keys.tap(keyA);                 // before the wait: does not count
    keys.at(500).press(keyLeftShift);
    keys.at(600).release(keyLeftShift);
    keys.at(800).tap(keyC);
    host.sleepMillis(100);
    con.waitForKey();
    EXPECT_GE(host.now(), 500);
    EXPECT_LT(host.now(), 600);
    EXPECT_EQ(con.keyBufferSize(), 1);  // Shift entered nothing; the early A is still there
    con.waitForKey();
    EXPECT_GE(host.now(), 800);
    EXPECT_EQ(con.pollKey(), "a");
    EXPECT_EQ(con.pollKey(), "c");  // the key that ended the wait stays queued, behind the others
}

TEST_F(ConsoleKeys, ArrowsAndFunctionKeysEndAPauseButShiftLocksAndReleasesDoNot) {
    KeyboardScript keys(host, 100);
    keys.press(keyLeftShift).wait(50).release(keyLeftShift).wait(50);
    keys.capsLock(true).tap(keyCapsLock).wait(50);
    const std::int64_t arrow = keys.time();
    keys.tap(keyUp);
    con.pauseForKey();
    EXPECT_EQ(host.now(), arrow);
    keys.at(host.now() + 100).tap(keyF1);
    con.pauseForKey();
    EXPECT_EQ(con.keyBufferSize(), 0);
}

TEST_F(ConsoleKeys, EndProgramIgnoresKeysQueuedBeforeItsPromptAndEndsOnTheNextKey) {
    KeyboardScript keys(host, 10);
    keys.type("xyz");
    keys.at(3000).tap(keyQ);
    host.sleepMillis(500);
    con.printLine("last screen");
    try {
        con.endProgram();
        FAIL() << "endProgram returned";
    } catch (const ProgramStopped& stopped) {
        EXPECT_TRUE(stopped.afterPrompt);
    }
    EXPECT_GE(host.now(), 3000);
    EXPECT_LE(host.now(), 3200);
    const Frame screen = con.snapshot();
    EXPECT_EQ(screen.rowText(30).substr(0, 26), "Press any key to continue ");
    EXPECT_EQ(screen.rowText(1).substr(0, 11), "last screen");
    EXPECT_EQ(con.refreshMode(), RefreshMode::on);
}

TEST_F(ConsoleKeys, ShiftAloneOrALockKeyDoesNotAnswerTheClosingPrompt) {
    KeyboardScript keys(host, 200);
    keys.press(keyRightShift).wait(100).release(keyRightShift);
    keys.capsLock(true).tap(keyCapsLock);
    EXPECT_THROW(con.endProgram(), ScriptExhausted);
}

TEST_F(ConsoleKeys, CloseRequestEndsEveryWaitWithoutAPrompt) {
    for (int phase = 0; phase < 4; ++phase) {
        ScriptedHost h;
        Console c(h);
        h.attach(c);
        h.closeAt(300);
        try {
            switch (phase) {
                case 0: c.takeNextKey(); break;
                case 1: c.waitForKey(); break;
                case 2: c.pauseForKey(); break;
                case 3: c.endProgram(); break;
            }
            FAIL() << "phase " << phase << " returned";
        } catch (const ProgramStopped& stopped) {
            EXPECT_FALSE(stopped.afterPrompt) << phase;
        }
        EXPECT_LE(h.now(), 450) << phase;
        if (phase < 3) {
            EXPECT_EQ(c.snapshot().rowText(30), std::string(80, ' ')) << phase;
        }
    }
}

TEST_F(ConsoleKeys, PauseKeyHoldsTheLogicUntilAnotherKeyWhichEntersNoQueue) {
    KeyboardScript keys(host, 100);
    keys.tap(keyPause);
    keys.at(2000).tap(keyX);  // ends the pause only (its release still enters its code)
    host.sleepMillis(150);
    EXPECT_TRUE(con.paused());
    con.printLine("held");  // the step after the print waits out the pause
    EXPECT_GE(host.now(), 2000);
    EXPECT_FALSE(con.paused());
    EXPECT_EQ(con.keyBufferSize(), 0);
    host.sleepMillis(100);
    EXPECT_EQ(con.readKeyCode(), -0x45 * 256);  // Pause's own release
    EXPECT_EQ(con.readKeyCode(), -120);
    EXPECT_EQ(con.readKeyCode(), 0);
}

TEST_F(ConsoleKeys, DuringThePauseReleasesStillArriveAndOnlyAnotherKeyOrAStopEndsIt) {
    KeyboardScript keys(host, 100);
    keys.tap(keyPause);
    keys.at(500).tap(keyPause);  // Pause again: still paused
    keys.at(1000).tap(keyC);     // ends the pause; its release enters as usual
    host.sleepMillis(800);
    EXPECT_TRUE(con.paused());
    host.sleepMillis(400);
    EXPECT_FALSE(con.paused());
    EXPECT_EQ(con.readKeyCode(), -0x45 * 256);  // both releases of Pause
    EXPECT_EQ(con.readKeyCode(), -0x45 * 256);
    EXPECT_EQ(con.readKeyCode(), -99);
    EXPECT_EQ(con.keyBufferSize(), 0);

    // Alt held down before the pause and F4 pressed during it end the program.
    ScriptedHost h;
    Console c(h);
    h.attach(c);
    KeyboardScript more(h, 100);
    more.press(keyLeftAlt).wait(50).tap(keyPause).wait(100).tap(keyF4);
    h.sleepMillis(200);
    ASSERT_TRUE(c.paused());
    EXPECT_THROW(c.printLine("held"), ProgramStopped);
}

// A press that enters no queue itself (Pause, the stop keys, Alt+Enter,
// Ctrl+Num Lock, the key that ends a pause) still brings the lock change that
// came with it into keyEventQueue.
TEST(ConsoleLocks, ALockChangeArrivesWhateverKeyCarriesIt) {
    struct Stroke {
        std::uint16_t key;
        bool capsLock;
        bool numLock;
    };
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;  // pressed at 100 ms, in order
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"Pause", {{keyPause, true, false}}, {codeCapsLock}},
        {"Ctrl+Break", {{keyLeftCtrl, false, false}, {keyPause, true, false}}, {codeLeftCtrl, codeCapsLock}},
        {"Alt+F4", {{keyLeftAlt, false, false}, {keyF4, true, false}}, {codeLeftAlt, codeCapsLock}},
        {"Alt+Enter", {{keyLeftAlt, false, false}, {keyEnter, true, false}}, {codeLeftAlt, codeCapsLock}},
        {"Ctrl+Num Lock", {{keyRightCtrl, false, false}, {keyNumLock, false, true}}, {codeRightCtrl, codeNumLock}},
        {"the key that ends a pause", {{keyPause, false, false}, {keyX, true, false}}, {codeCapsLock}},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        Console con(host);
        host.attach(con);
        con.setLockStates(false, false);
        Stroke last{};
        for (const Stroke& stroke : c.strokes) {
            KeyInput input;
            input.key = stroke.key;
            input.capsLock = stroke.capsLock;
            input.numLock = stroke.numLock;
            host.keyAt(100, input);
            last = stroke;
        }
        // A later key ends a pause the strokes may have begun.
        KeyInput ender;
        ender.key = keyZ;
        ender.capsLock = last.capsLock;
        ender.numLock = last.numLock;
        host.keyAt(300, ender);
        host.sleepMillis(101);  // before the refresh pass at 112 ms
        std::vector<int> codes;
        for (int code = con.readKeyCode(); code != 0; code = con.readKeyCode()) codes.push_back(code);
        EXPECT_EQ(codes, c.codes) << c.name;
    }
}

TEST_F(ConsoleKeys, StopKeysEndTheProgramLikeTheCloseBox) {
    KeyboardScript keys(host, 100);
    keys.tapWith(keyLeftAlt, keyF4);
    EXPECT_THROW(con.takeNextKey(), ProgramStopped);
    EXPECT_LT(host.now(), 300);
    EXPECT_EQ(con.keyBufferSize(), 0);
}

struct ClockCase {
    std::int64_t timeOfDayMs;
    double step;
    double expected;
};

TEST(ConsoleClock, ReadingsRoundToTheStepWithHalvesToEven) {
    const ClockCase cases[] = {
        {12LL * 3600 * 1000, 0.001, 43200.0},
        {50, 0.1, 0.0},
        {150, 0.1, 0.2},
        {250, 0.1, 0.2},
        {86'399'950, 0.1, 86400.0},
        {86'399'999, 0.1, 86400.0},
        {86'399'949, 0.1, 86399.9},
        {86'399'999, 0.001, 86399.999},
    };
    for (const ClockCase& c : cases) {
        ScriptedHost host(c.timeOfDayMs);
        Console con(host);
        EXPECT_DOUBLE_EQ(con.readClock(c.step), c.expected) << c.timeOfDayMs << " step " << c.step;
    }
    ScriptedHost host;
    Console con(host);
    EXPECT_THROW(con.readClock(0), InvalidArgument);
}

TEST(ConsoleClock, ReadingFallsToZeroAtMidnightWhileTheMomentKeepsRising) {
    ScriptedHost host(86'399'000);  // 23:59:59
    Console con(host);
    EXPECT_DOUBLE_EQ(con.readClock(0.001), 86399.0);
    host.sleepMillis(1000);
    EXPECT_DOUBLE_EQ(con.readClock(0.001), 0.0);
    EXPECT_DOUBLE_EQ(con.readClock(0.1), 0.0);
    EXPECT_DOUBLE_EQ(con.readMoment(0.001), 86400.0);
    host.sleepMillis(2500);
    EXPECT_DOUBLE_EQ(con.readClock(0.1), 2.5);
    EXPECT_DOUBLE_EQ(con.readMoment(0.1), 86402.5);
}

// The pacing from its first call, which sets the target to now.
struct ConsolePacing : ConsoleFixture {
    ConsolePacing() {
        host.setIdleLimit(1'000'000);
        con.limitRate(30);
        start = host.now();
    }
    std::int64_t start = 0;
};

TEST_F(ConsolePacing, ThirtyPassesASecond) {
    for (int i = 0; i < 300; ++i) con.limitRate(30);
    EXPECT_NEAR(static_cast<double>(host.now() - start), 10'000.0, 2.0);
    EXPECT_THROW(con.limitRate(0), InvalidArgument);
    EXPECT_THROW(con.limitRate(0.01), InvalidArgument);
}

TEST_F(ConsolePacing, AnOverrunIsMadeUpButAStallGivesNoBurst) {
    for (int i = 0; i < 10; ++i) con.limitRate(30);
    host.sleepMillis(53);  // one pass overran by 20 ms
    for (int i = 0; i < 20; ++i) con.limitRate(30);
    // 30 periods after the start, as if nothing had happened.
    EXPECT_NEAR(static_cast<double>(host.now() - start), 30 * 1000.0 / 30, 2.0);

    host.sleepMillis(100);  // a stall beyond the catch-up limit
    const std::int64_t afterStall = host.now();
    con.limitRate(30);
    EXPECT_EQ(host.now(), afterStall);  // the late pass goes at once...
    std::int64_t previous = host.now();
    for (int i = 0; i < 5; ++i) {
        con.limitRate(30);
        EXPECT_GE(host.now() - previous, 33);  // ...and the next ones are paced again
        previous = host.now();
    }
}

// limitRate looks for a pause or a stop once more when it returns, so that
// one that came during its last short sleep takes effect before the caller
// goes on. The next call sleeps to 34 ms; its sleeps of 9 ms end at 27 ms.
TEST_F(ConsolePacing, APauseDuringTheLastShortSleepIsWaitedOutBeforeTheCallReturns) {
    KeyboardScript keys(host, 30);
    keys.tap(keyPause);
    keys.at(500).tap(keyX);
    con.limitRate(30);
    EXPECT_GE(host.now(), 500) << "the pause was not waited out";
}

TEST_F(ConsolePacing, ACloseDuringTheLastShortSleepStopsTheCall) {
    host.closeAt(30);  // the refresh pass at 32 ms begins the shutdown
    EXPECT_THROW(con.limitRate(30), ProgramStopped);
    EXPECT_LT(host.now(), 40);
}

TEST(ConsoleRefresh, PresentFrameTakesOverAndResumeHandsBack) {
    ScriptedHost host;
    Console con(host);
    host.attach(con);
    host.setIdleLimit(1'000'000);
    con.printLine("zero");
    host.sleepMillis(40);
    EXPECT_EQ(host.framesShown(), 1);  // the refresh thread's frame, every 32 ms while refresh is on
    EXPECT_EQ(host.lastFrame().rowText(1).substr(0, 4), "zero");
    host.sleepMillis(100);
    EXPECT_EQ(host.framesShown(), 1);  // an unchanged screen is not shown again

    con.printLine("first");
    con.presentFrame();  // waits for the refresh thread's next frame, then refresh is off
    EXPECT_EQ(con.refreshMode(), RefreshMode::off);
    EXPECT_EQ(host.lastFrame().rowText(2).substr(0, 5), "first");
    const std::int64_t shown = host.framesShown();
    con.printLine("second");
    host.sleepMillis(200);
    EXPECT_EQ(host.framesShown(), shown);  // nothing shown while refresh is off
    con.presentFrame();
    EXPECT_EQ(host.framesShown(), shown + 1);
    EXPECT_EQ(host.lastFrame().rowText(3).substr(0, 6), "second");
    con.resumeAutoRefresh();
    con.printLine("third");
    host.sleepMillis(100);
    EXPECT_EQ(host.framesShown(), shown + 2);
    EXPECT_EQ(host.lastFrame().rowText(4).substr(0, 5), "third");
}

TEST(ConsoleRefresh, CloseDuringTheFirstPresentFrameEndsTheProgram) {
    ScriptedHost host;
    Console con(host);
    host.attach(con);
    host.sleepMillis(31);  // the next refresh pass that builds a frame is the one at 48 ms
    host.closeAt(32);
    EXPECT_THROW(con.presentFrame(), ProgramStopped);
    EXPECT_LT(host.now(), 100);
}

}  // namespace
