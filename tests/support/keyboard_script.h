// Builds scripts of key presses for the scripted host: each key pressed and
// released one at a time, at a human pace, on the virtual clock.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/keys.h"
#include "support/scripted_host.h"

namespace testing_support {

class KeyboardScript {
public:
    explicit KeyboardScript(ScriptedHost& host, std::int64_t startMs = 0) : host_(host), time_(startMs) {}

    std::int64_t time() const { return time_; }
    KeyboardScript& at(std::int64_t ms) { time_ = ms; return *this; }
    KeyboardScript& wait(std::int64_t ms) { time_ += ms; return *this; }
    // Pace: the time a key is held and the time between two keys.
    KeyboardScript& pace(std::int64_t holdMs, std::int64_t gapMs) { holdMs_ = holdMs; gapMs_ = gapMs; return *this; }
    KeyboardScript& capsLock(bool on) { capsLock_ = on; return *this; }

    KeyboardScript& press(std::uint16_t key, bool repeat = false);
    KeyboardScript& release(std::uint16_t key);
    // Press and release, then the gap.
    KeyboardScript& tap(std::uint16_t key);
    // Shift (or Ctrl, Alt) held around a key.
    KeyboardScript& tapWith(std::uint16_t modifier, std::uint16_t key);
    // Types the text key by key: letters (capitals with Shift), digits, blank,
    // punctuation of a US keyboard, '\n' as Enter, '\b' as Backspace.
    KeyboardScript& type(std::string_view text);
    KeyboardScript& enter() { return tap(console::keyEnter); }
    // Types a command and Enter.
    KeyboardScript& command(std::string_view text) { type(text); return enter(); }
    KeyboardScript& close() { host_.closeAt(time_); return *this; }

private:
    console::KeyInput input(std::uint16_t key, bool pressed, bool repeat) const;

    ScriptedHost& host_;
    std::int64_t time_;
    std::int64_t holdMs_ = 60;
    std::int64_t gapMs_ = 90;
    bool capsLock_ = false;
};

// The physical key and Shift state that type a character on a US keyboard.
struct KeyStroke {
    std::uint16_t key = console::keyNone;
    bool shift = false;
};
KeyStroke strokeFor(char c);

}  // namespace testing_support
