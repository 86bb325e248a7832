#include "console/console.h"

#include <cmath>

namespace console {

namespace {
constexpr std::int64_t millisPerDay = 86'400'000;
constexpr std::string_view closingPrompt = "Press any key to continue";
}  // namespace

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
    host_.setTitle(std::string(title));
    step();
}

void Console::initScreen() {
    {
        std::lock_guard lock(mutex_);
        screen_.setColour(15, 0);
        screen_.setPrintArea(1, 29);
        screen_.clear();
    }
    host_.openScreen();
    step();
}

void Console::setColour(int foreground, int background) {
    {
        std::lock_guard lock(mutex_);
        screen_.setColour(foreground, background);
    }
    step();
}

void Console::clearScreen() {
    {
        std::lock_guard lock(mutex_);
        screen_.clear();
    }
    step();
}

void Console::printText(std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        screen_.printText(text);
    }
    step();
}

void Console::printLine(std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        screen_.printLine(text);
    }
    step();
}

void Console::newLine() {
    {
        std::lock_guard lock(mutex_);
        screen_.newLine();
    }
    step();
}

void Console::moveCursor(int row, int column) {
    {
        std::lock_guard lock(mutex_);
        screen_.moveCursor(row, column);
    }
    step();
}

int Console::cursorRow() {
    std::lock_guard lock(mutex_);
    return screen_.cursorRow();
}

int Console::cursorColumn() {
    std::lock_guard lock(mutex_);
    return screen_.cursorColumn();
}

void Console::saveScreen() {
    {
        std::lock_guard lock(mutex_);
        savedPage_ = screen_.frame();
    }
    step();
}

void Console::restoreScreen() {
    {
        std::lock_guard lock(mutex_);
        screen_.setFrame(savedPage_);
    }
    step();
}

// ---------------------------------------------------------------- keys

std::string Console::pollKey() {
    std::optional<BufferedKey> key;
    {
        std::lock_guard lock(mutex_);
        key = keyBuffer_.pop();
    }
    step();
    return key ? keyText(*key) : std::string();
}

int Console::readKeyCode() {
    int code = 0;
    {
        std::lock_guard lock(mutex_);
        code = keyEvents_.pop();
    }
    step();
    return code;
}

void Console::waitForKey() {
    {
        std::lock_guard lock(mutex_);
        keyPressed_ = false;
    }
    // Blocks between looks: every key press and a stop wake it.
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (keyPressed_) return;
        }
        host_.waitForWake(-1);
        step();
    }
}

void Console::takeNextKey() {
    // Blocks between polls instead of polling without pause: a key press or a
    // stop wakes it.
    while (pollKey().empty()) {
        host_.waitForWake(-1);
        step();
    }
}

void Console::pauseForKey() {
    while (!pollKey().empty()) {
    }
    takeNextKey();
}

void Console::keyInput(const KeyInput& input) {
    {
        std::lock_guard lock(mutex_);
        const KeyOutcome outcome = translator_.translate(input);
        if (shutdown_.load(std::memory_order_relaxed)) return;
        if (paused_ && input.pressed && outcome.control != KeyOutcome::Control::stop) {
            // The first press of another key only ends the pause.
            if (outcome.control != KeyOutcome::Control::pause) paused_ = false;
            return;
        }
        switch (outcome.control) {
            case KeyOutcome::Control::stop:
                stopRequested_ = true;
                break;
            case KeyOutcome::Control::pause:
                paused_ = true;
                eventPending_.store(true, std::memory_order_release);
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
    const std::int64_t ms = (elapsedSinceAnchor() + anchorTimeOfDayMs_) % millisPerDay;
    const double seconds = static_cast<double>(ms) / 1000.0;
    const double r = 1.0 / step;
    return std::nearbyint(seconds * r) / r;
}

double Console::readMoment(double step) {
    if (!(step > 0)) throw InvalidArgument{"readMoment: step must be above 0"};
    const std::int64_t ms = elapsedSinceAnchor() + anchorTimeOfDayMs_;
    const double seconds = static_cast<double>(ms) / 1000.0;
    const double r = 1.0 / step;
    return std::nearbyint(seconds * r) / r;
}

// ---------------------------------------------------------------- pacing

void Console::limitRate(double passesPerSecond) {
    if (!(passesPerSecond > 0) || 1000.0 / passesPerSecond > 60000.0) {
        throw InvalidArgument{"limitRate: rate out of range"};
    }
    const double period = 1000.0 / passesPerSecond;
    for (;;) {
        const auto now = static_cast<double>(host_.steadyMillis());
        if (!rateTargetSet_ || rateTargetMs_ > now) {
            rateTargetMs_ = now;
            rateTargetSet_ = true;
            return;
        }
        const double lateness = now - rateTargetMs_;
        if (lateness < period) {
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
        if (lateness <= period + 32) {
            rateTargetMs_ += period;  // an overrun is made up in the next passes
        } else {
            rateTargetMs_ = now;  // too late: no burst of unpaced passes
        }
        return;
    }
}

// ---------------------------------------------------------------- refresh

void Console::buildFrameLocked() {
    // A frame equal to the last one shown is not handed over again.
    if (!frameShown_ || screen_.frame() != lastShownFrame_) {
        lastShownFrame_ = screen_.frame();
        frameShown_ = true;
        host_.showFrame(lastShownFrame_);
    }
    if (refresh_ == RefreshMode::switchOffPending) refresh_ = RefreshMode::off;
}

void Console::presentFrame() {
    bool waiting = false;
    {
        std::lock_guard lock(mutex_);
        if (refresh_ == RefreshMode::off) {
            buildFrameLocked();  // at once, on this thread
        } else {
            refresh_ = RefreshMode::switchOffPending;
            waiting = true;
        }
    }
    // The refresh thread's next finished frame switches automatic refresh off.
    while (waiting) {
        host_.sleepMillis(1);
        {
            std::lock_guard lock(mutex_);
            waiting = refresh_ != RefreshMode::off;
        }
        // Once the shutdown has begun no frame comes: stop here.
        if (shutdown_.load(std::memory_order_acquire)) stepCheck();
    }
    step();
}

void Console::resumeAutoRefresh() {
    {
        std::lock_guard lock(mutex_);
        refresh_ = RefreshMode::on;
    }
    step();
}

bool Console::refreshPass() {
    bool begun = false;
    {
        std::lock_guard lock(mutex_);
        if (shutdown_.load(std::memory_order_relaxed)) return false;
        if (closeRequested_ || stopRequested_) {
            beginShutdownLocked();
            begun = true;
        } else {
            ++refreshPassCount_;
            if (refreshPassCount_ % 2 == 0 && !paused_ && refresh_ != RefreshMode::off) buildFrameLocked();
        }
    }
    if (begun) {
        host_.wake();
        return false;
    }
    return true;
}

void Console::beginShutdownLocked() {
    shutdown_.store(true, std::memory_order_release);
    eventPending_.store(true, std::memory_order_release);
}

bool Console::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void Console::stepCheck() {
    eventPending_.store(false, std::memory_order_release);
    for (;;) {
        if (shutdown_.load(std::memory_order_acquire)) throw ProgramStopped{};
        {
            std::lock_guard lock(mutex_);
            if (!paused_) return;
        }
        host_.sleepMillis(10);
    }
}

// ---------------------------------------------------------------- the end

void Console::endProgram() {
    {
        std::lock_guard lock(mutex_);
        screen_.setPrintArea(30, 30);
        screen_.paintRow(30);
        screen_.moveCursor(30, 1);
        screen_.printText(closingPrompt);
    }
    step();
    while (!pollKey().empty()) {
    }
    {
        std::lock_guard lock(mutex_);
        refresh_ = RefreshMode::on;
    }
    for (;;) {
        host_.sleepMillis(100);
        if (shutdown_.load(std::memory_order_acquire)) throw ProgramStopped{};
        if (!pollKey().empty()) {
            requestStop();
            throw ProgramStopped{true};
        }
    }
}

// ---------------------------------------------------------------- inspection

Frame Console::snapshot() const {
    std::lock_guard lock(mutex_);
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
