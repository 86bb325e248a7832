/*
 * Tests the SDL host's wake-up handshake, its two clocks, its frame, window-request and quit
 * hand-offs, and fitPicture. Each wait runs on a second thread through timedWait, so a wait that
 * never returns fails the test instead of hanging it. A wake given before a wait must end that
 * wait at once. One wake, even if given twice, ends only one wait. Timings are checked against
 * loose bounds on both sides.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <future>
#include <thread>

#include "console/sdl_host.h"
#include "console/sdl_picture.h"

using namespace console;
using namespace std::chrono;

namespace {

// Runs waitForWake(maxMs) on another thread; the milliseconds it took, or -1
// when it had not returned after `limit` (it is then woken to let it go).
std::int64_t timedWait(SdlHost& host, std::int64_t maxMs, milliseconds limit) {
    // start is read before the thread launches, so the figure includes thread start-up and is an
    // upper bound on the wait itself.
    const auto start = steady_clock::now();
    auto waiting = std::async(std::launch::async, [&] {
        host.waitForWake(maxMs);
        return duration_cast<milliseconds>(steady_clock::now() - start).count();
    });
    // On time-out the wait is still blocked inside the lambda, which holds host by reference.
    // wake() releases it and waiting.wait() lets it finish before returning. Without this, the
    // std::async future's destructor would block here for good.
    if (waiting.wait_for(limit) != std::future_status::ready) {
        host.wake();
        waiting.wait();
        return -1;
    }
    return waiting.get();
}

TEST(SdlHost, WakeBeforeTheWaitIsNotLost) {
    SdlHost host;
    host.wake();
    // maxMs of -1 leaves only a wake to end the wait. A result of -1 would mean it outlived the
    // 5-second guard. The wake stored before the wait must make it return well under a second.
    const std::int64_t took = timedWait(host, -1, seconds(5));
    EXPECT_GE(took, 0) << "the wake-up before the wait was lost";
    EXPECT_LT(took, 1000);
}

TEST(SdlHost, WakeIsUsedUpByOneWait) {
    SdlHost host;
    // Two wakes before any wait collapse into one. Once the first waitForWake uses it up, the 50
    // ms wait must run to its limit, with 5 ms allowed for timer slack.
    host.wake();
    host.wake();
    host.waitForWake(-1);
    const std::int64_t took = timedWait(host, 50, seconds(5));
    EXPECT_GE(took, 45) << "a second wait returned on the same wake-up";
}

TEST(SdlHost, WaitEndsOnWakeFromAnotherThread) {
    SdlHost host;
    std::thread waker([&] {
        // The wake comes about 30 ms after this thread starts. A wait that returned in under 25 ms
        // therefore did not wait for it.
        std::this_thread::sleep_for(milliseconds(30));
        host.wake();
    });
    const std::int64_t took = timedWait(host, -1, seconds(5));
    waker.join();
    EXPECT_GE(took, 25);
    EXPECT_LT(took, 2000);
}

TEST(SdlHost, WaitWithLimitEndsAfterIt) {
    SdlHost host;
    const std::int64_t took = timedWait(host, 40, seconds(5));
    // The lower bound leaves 2 ms of slack under the 40 ms limit. The upper bound only catches a
    // wait that ignores its limit.
    EXPECT_GE(took, 38);
    EXPECT_LT(took, 2000);
}

TEST(SdlHost, ClocksAdvance) {
    SdlHost host;
    const std::int64_t before = host.steadyMillis();
    host.sleepMillis(20);
    const std::int64_t after = host.steadyMillis();
    EXPECT_GE(before, 0);
    // After sleepMillis(20), steadyMillis must have moved by at least 20, so both work in the same
    // millisecond units.
    EXPECT_GE(after - before, 20);

    const std::int64_t timeOfDay = host.localTimeOfDayMillis();
    EXPECT_GE(timeOfDay, 0);
    EXPECT_LT(timeOfDay, 86'400'000);
    // It is the local time: within a few seconds of what localtime says
    // (allowing for a midnight between the two readings).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Milliseconds since local midnight. For example, 13:05:07 gives (46800 + 300 + 7) * 1000 =
    // 47107000.
    const std::int64_t expected = (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000;
    // Adding a day before the modulo keeps the difference non-negative. If the host reads 86399500
    // just before midnight and localtime then gives 0, the difference is 86399500. That is above
    // 86397000, so the second test accepts it as half a second behind.
    const std::int64_t difference = (timeOfDay - expected + 86'400'000) % 86'400'000;
    EXPECT_TRUE(difference < 3000 || difference > 86'400'000 - 3000) << timeOfDay << " against " << expected;
}

TEST(SdlHost, WindowSeesTheNewestFrameOnce) {
    SdlHost host;
    std::uint64_t sequence = 0;
    Frame seen;
    EXPECT_FALSE(host.takeNewerFrame(sequence, seen));

    Frame first;
    first.at(1, 1).character = 'a';
    Frame second;
    second.at(2, 2).character = 'b';
    host.showFrame(first);
    host.showFrame(second);
    ASSERT_TRUE(host.takeNewerFrame(sequence, seen));
    EXPECT_EQ(seen, second);
    EXPECT_FALSE(host.takeNewerFrame(sequence, seen));

    // The same picture again still counts as a new frame; the window compares.
    host.showFrame(second);
    EXPECT_TRUE(host.takeNewerFrame(sequence, seen));
}

TEST(SdlHost, TitleAndOpeningReachTheWindowOnce) {
    SdlHost host;
    SdlHost::WindowRequest request = host.takeWindowRequest();
    EXPECT_FALSE(request.titleChanged);
    EXPECT_FALSE(request.show);

    host.setTitle("First");
    host.setTitle("Second");
    host.openScreen();
    request = host.takeWindowRequest();
    EXPECT_TRUE(request.titleChanged);
    // The title is the one set last, not the first.
    EXPECT_EQ(request.title, "Second");
    EXPECT_TRUE(request.show);

    request = host.takeWindowRequest();
    EXPECT_FALSE(request.titleChanged);
    EXPECT_FALSE(request.show);
}

TEST(SdlHost, QuitRequestIsSeen) {
    SdlHost host;
    EXPECT_FALSE(host.quitRequested());
    host.requestQuit();
    EXPECT_TRUE(host.quitRequested());
}

struct FitCase {
    int windowWidth, windowHeight;
    int x, y, width, height;
};

// These are the same expectations as in the window-host test: 640 by 480 is scaled to the tighter
// side and centred, with no area giving an empty rectangle.
TEST(FitPicture, KeepsTheAspectAndCentres) {
    const FitCase cases[] = {
        {640, 480, 0, 0, 640, 480},      // the window as opened
        {1280, 960, 0, 0, 1280, 960},    // twice the size
        {800, 480, 80, 0, 640, 480},     // wider: bars left and right
        {640, 600, 0, 60, 640, 480},     // taller: bars above and below
        {1280, 1000, 0, 20, 1280, 960},
        {801, 480, 80, 0, 640, 480},     // an odd bar width
        {320, 480, 0, 120, 320, 240},    // smaller than the picture
        {1, 1, 0, 0, 1, 0},
        {0, 480, 0, 0, 0, 0},            // no area at all
        {640, 0, 0, 0, 0, 0},
    };
    for (const FitCase& c : cases) {
        const SDL_Rect rect = fitPicture(c.windowWidth, c.windowHeight);
        EXPECT_EQ(rect.x, c.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(rect.y, c.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(rect.w, c.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(rect.h, c.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

}  // namespace
