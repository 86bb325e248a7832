// A host on the machine's real clocks and threads, without a window: the
// steady counter, the local time of day, sleeps, and the wake-up of the
// logic thread. Frames, the title and the opening of the screen go nowhere;
// the SDL window's host adds them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "console/host.h"

namespace console {

class RealTimeHost : public Host {
public:
    RealTimeHost();

    std::int64_t steadyMillis() override;
    std::int64_t localTimeOfDayMillis() override;
    void sleepMillis(std::int64_t ms) override;
    void waitForWake(std::int64_t maxMs) override;
    void wake() override;
    void setTitle(const std::string&) override {}
    void openScreen() override {}
    void showFrame(const Frame&) override {}

private:
    const std::chrono::steady_clock::time_point start_;
    std::mutex wakeMutex_;
    std::condition_variable wakeCondition_;
    bool woken_ = false;
};

}  // namespace console
