/*
 * Implements the console as one mutex-guarded model shared by three threads: the logic thread
 * edits the screen and reads keys, the window thread feeds keyInput and stop or close requests,
 * and the refresh driver calls refreshPass to hand frames to the host. Most logic-side operations
 * go through edit, which changes state under the lock and then runs step, so a pending pause or
 * shutdown is acted on at the end of each operation. Blocking waits sleep on the host and call
 * stopIfShutDown after each wake. That throws ProgramStopped once refreshPass has turned a close
 * or stop request into the shutdown.
 */
#include "console/console.h"

#include <cmath>

namespace console {

namespace {
// One day in milliseconds; readClock wraps the anchored time with it, so its result stays below
// 86400 seconds.
constexpr std::int64_t millisPerDay = 86'400'000;
constexpr std::string_view closingPrompt = "Press any key to continue";
}  // namespace

// The host is held by reference, so it must outlive the console.
Console::Console(Host& host) : host_(host) {
    // The clock's anchor: the time of day and the steady counter, taken together.
    anchorTimeOfDayMs_ = host_.localTimeOfDayMillis();
    anchorSteadyMs_ = host_.steadyMillis();
}

// ---------------------------------------------------------------- screen

void Console::setWindowTitle(std::string_view title) {
    {
        std::lock_guard lock(mutex_);
        title_ = std::string(title);
    }
    // The host is told the title only after the lock is released, so the host call runs outside
    // the console's mutex.
    host_.setTitle(std::string(title));
    step();
}

void Console::initScreen() {
    {
        std::lock_guard lock(mutex_);
        // Rows 1 to 29 are given to printing here; endProgram later switches the area to row 30
        // for its prompt.
        screen_.setColour(15, 0);
        screen_.setPrintArea(1, 29);
        screen_.clear();
    }
    host_.openScreen();
    step();
}

void Console::setColour(int foreground, int background) {
    edit([&] { screen_.setColour(foreground, background); });
}

void Console::clearScreen() {
    edit([&] { screen_.clear(); });
}

void Console::printText(std::string_view text) {
    edit([&] { screen_.printText(text); });
}

void Console::printLine(std::string_view text) {
    edit([&] { screen_.printLine(text); });
}

void Console::newLine() {
    edit([&] { screen_.newLine(); });
}

void Console::moveCursor(int row, int column) {
    edit([&] { screen_.moveCursor(row, column); });
}

// Read under the lock only: unlike edit this skips the end-of-step check, so reading the cursor
// never throws ProgramStopped or waits out a pause.
int Console::cursorRow() {
    std::lock_guard lock(mutex_);
    return screen_.cursorRow();
}

int Console::cursorColumn() {
    std::lock_guard lock(mutex_);
    return screen_.cursorColumn();
}

void Console::saveScreen() {
    // One whole frame is kept, so a second save replaces the first and restoreScreen always brings
    // back the latest.
    edit([&] { savedPage_ = screen_.frame(); });
}

void Console::restoreScreen() {
    edit([&] { screen_.setFrame(savedPage_); });
}

// ---------------------------------------------------------------- keys

std::string Console::pollKey() {
    std::optional<BufferedKey> key;
    // An empty string means no key was buffered; keyText turns an extended key into two
    // characters, a 0 and then its scan code.
    edit([&] { key = keyBuffer_.pop(); });
    return key ? keyText(*key) : std::string();
}

int Console::readKeyCode() {
    int code = 0;
    // keyEvents_.pop gives 0 when the queue is empty, so 0 here means no event.
    edit([&] { code = keyEvents_.pop(); });
    return code;
}

void Console::waitForKey() {
    // Cleared first so that only presses arriving after this call end the wait; keyInput sets the
    // flag for presses that reach the queues.
    edit([&] { keyPressed_ = false; });
    // Blocks between looks: every key press and the shutdown wake it.
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (keyPressed_) return;
        }
        // -1 means no time limit; keyInput and refreshPass both call wake, so a key or the start
        // of the shutdown ends this wait.
        host_.waitForWake(-1);
        stopIfShutDown();
        step();
    }
}

void Console::takeNextKey() {
    // Blocks between polls instead of polling without pause: a key press or
    // the shutdown wakes it.
    while (pollKey().empty()) {
        host_.waitForWake(-1);
        stopIfShutDown();
        step();
    }
}

void Console::pauseForKey() {
    // Drains the keys typed before the call, so only a new press ends the wait.
    while (!pollKey().empty()) {
    }
    takeNextKey();
}

void Console::keyInput(const KeyInput& input) {
    {
        std::lock_guard lock(mutex_);
        // Translated before the shutdown test, so the translator's held-modifier and lock states
        // are updated even for input that is then dropped.
        const KeyOutcome outcome = translator_.translate(input);
        if (shutdown_.load()) return;
        // Lock-state events enter the queue even while paused.
        for (int code : outcome.lockEvents) keyEvents_.push(code);
        // While paused, a press of anything but a stop combination is consumed here: the pause key
        // keeps the pause, any other key clears it, and neither reaches the queues. Releases are
        // not caught and still go through the switch.
        if (paused_ && input.pressed && outcome.control != KeyOutcome::Control::stop) {
            // The first press of another key only ends the pause.
            if (outcome.control != KeyOutcome::Control::pause) paused_ = false;
            return;
        }
        switch (outcome.control) {
            case KeyOutcome::Control::stop:
                // Only marks the request; refreshPass turns it into the shutdown.
                stopRequested_ = true;
                break;
            case KeyOutcome::Control::pause:
                paused_ = true;
                // eventPending makes the logic thread's next step enter stepCheck, which waits
                // there while paused_ stays set.
                eventPending_.store(true);
                break;
            case KeyOutcome::Control::ignore:
                break;
            case KeyOutcome::Control::none:
                for (int code : outcome.eventCodes) keyEvents_.push(code);
                if (outcome.bufferEntry) keyBuffer_.push(*outcome.bufferEntry);
                if (outcome.isPress) keyPressed_ = true;
                break;
        }
    }
    host_.wake();
}

void Console::setLockStates(bool capsLock, bool numLock) {
    std::lock_guard lock(mutex_);
    translator_.setLockStates(capsLock, numLock);
}

void Console::requestClose() {
    std::lock_guard lock(mutex_);
    closeRequested_ = true;
}

void Console::requestStop() {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
}

// ---------------------------------------------------------------- clock

std::int64_t Console::elapsedSinceAnchor() { return host_.steadyMillis() - anchorSteadyMs_; }

double Console::readClock(double step) {
    if (!(step > 0)) throw InvalidArgument{"readClock: step must be above 0"};
    // Example: an anchor of 86 399 500 ms plus 1 000 ms elapsed gives 86 400 500, which wraps to
    // 500 ms, so 0.5 seconds.
    const std::int64_t ms = (elapsedSinceAnchor() + anchorTimeOfDayMs_) % millisPerDay;
    const double seconds = static_cast<double>(ms) / 1000.0;
    const double r = 1.0 / step;
    // Rounds to the nearest multiple of step under the current rounding mode; with step 0.5, 12.3
    // seconds times 2 is 24.6, rounded to 25, giving 12.5.
    return std::nearbyint(seconds * r) / r;
}

double Console::readMoment(double step) {
    if (!(step > 0)) throw InvalidArgument{"readMoment: step must be above 0"};
    // Without the wrap the value keeps growing past 86400 after midnight, so the difference
    // between two readings stays correct.
    const std::int64_t ms = elapsedSinceAnchor() + anchorTimeOfDayMs_;
    const double seconds = static_cast<double>(ms) / 1000.0;
    const double r = 1.0 / step;
    return std::nearbyint(seconds * r) / r;
}

// ---------------------------------------------------------------- pacing

void Console::limitRate(double passesPerSecond) {
    // Rejects zero, negative and NaN rates and any period above a minute; for example, 0.01 passes
    // a second would be a 100000 ms period.
    if (!(passesPerSecond > 0) || 1000.0 / passesPerSecond > 60000.0) {
        throw InvalidArgument{"limitRate: rate out of range"};
    }
    const double period = 1000.0 / passesPerSecond;
    for (;;) {
        const auto now = static_cast<double>(host_.steadyMillis());
        // The first call, or a target ahead of now, only sets the target to now and returns
        // without sleeping.
        if (!rateTargetSet_ || rateTargetMs_ > now) {
            rateTargetMs_ = now;
            rateTargetSet_ = true;
            break;
        }
        const double lateness = now - rateTargetMs_;
        // Too early: for example, a period of 33.3 with lateness 10 leaves 23 ms, so the loop
        // sleeps 9 ms, runs stepCheck so that a pause or shutdown is seen, and then computes the
        // remainder again.
        if (lateness < period) {
            // Truncated, then raised to 1, so a remainder below a millisecond still sleeps instead
            // of spinning.
            auto missing = static_cast<std::int64_t>(period - lateness);
            if (missing < 1) missing = 1;
            if (missing <= 9) {
                host_.sleepMillis(missing);
            } else {
                host_.sleepMillis(9);
                stepCheck();
            }
            continue;
        }
        // At 30 a second (period 33.3), lateness 40 keeps the schedule by adding 33.3 to the
        // target, while lateness 70 is above 65.3, so the target jumps to now.
        if (lateness <= period + 32) {
            rateTargetMs_ += period;  // an overrun is made up in the next passes
        } else {
            rateTargetMs_ = now;  // too late: no burst of unpaced passes
        }
        break;
    }
    // A pause or a close that came during the last short sleep takes effect
    // before the caller's next step.
    step();
}

// ---------------------------------------------------------------- refresh

void Console::buildFrameLocked() {
    // A frame equal to the last one shown is not handed over again.
    if (!frameShown_ || screen_.frame() != lastShownFrame_) {
        lastShownFrame_ = screen_.frame();
        frameShown_ = true;
        host_.showFrame(lastShownFrame_);
    }
    // A pending switch-off completes on the first pass that reaches here, whether or not the frame
    // changed; presentFrame waits for this.
    if (refresh_ == RefreshMode::switchOffPending) refresh_ = RefreshMode::off;
}

void Console::presentFrame() {
    bool waiting = false;
    {
        std::lock_guard lock(mutex_);
        // With automatic refresh off, the logic thread builds the frame itself; otherwise it asks
        // the refresh thread and waits for that thread to finish a frame.
        if (refresh_ == RefreshMode::off) {
            buildFrameLocked();  // at once, on this thread
        } else {
            refresh_ = RefreshMode::switchOffPending;
            waiting = true;
        }
    }
    // The refresh thread's next finished frame switches automatic refresh off.
    while (waiting) {
        // refreshPass builds nothing while paused, so this loop keeps waiting until the pause ends
        // or the shutdown begins.
        host_.sleepMillis(1);
        {
            std::lock_guard lock(mutex_);
            waiting = refresh_ != RefreshMode::off;
        }
        // Once the shutdown has begun no frame comes: stop here.
        stopIfShutDown();
    }
    step();
}

void Console::resumeAutoRefresh() {
    // Switching back on also drops a pending switch-off, so a presentFrame that had asked for one
    // sees no switch-off anymore.
    edit([&] { refresh_ = RefreshMode::on; });
}

bool Console::refreshPass() {
    bool begun = false;
    {
        std::lock_guard lock(mutex_);
        if (shutdown_.load()) return false;
        // Close and stop requests become the shutdown here, on the refresh thread; the logic
        // thread learns of them only through eventPending and the shutdown flag.
        if (closeRequested_ || stopRequested_) {
            beginShutdownLocked();
            begun = true;
        } else {
            ++refreshPassCount_;
            // Frames are built on even passes only, so at about 60 passes a second the host gets
            // at most about 30 frames a second, and none while paused or with refresh off.
            if (refreshPassCount_ % 2 == 0 && !paused_ && refresh_ != RefreshMode::off) buildFrameLocked();
        }
    }
    if (begun) {
        // Releases a logic thread blocked in waitForWake, so that it sees the shutdown.
        host_.wake();
        return false;
    }
    return true;
}

void Console::beginShutdownLocked() {
    // Set under the caller's lock; eventPending sends the next step into stepCheck, which throws.
    shutdown_.store(true);
    eventPending_.store(true);
}

void Console::stopIfShutDown() {
    if (shutdown_.load()) throw ProgramStopped{};
}

bool Console::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void Console::stepCheck() {
    std::unique_lock lock(mutex_);
    // Cleared under the lock that every setter holds: a shutdown or a pause
    // that comes at the same moment is either seen below or stays pending.
    eventPending_.store(false);
    for (;;) {
        stopIfShutDown();
        // While paused, the lock is dropped during each 10 ms sleep, so keyInput can end the pause
        // and refreshPass can begin the shutdown.
        if (!paused_) return;
        lock.unlock();
        host_.sleepMillis(10);
        lock.lock();
    }
}

// ---------------------------------------------------------------- the end

void Console::endProgram() {
    {
        std::lock_guard lock(mutex_);
        // The row and its prompt are written under one lock, so no frame built in between shows
        // the row without the prompt.
        screen_.setPrintArea(30, 30);
        screen_.paintRow(30);
        screen_.moveCursor(30, 1);
        screen_.printText(closingPrompt);
    }
    step();
    // Keys typed before the prompt are drained, so only a new press answers it.
    while (!pollKey().empty()) {
    }
    // With refresh on, the refresh thread shows the prompt while this loop only polls.
    edit([&] { refresh_ = RefreshMode::on; });
    for (;;) {
        host_.sleepMillis(100);
        stopIfShutDown();
        if (!pollKey().empty()) {
            // The stop request lets the refresh loop end too; a shutdown seen first throws a plain
            // ProgramStopped, while a key throws one with afterPrompt set.
            requestStop();
            throw ProgramStopped{true};
        }
    }
}

// ---------------------------------------------------------------- inspection

Frame Console::snapshot() const {
    std::lock_guard lock(mutex_);
    // Returned by value under the lock, so it is one consistent frame even while the logic thread
    // prints.
    return screen_.frame();
}

RefreshMode Console::refreshMode() const {
    std::lock_guard lock(mutex_);
    return refresh_;
}

int Console::keyBufferSize() const {
    std::lock_guard lock(mutex_);
    return keyBuffer_.size();
}

int Console::keyEventQueueSize() const {
    std::lock_guard lock(mutex_);
    return keyEvents_.size();
}

std::string Console::windowTitle() const {
    std::lock_guard lock(mutex_);
    return title_;
}

}  // namespace console
