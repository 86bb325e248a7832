/*
 * Runs the scripted host's virtual clock. Script calls file timed events in a multimap ordered by
 * moment, and advanceTo moves time forward, taking each scripted event or refresh pass in turn,
 * whichever falls due first. The logic moves time only through sleepMillis and waitForWake.
 * waitForWake can return early once wake() has set woken_, but only after every event of the
 * current moment has been delivered. A jump moves the clock and every later event together, so the
 * script keeps its spacing. Running past the last scripted moment plus the idle limit throws
 * ScriptExhausted.
 */
#include "support/scripted_host.h"

#include <algorithm>
#include <limits>

namespace testing_support {

ScriptedHost::ScriptedHost(std::int64_t startTimeOfDayMs) : startTimeOfDayMs_(startTimeOfDayMs) {}

void ScriptedHost::keyAt(std::int64_t ms, const console::KeyInput& input) {
    Event event{Event::Kind::key, input, 0, {}};
    // A multimap places a new entry after any entries with the same key, so key events scripted
    // for one millisecond arrive in the order they were added.
    events_.emplace(ms, event);
    lastEventMs_ = std::max(lastEventMs_, ms);
}

void ScriptedHost::closeAt(std::int64_t ms) {
    events_.emplace(ms, Event{Event::Kind::close, {}, 0, {}});
    lastEventMs_ = std::max(lastEventMs_, ms);
}

void ScriptedHost::jumpAt(std::int64_t ms, std::int64_t by) {
    events_.emplace(ms, Event{Event::Kind::jump, {}, by, {}});
    lastEventMs_ = std::max(lastEventMs_, ms);
}

// A watch leaves lastEventMs_ alone, so it neither extends the idle limit nor counts as pending in
// waitForWake.
void ScriptedHost::watchAt(std::int64_t ms, std::function<void()> callback) {
    events_.emplace(ms, Event{Event::Kind::watch, {}, 0, std::move(callback)});
}

void ScriptedHost::attach(console::Console& console) {
    console_ = &console;
    refresh_.emplace(console);
    // Before attach, refresh_ is empty and only scripted events run; from here the driver's first
    // sleep is timed from the current virtual time.
    nextRefreshMs_ = now_ + refresh_->nextSleepMillis();
}

std::int64_t ScriptedHost::lastScriptedMoment() const { return lastEventMs_; }

void ScriptedHost::setTitle(const std::string& title) { title_ = title; }

void ScriptedHost::showFrame(const console::Frame& frame) {
    ++framesShown_;
    lastFrame_ = frame;
    if (onFrame) onFrame(now_, frame);
}

void ScriptedHost::advanceTo(std::int64_t target, bool stopOnWake) {
    for (;;) {
        // Events of the same moment arrive together before the logic wakes.
        if (stopOnWake && woken_ && (events_.empty() || events_.begin()->first > now_)) return;
        const std::int64_t nextEvent =
            events_.empty() ? std::numeric_limits<std::int64_t>::max() : events_.begin()->first;
        const std::int64_t nextRefresh = refresh_ ? nextRefreshMs_ : std::numeric_limits<std::int64_t>::max();
        const std::int64_t next = std::min(nextEvent, nextRefresh);
        if (next > target) break;
        // The max keeps the clock from running backward when an event was scripted for a moment
        // already past.
        now_ = std::max(now_, next);
        // On a tie the event runs first: with an event and a refresh both due at 100, the event
        // runs, the loop comes round, and the refresh pass then runs at the same 100.
        if (nextEvent <= nextRefresh) {
            auto it = events_.begin();
            // The event is copied out before erase, because erase destroys the node it lives in.
            Event event = it->second;
            events_.erase(it);
            switch (event.kind) {
                case Event::Kind::key:
                    if (console_) console_->keyInput(event.input);
                    break;
                case Event::Kind::close:
                    if (console_) console_->requestClose();
                    break;
                case Event::Kind::jump: {
                    // The script goes on from the new time: later events move with the clock.
                    now_ += event.jumpBy;
                    std::multimap<std::int64_t, Event> shifted;
                    // Example: a jump at 1000 by 5000 sets now_ to 6000 and moves an event at 1200
                    // to 6200; the refresh schedule restarts from 6000, so no passes run for the
                    // skipped span.
                    for (auto& [at, later] : events_) shifted.emplace(at + event.jumpBy, std::move(later));
                    events_ = std::move(shifted);
                    lastEventMs_ += event.jumpBy;
                    target = std::max(target, now_);
                    if (refresh_) nextRefreshMs_ = now_ + refresh_->nextSleepMillis();
                    break;
                }
                case Event::Kind::watch:
                    event.callback();
                    break;
            }
        } else if (refresh_->sleepDone()) {
            nextRefreshMs_ += refresh_->nextSleepMillis();
        } else {
            refresh_.reset();  // the shutdown has begun
        }
    }
    now_ = std::max(now_, target);
    // Example: last event at 3000 and the default idle limit of 5000, so advancing to 8001 throws.
    if (now_ > lastScriptedMoment() + idleLimitMs_) throw ScriptExhausted{};
}

// Negative sleeps count as zero. stopOnWake is false, so a sleep always runs its full length even
// if wake() was called.
void ScriptedHost::sleepMillis(std::int64_t ms) { advanceTo(now_ + std::max<std::int64_t>(ms, 0), false); }

void ScriptedHost::waitForWake(std::int64_t maxMs) {
    // A wake that came before the call is consumed at once, without moving time.
    if (woken_) {
        woken_ = false;
        return;
    }
    // A negative maxMs means waiting with no timeout.
    if (maxMs < 0) {
        // Nothing but a scripted event can wake the logic now.
        const bool pending = std::any_of(events_.begin(), events_.end(), [](const auto& entry) {
            return entry.second.kind != Event::Kind::watch;
        });
        if (!pending) throw ScriptExhausted{};
        // The target is one past the idle limit, so if nothing wakes the logic before then,
        // advanceTo throws ScriptExhausted.
        advanceTo(lastScriptedMoment() + idleLimitMs_ + 1, true);
    } else {
        advanceTo(now_ + maxMs, true);
    }
    // Cleared whether the wait ended by a wake or by reaching the target.
    woken_ = false;
}

}  // namespace testing_support
