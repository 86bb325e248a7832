// The console's host when it runs in an SDL2 window: the real clocks and
// wake-up, and the hand-over of the title, the opening of the screen and
// finished frames to the window thread.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "console/frame.h"
#include "console/real_time_host.h"

namespace console {

class SdlHost final : public RealTimeHost {
public:
    // nudgeEventType: an SDL user event pushed to wake the window thread when
    // something for it has changed; 0 pushes nothing.
    explicit SdlHost(Uint32 nudgeEventType = 0);

    // --- Host (logic and refresh threads)
    void setTitle(const std::string& title) override;
    void openScreen() override;
    // Every frame given is handed over: the console gives only new ones.
    void showFrame(const Frame& frame) override;

    // --- Window thread
    struct WindowRequest {
        bool titleChanged = false;
        std::string title;
        bool show = false;  // the screen has been opened
    };
    // What the window should do now; each change is reported once.
    WindowRequest takeWindowRequest();
    // Copies the newest finished frame into `frame` when it is newer than
    // `sequence` (0: none seen yet), and advances `sequence`.
    bool takeNewerFrame(std::uint64_t& sequence, Frame& frame);

    // The window loop's end, asked for from any thread.
    void requestQuit();
    bool quitRequested() const { return quit_.load(); }

private:
    void nudgeWindow();

    const Uint32 nudgeEventType_;

    std::mutex windowMutex_;
    std::string title_;
    bool titleChanged_ = false;
    bool showPending_ = false;

    std::mutex frameMutex_;
    Frame frame_{};
    std::uint64_t frameSequence_ = 0;

    std::atomic<bool> quit_{false};
};

}  // namespace console
