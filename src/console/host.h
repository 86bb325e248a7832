// The console's one door to the outside world. The console model never talks
// to a window system, a clock or a thread library directly: everything it needs
// from outside goes through this interface. The SDL2 window implements it for
// play, a scripted host with virtual time implements it for tests.
#pragma once

#include <cstdint>
#include <string>

#include "console/frame.h"

namespace console {

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds on a steady counter that starts with the program.
    virtual std::int64_t steadyMillis() = 0;
    // The local time of day, in milliseconds since local midnight.
    virtual std::int64_t localTimeOfDayMillis() = 0;
    // Sleeps the calling thread for about the given time.
    virtual void sleepMillis(std::int64_t ms) = 0;
    // Blocks the logic thread until wake() has been called since the last
    // return of this function, or until maxMs have passed (maxMs < 0: no limit).
    virtual void waitForWake(std::int64_t maxMs) = 0;
    // Ends a present or the next waitForWake early. Callable from any thread.
    virtual void wake() = 0;

    // The window's title; applies from the moment the window is shown.
    virtual void setTitle(const std::string& title) = 0;
    // Shows the window (the screen is opened).
    virtual void openScreen() = 0;
    // A finished frame, to be shown at the window's next redraw.
    virtual void showFrame(const Frame& frame) = 0;
};

}  // namespace console
