// The text console through which the whole game prints, reads keys and waits.
//
// The logic thread calls the game-facing operations (printing, keys, clock,
// pacing, refresh, end). The window side calls keyInput(), requestClose() and
// requestStop() from its own thread, and the refresh driver calls
// refreshPass() about 60 times a second. Everything outside the process goes
// through a Host. One mutex guards the screen, the queues and the flags; the
// logic thread's test at the end of each step reads eventPending alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "console/errors.h"
#include "console/frame.h"
#include "console/host.h"
#include "console/keys.h"
#include "console/screen.h"

namespace console {

enum class RefreshMode { on, switchOffPending, off };

class Console {
public:
    explicit Console(Host& host);

    // Screen and text.
    void setWindowTitle(std::string_view title);
    void initScreen();
    void setColour(int foreground, int background);
    void clearScreen();
    void printText(std::string_view text);
    void printLine(std::string_view text);
    void newLine();
    void moveCursor(int row, int column);
    int cursorRow();
    int cursorColumn();
    void saveScreen();
    void restoreScreen();

    // Keyboard.
    std::string pollKey();
    int readKeyCode();
    void waitForKey();
    void pauseForKey();
    void takeNextKey();

    // Clock: seconds since local midnight, a multiple of step (ties to even).
    double readClock(double step);
    // The same moment on a scale that goes on past local midnight.
    double readMoment(double step);

    // Pacing and refresh.
    void limitRate(double passesPerSecond);
    void presentFrame();
    void resumeAutoRefresh();

    // The end: "Press any key to continue" on row 30, then a new key. Never returns.
    [[noreturn]] void endProgram();

    // The check at the end of a step of the game's logic.
    void step() {
        if (eventPending_.load()) stepCheck();
    }
    void stepCheck();

    // --- Window side (any thread) ---
    void keyInput(const KeyInput& input);
    // The Caps Lock and Num Lock states when the window opens.
    void setLockStates(bool capsLock, bool numLock);
    void requestClose();  // close box or the system asking the window to close
    void requestStop();   // Ctrl+Break, Alt+F4, the key at the closing prompt

    // --- Refresh driver ---
    // One pass of the refresh loop, after its sleeps. Returns false once the
    // shutdown has begun: the driver then stops and waits for the logic.
    bool refreshPass();
    bool paused() const;

    // --- Inspection (tests, the window's first frame) ---
    Frame snapshot() const;
    RefreshMode refreshMode() const;
    int keyBufferSize() const;
    int keyEventQueueSize() const;
    std::string windowTitle() const;

private:
    // Runs `change` under the lock, then the end-of-step check.
    template <typename Change>
    void edit(Change&& change) {
        {
            std::lock_guard lock(mutex_);
            change();
        }
        step();
    }
    // Every wait that can block looks for the shutdown itself after each
    // wake-up, so that it ends even if eventPending was missed.
    void stopIfShutDown();
    void beginShutdownLocked();
    void buildFrameLocked();
    std::int64_t elapsedSinceAnchor();

    Host& host_;
    mutable std::mutex mutex_;
    ScreenModel screen_;
    Frame savedPage_{};
    Frame lastShownFrame_{};
    bool frameShown_ = false;
    KeyTranslator translator_;
    KeyBuffer keyBuffer_;
    KeyEventQueue keyEvents_;
    bool keyPressed_ = false;
    bool paused_ = false;
    bool closeRequested_ = false;
    bool stopRequested_ = false;
    RefreshMode refresh_ = RefreshMode::on;
    std::uint64_t refreshPassCount_ = 0;
    std::string title_;
    std::int64_t anchorTimeOfDayMs_ = 0;
    std::int64_t anchorSteadyMs_ = 0;
    double rateTargetMs_ = 0;
    bool rateTargetSet_ = false;
    // Set under the lock; stepCheck clears eventPending under it too, so a
    // shutdown or a pause can never be wiped out by a clear. Read without the
    // lock by the end-of-step test and by the waits.
    std::atomic<bool> eventPending_{false};
    std::atomic<bool> shutdown_{false};
};

}  // namespace console
