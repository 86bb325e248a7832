/*
 * Supplies a console shown in an SDL2 window with real-time services: milliseconds since
 * construction, the local time of day, sleeping, and a wake-up signal between threads. It also
 * hands the title, the opening of the screen and frames over to the window thread. The wake-up is
 * a flag under wakeMutex_ with a condition variable, so a wake() that comes before waitForWake is
 * kept and ends the next wait at once. Window requests and frames are stored under their own
 * mutexes and announced by pushing the nudge event, when one was given.
 */
#include "console/sdl_host.h"

#include <ctime>
#include <thread>

namespace console {

SdlHost::SdlHost(Uint32 nudgeEventType)
    : nudgeEventType_(nudgeEventType), start_(std::chrono::steady_clock::now()) {}

std::int64_t SdlHost::steadyMillis() {
    using namespace std::chrono;
    // Counts from start_, so the first reading after construction is near 0 and later readings
    // never go back.
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

std::int64_t SdlHost::localTimeOfDayMillis() {
    using namespace std::chrono;
    const std::int64_t sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const auto seconds = static_cast<std::time_t>(sinceEpoch / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // For example, if sinceEpoch is 5,000,123 and its 5,000 whole seconds fall at 10:02:03 local
    // time, secondOfDay is 36,123 and the result is 36,123,123.
    const std::int64_t secondOfDay = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    return secondOfDay * 1000 + sinceEpoch % 1000;
}

void SdlHost::sleepMillis(std::int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SdlHost::waitForWake(std::int64_t maxMs) {
    std::unique_lock lock(wakeMutex_);
    // A negative maxMs waits until woken, however long that takes; 0 only checks the flag.
    if (maxMs < 0) {
        wakeCondition_.wait(lock, [this] { return woken_; });
    } else {
        wakeCondition_.wait_for(lock, std::chrono::milliseconds(maxMs), [this] { return woken_; });
    }
    // Cleared after a wake or a timeout, so one wake() ends one wait.
    woken_ = false;
}

void SdlHost::wake() {
    {
        std::lock_guard lock(wakeMutex_);
        woken_ = true;
    }
    // notify_all wakes every waiter, but the first to take the lock clears woken_ and the rest go
    // back to waiting.
    wakeCondition_.notify_all();
}

void SdlHost::setTitle(const std::string& title) {
    {
        std::lock_guard lock(windowMutex_);
        title_ = title;
        titleChanged_ = true;
    }
    nudgeWindow();
}

void SdlHost::openScreen() {
    {
        std::lock_guard lock(windowMutex_);
        showPending_ = true;
    }
    nudgeWindow();
}

void SdlHost::showFrame(const Frame& frame) {
    {
        std::lock_guard lock(frameMutex_);
        frame_ = frame;
        ++frameSequence_;
    }
    nudgeWindow();
}

SdlHost::WindowRequest SdlHost::takeWindowRequest() {
    std::lock_guard lock(windowMutex_);
    WindowRequest request;
    if (titleChanged_) {
        request.titleChanged = true;
        request.title = title_;
        titleChanged_ = false;
    }
    request.show = showPending_;
    showPending_ = false;
    return request;
}

bool SdlHost::takeNewerFrame(std::uint64_t& sequence, Frame& frame) {
    std::lock_guard lock(frameMutex_);
    if (frameSequence_ == sequence) return false;
    frame = frame_;
    sequence = frameSequence_;
    return true;
}

void SdlHost::requestQuit() {
    quit_.store(true, std::memory_order_release);
    nudgeWindow();
}

void SdlHost::nudgeWindow() {
    if (nudgeEventType_ == 0) return;
    SDL_Event event{};
    event.type = nudgeEventType_;
    // A lost nudge costs at most one turn of the window loop, which looks at
    // the requests every time round anyway.
    SDL_PushEvent(&event);
}

}  // namespace console
