/*
 * Passes the window title, the request to show the screen and finished frames from the logic and
 * refresh threads to the window thread. Each setter stores its value under a mutex and, once the
 * lock is released, pushes the nudge event. The window thread collects them with takeWindowRequest
 * and takeNewerFrame under the same mutexes. Titles and show requests sit behind windowMutex_ and
 * frames behind frameMutex_, so storing a frame never waits on a title change.
 */
#include "console/sdl/window_host.h"

namespace console {

SdlHost::SdlHost(Uint32 nudgeEventType) : nudgeEventType_(nudgeEventType) {}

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
    // Frames stored twice between two looks count as one: the sequence jumps, for example from 3
    // to 5, and only the newer frame is copied.
    if (frameSequence_ == sequence) return false;
    frame = frame_;
    sequence = frameSequence_;
    return true;
}

void SdlHost::requestQuit() {
    quit_.store(true);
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
