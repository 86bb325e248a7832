// The console's refresh thread: a pass of the console about every 16 ms,
// each after a sleep of 15 ms and one of 1 ms, until the shutdown begins.
// The window and the threaded tests run it on a thread of their own with
// real sleeps; the scripted test host drives the same steps on virtual time.
#pragma once

#include <array>
#include <cstdint>

#include "console/console.h"
#include "console/host.h"

namespace console {

class RefreshDriver {
public:
    static constexpr std::array<std::int64_t, 2> sleepsMillis{15, 1};

    explicit RefreshDriver(Console& console) : console_(console) {}

    // How long to sleep before the next step.
    std::int64_t nextSleepMillis() const { return sleepsMillis[stage_]; }
    // To be called when that sleep is over: after the last sleep of a pass it
    // runs the pass. Returns false once the shutdown has begun; the driver's
    // work is then done.
    bool sleepDone();

    // The whole loop on the calling thread, sleeping on the host's real
    // clock. Returns once the shutdown has begun.
    void run(Host& host);

private:
    Console& console_;
    std::size_t stage_ = 0;
};

}  // namespace console
