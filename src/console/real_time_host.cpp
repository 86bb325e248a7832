/*
 * Answers the host's clock and wake-up calls from the machine's own clocks. Steady time counts
 * from the host's construction, and the time of day comes from the system clock in the local zone.
 * waitForWake and wake share one flag under a mutex, so a wake that arrives before the wait is not
 * lost.
 */
#include "console/real_time_host.h"

#include <ctime>
#include <thread>

namespace console {

RealTimeHost::RealTimeHost() : start_(std::chrono::steady_clock::now()) {}

std::int64_t RealTimeHost::steadyMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

std::int64_t RealTimeHost::localTimeOfDayMillis() {
    using namespace std::chrono;
    const std::int64_t sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const auto seconds = static_cast<std::time_t>(sinceEpoch / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t secondOfDay = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    // The seconds come from the local calendar fields and the milliseconds from the epoch count:
    // 13:05:07 and 250 ms give 47107 * 1000 + 250 = 47107250.
    return secondOfDay * 1000 + sinceEpoch % 1000;
}

void RealTimeHost::sleepMillis(std::int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RealTimeHost::waitForWake(std::int64_t maxMs) {
    std::unique_lock lock(wakeMutex_);
    if (maxMs < 0) {
        wakeCondition_.wait(lock, [this] { return woken_; });
    } else {
        wakeCondition_.wait_for(lock, std::chrono::milliseconds(maxMs), [this] { return woken_; });
    }
    // The flag is cleared after a wake and after a time-out alike, so each wake ends at most one
    // wait.
    woken_ = false;
}

void RealTimeHost::wake() {
    {
        std::lock_guard lock(wakeMutex_);
        woken_ = true;
    }
    wakeCondition_.notify_all();
}

}  // namespace console
