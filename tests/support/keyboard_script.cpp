/*
 * Writes key events onto the scripted host at scripted times. strokeFor maps a character to a key
 * and whether Shift is needed, and the typing methods turn each stroke into press and release
 * events. tap and tapWith move the script's clock forward by the hold and gap times, so later
 * calls land after earlier ones.
 */
#include "support/keyboard_script.h"

#include <cstring>

namespace testing_support {

using namespace console;

namespace {
// Both strings have 47 characters, matching the 47 entries of rowKeys, so a character's position
// in either string indexes its key.
constexpr const char* plainRow = "1234567890-=qwertyuiop[]asdfghjkl;'`\\zxcvbnm,./";
constexpr const char* shiftedRow = "!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"~|ZXCVBNM<>?";
constexpr std::uint16_t rowKeys[] = {
    key1, key2, key3, key4, key5, key6, key7, key8, key9, key0, keyMinus, keyEquals,
    keyQ, keyW, keyE, keyR, keyT, keyY, keyU, keyI, keyO, keyP, keyLeftBracket, keyRightBracket,
    keyA, keyS, keyD, keyF, keyG, keyH, keyJ, keyK, keyL, keySemicolon, keyApostrophe, keyBackquote,
    keyBackslash, keyZ, keyX, keyC, keyV, keyB, keyN, keyM, keyComma, keyPeriod, keySlash};
}  // namespace

KeyStroke strokeFor(char c) {
    if (c == ' ') return {keySpace, false};
    if (c == '\n') return {keyEnter, false};
    if (c == '\b') return {keyBackspace, false};
    if (c == '\t') return {keyTab, false};
    // The `&& c` check is needed because strchr also finds the terminating null, which would give
    // an index past the end of rowKeys.
    if (const char* p = std::strchr(plainRow, c); p && c) return {rowKeys[p - plainRow], false};
    if (const char* p = std::strchr(shiftedRow, c); p && c) return {rowKeys[p - shiftedRow], true};
    // Characters with no key map to keyNone, and type() skips them.
    return {keyNone, false};
}

KeyInput KeyboardScript::input(std::uint16_t key, bool pressed, bool repeat) const {
    KeyInput in;
    in.key = key;
    in.pressed = pressed;
    in.repeat = repeat;
    in.capsLock = capsLock_;
    // Num Lock is always reported off; Caps Lock follows the script's own setting.
    in.numLock = false;
    return in;
}

KeyboardScript& KeyboardScript::press(std::uint16_t key, bool repeat) {
    host_.keyAt(time_, input(key, true, repeat));
    return *this;
}

KeyboardScript& KeyboardScript::release(std::uint16_t key) {
    host_.keyAt(time_, input(key, false, false));
    return *this;
}

KeyboardScript& KeyboardScript::tap(std::uint16_t key) {
    press(key);
    time_ += holdMs_;
    release(key);
    time_ += gapMs_;
    return *this;
}

KeyboardScript& KeyboardScript::tapWith(std::uint16_t modifier, std::uint16_t key) {
    press(modifier);
    // The modifier goes down half a hold before the key and up half a hold after it. With a 60 ms
    // hold and a 90 ms gap, that is 30 + 60 + 30 + 90 = 210 ms per stroke.
    time_ += holdMs_ / 2;
    press(key);
    time_ += holdMs_;
    release(key);
    time_ += holdMs_ / 2;
    release(modifier);
    time_ += gapMs_;
    return *this;
}

KeyboardScript& KeyboardScript::type(std::string_view text) {
    for (char c : text) {
        const KeyStroke stroke = strokeFor(c);
        if (stroke.key == keyNone) continue;
        if (stroke.shift) {
            tapWith(keyLeftShift, stroke.key);
        } else {
            tap(stroke.key);
        }
    }
    return *this;
}

}  // namespace testing_support
