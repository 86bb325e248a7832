// A console host for tests: virtual time that advances only when the logic
// sleeps or waits, and a script of timed key events, close requests and clock
// jumps. The logic runs on the test's own thread; the console's refresh
// driver runs on the virtual clock, its sleeps taking virtual time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/host.h"
#include "console/refresh_driver.h"

namespace testing_support {

// Thrown when the logic waits for something the script will never bring.
struct ScriptExhausted {};

class ScriptedHost : public console::Host {
public:
    // startTimeOfDayMs: the local time of day when the program starts.
    explicit ScriptedHost(std::int64_t startTimeOfDayMs = 12LL * 3600 * 1000);

    void attach(console::Console& console);

    // --- The script, in virtual milliseconds since the program started.
    void keyAt(std::int64_t ms, const console::KeyInput& input);
    void closeAt(std::int64_t ms);
    // At the given moment the steady clock leaps forward by `by` ms at once
    // (a stalled machine); no refresh passes run in between, and every later
    // event of the script moves by the same amount.
    void jumpAt(std::int64_t ms, std::int64_t by);
    // How long the logic may idle after the last scripted event before the
    // run is over (ScriptExhausted).
    void setIdleLimit(std::int64_t ms) { idleLimitMs_ = ms; }

    // --- What happened.
    std::int64_t now() const { return now_; }
    std::int64_t framesShown() const { return framesShown_; }
    const console::Frame& lastFrame() const { return lastFrame_; }
    std::string title() const { return title_; }
    bool screenOpened() const { return screenOpened_; }
    // Called with the time and the frame for every frame shown.
    std::function<void(std::int64_t, const console::Frame&)> onFrame;
    // Called when virtual time has reached a scripted moment (see watchAt).
    void watchAt(std::int64_t ms, std::function<void()> callback);

    // --- console::Host
    std::int64_t steadyMillis() override { return now_; }
    std::int64_t localTimeOfDayMillis() override { return startTimeOfDayMs_; }
    void sleepMillis(std::int64_t ms) override;
    void waitForWake(std::int64_t maxMs) override;
    void wake() override { woken_ = true; }
    void setTitle(const std::string& title) override;
    void openScreen() override { screenOpened_ = true; }
    void showFrame(const console::Frame& frame) override;

private:
    struct Event {
        enum class Kind { key, close, jump, watch } kind;
        console::KeyInput input;
        std::int64_t jumpBy = 0;
        std::function<void()> callback;
    };
    // Advances virtual time to `target`, running refresh passes and events on
    // the way; with stopOnWake it returns as soon as something woke the logic.
    void advanceTo(std::int64_t target, bool stopOnWake);
    std::int64_t lastScriptedMoment() const;

    console::Console* console_ = nullptr;
    std::optional<console::RefreshDriver> refresh_;  // none before attach and after the shutdown
    std::int64_t startTimeOfDayMs_;
    std::int64_t now_ = 0;
    std::int64_t nextRefreshMs_ = 0;  // when the refresh driver's sleep ends
    std::int64_t idleLimitMs_ = 5000;
    std::int64_t lastEventMs_ = 0;
    bool woken_ = false;
    bool screenOpened_ = false;
    std::string title_;
    std::multimap<std::int64_t, Event> events_;
    std::int64_t framesShown_ = 0;
    console::Frame lastFrame_{};
};

}  // namespace testing_support
