/*
 * Tests RealTimeHost's wake and wait pairing and its clocks. Each wait runs through timedWait on
 * its own thread under an outer limit, so a wait that never returns fails the test instead of
 * hanging it. The tests show a wake before the wait is kept, two wakes are used up by one wait,
 * and a wait ends either on a wake from another thread or after its own millisecond limit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <future>
#include <thread>

#include "console/real_time_host.h"

using namespace console;
using namespace std::chrono;

namespace {

// Runs waitForWake(maxMs) on another thread; the milliseconds it took, or -1
// when it had not returned after `limit` (it is then woken to let it go).
std::int64_t timedWait(RealTimeHost& host, std::int64_t maxMs, milliseconds limit) {
    // start is read before the thread is launched, so the measured time includes thread start-up
    // and the lower bounds stay safe.
    const auto start = steady_clock::now();
    auto waiting = std::async(std::launch::async, [&] {
        host.waitForWake(maxMs);
        return duration_cast<milliseconds>(steady_clock::now() - start).count();
    });
    if (waiting.wait_for(limit) != std::future_status::ready) {
        // Wakes the stuck wait so the future can finish; otherwise the future's destructor would
        // block on it.
        host.wake();
        waiting.wait();
        return -1;
    }
    return waiting.get();
}

TEST(RealTimeHost, WakeBeforeTheWaitIsNotLost) {
    RealTimeHost host;
    host.wake();
    const std::int64_t took = timedWait(host, -1, seconds(5));
    EXPECT_GE(took, 0) << "the wake-up before the wait was lost";
    EXPECT_LT(took, 1000);
}

TEST(RealTimeHost, WakeIsUsedUpByOneWait) {
    RealTimeHost host;
    host.wake();
    host.wake();
    host.waitForWake(-1);
    // Had the second wake been stored, this wait would return at once; taking at least 45 of its
    // 50 ms shows it was not.
    const std::int64_t took = timedWait(host, 50, seconds(5));
    EXPECT_GE(took, 45) << "a second wait returned on the same wake-up";
}

TEST(RealTimeHost, WaitEndsOnWakeFromAnotherThread) {
    RealTimeHost host;
    std::thread waker([&] {
        std::this_thread::sleep_for(milliseconds(30));
        host.wake();
    });
    const std::int64_t took = timedWait(host, -1, seconds(5));
    waker.join();
    EXPECT_GE(took, 25);
    EXPECT_LT(took, 2000);
}

TEST(RealTimeHost, WaitWithLimitEndsAfterIt) {
    RealTimeHost host;
    const std::int64_t took = timedWait(host, 40, seconds(5));
    EXPECT_GE(took, 38);
    EXPECT_LT(took, 2000);
}

TEST(RealTimeHost, ClocksAdvance) {
    RealTimeHost host;
    const std::int64_t before = host.steadyMillis();
    host.sleepMillis(20);
    const std::int64_t after = host.steadyMillis();
    EXPECT_GE(before, 0);
    EXPECT_GE(after - before, 20);

    const std::int64_t timeOfDay = host.localTimeOfDayMillis();
    EXPECT_GE(timeOfDay, 0);
    EXPECT_LT(timeOfDay, 86'400'000);
    // It is the local time: within a few seconds of what localtime says
    // (allowing for a midnight between the two readings).
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::int64_t expected = (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000;
    // Adding a whole day before the modulo keeps the difference from going negative; a reading
    // just after midnight against an expected value just before it gives a value near 86,400,000,
    // which the second bound accepts.
    const std::int64_t difference = (timeOfDay - expected + 86'400'000) % 86'400'000;
    EXPECT_TRUE(difference < 3000 || difference > 86'400'000 - 3000) << timeOfDay << " against " << expected;
}

}  // namespace
