/*
 * Turns window key inputs into what the console queues: KeyTranslator::translate maps each input
 * to lock-state events, event codes, an optional buffered character and scan code pair, or a
 * control action. The translator keeps state across calls: the last known Caps Lock and Num Lock
 * states, which modifiers are held, and, per scan code, the character last typed, so that a
 * release can report it. KeyBuffer is a fixed-capacity ring that refuses new keys when full, while
 * KeyEventQueue drops its oldest code to make room. keyText renders a buffered key as the string
 * pollKey returns.
 */
#include "console/keys.h"

namespace console {

namespace {

// The characters of the main block on a US layout, unshifted and shifted,
// indexed by scan code 0x00 to 0x39.
constexpr char plainChars[0x3A + 1] =
    "\0\x1b" "1234567890-=\b\t"
    "qwertyuiop[]\r\0"
    "asdfghjkl;'`\0\\"
    "zxcvbnm,./\0*\0 ";
constexpr char shiftedChars[0x3A + 1] =
    "\0\x1b" "!@#$%^&*()_+\b\t"
    "QWERTYUIOP{}\r\0"
    "ASDFGHJKL:\"~\0|"
    "ZXCVBNM<>?\0*\0 ";

bool isLetter(char c) { return c >= 'a' && c <= 'z'; }

// The small letter a main-block key stands for: the layout's, or the US
// key cap's where the layout gives the key no character; 0 when the layout
// puts something other than a letter there.
char layoutLetter(const KeyInput& input, char usPlain) {
    // With no layout symbol, the US key cap decides: the q position gives 'q', while the 1
    // position gives 0 and so goes down the digit and punctuation path.
    if (input.symbol == 0) return isLetter(usPlain) ? usPlain : 0;
    const auto symbol = static_cast<char>(input.symbol);
    // A layout symbol outside a to z yields 0 even on a letter key, so that key is typed through
    // layoutCharacter instead.
    return isLetter(symbol) ? symbol : 0;
}

// 0 for every other key, which makes translate skip its modifier branch.
int modifierCode(std::uint16_t key) {
    switch (key) {
        case keyLeftShift: return codeLeftShift;
        case keyRightShift: return codeRightShift;
        case keyLeftCtrl: return codeLeftCtrl;
        case keyRightCtrl: return codeRightCtrl;
        case keyLeftAlt: return codeLeftAlt;
        case keyRightAlt: return codeRightAlt;
        default: return 0;
    }
}

// Keys of the keypad that type a character while Num Lock is on.
char keypadChar(std::uint16_t key, bool numLock, bool shift) {
    // The four operator keys type their character whatever the Num Lock and Shift states are.
    switch (key) {
        case keyKeypadMultiply: return '*';
        case keyKeypadMinus: return '-';
        case keyKeypadPlus: return '+';
        case keyKeypadDivide: return '/';
        default: break;
    }
    // Digits and the period need Num Lock on and Shift up; otherwise the 0 sends the key on to the
    // extended-code path.
    if (!numLock || shift) return 0;
    switch (key) {
        case keyKeypad7: return '7';
        case keyKeypad8: return '8';
        case keyKeypad9: return '9';
        case keyKeypad4: return '4';
        case keyKeypad5: return '5';
        case keyKeypad6: return '6';
        case keyKeypad1: return '1';
        case keyKeypad2: return '2';
        case keyKeypad3: return '3';
        case keyKeypad0: return '0';
        case keyKeypadPeriod: return '.';
        default: return 0;
    }
}

// The extended code a key without a character reports with the modifiers held.
std::uint8_t extendedCode(std::uint16_t key, bool shift, bool ctrl, bool alt) {
    // The key's low byte serves as its scan code.
    const auto scan = static_cast<std::uint8_t>(key & 0xFF);
    // Example: F3 with Shift is index 2, giving 0x54 + 2 = 0x56; Alt wins over Ctrl, and Ctrl wins
    // over Shift.
    if (key >= keyF1 && key <= keyF10) {
        const int index = key - keyF1;
        if (alt) return static_cast<std::uint8_t>(0x68 + index);
        if (ctrl) return static_cast<std::uint8_t>(0x5E + index);
        if (shift) return static_cast<std::uint8_t>(0x54 + index);
        return scan;
    }
    // F11 and F12 use index 0 and 1 with the same precedence; even unmodified they give 0x85 or
    // 0x86 instead of their low byte.
    if (key == keyF11 || key == keyF12) {
        const int index = key == keyF11 ? 0 : 1;
        if (alt) return static_cast<std::uint8_t>(0x8B + index);
        if (ctrl) return static_cast<std::uint8_t>(0x89 + index);
        if (shift) return static_cast<std::uint8_t>(0x87 + index);
        return static_cast<std::uint8_t>(0x85 + index);
    }
    return scan;
}

}  // namespace

void KeyTranslator::setLockStates(bool capsLock, bool numLock) {
    capsLock_ = capsLock;
    numLock_ = numLock;
}

KeyOutcome KeyTranslator::translate(const KeyInput& input) {
    KeyOutcome outcome;

    // Lock changes enter events of their own, whatever key brought them.
    if (capsLock_.has_value() && *capsLock_ != input.capsLock) {
        // A positive code means the lock went on, a negative one that it went off.
        outcome.lockEvents.push_back(input.capsLock ? codeCapsLock : -codeCapsLock);
    }
    if (numLock_.has_value() && *numLock_ != input.numLock) {
        outcome.lockEvents.push_back(input.numLock ? codeNumLock : -codeNumLock);
    }
    setLockStates(input.capsLock, input.numLock);

    const std::uint16_t key = input.key;
    const bool shift = shiftDown();
    const bool ctrl = ctrlDown();
    const bool alt = altDown();

    // Shift, Ctrl and Alt: one press however long they are held; a release
    // enters two events.
    if (const int code = modifierCode(key)) {
        bool& down = key == keyLeftShift ? leftShift_
                   : key == keyRightShift ? rightShift_
                   : key == keyLeftCtrl ? leftCtrl_
                   : key == keyRightCtrl ? rightCtrl_
                   : key == keyLeftAlt ? leftAlt_
                                       : rightAlt_;
        if (input.pressed) {
            // Auto-repeat of a modifier already held adds nothing; a repeat while it is not marked
            // down still counts as a press.
            if (!input.repeat || !down) {
                outcome.eventCodes.push_back(code);
                outcome.isPress = true;
            }
            down = true;
        } else {
            down = false;
            outcome.eventCodes.push_back(-code);
            outcome.eventCodes.push_back(-code);
        }
        return outcome;
    }

    // Keys the console handles itself: their presses enter neither queue.
    if (input.pressed) {
        if ((alt && key == keyF4) || (ctrl && (key == keyPause || key == keyScrollLock))) {
            outcome.control = KeyOutcome::Control::stop;
            return outcome;
        }
        // Ctrl+Num Lock pauses only when the Num Lock state reported with it is on.
        if (key == keyPause || (ctrl && key == keyNumLock && input.numLock)) {
            outcome.control = KeyOutcome::Control::pause;
            return outcome;
        }
        if (alt && (key == keyEnter || key == keyKeypadEnter)) {
            outcome.control = KeyOutcome::Control::ignore;
            return outcome;
        }
    }
    // An input with no key gets past the control checks but enters nothing beyond the lock events
    // already collected.
    if (key == keyNone) return outcome;

    // Caps Lock and Num Lock enter only their state changes; Scroll Lock a code of its own.
    if (key == keyCapsLock || key == keyNumLock) {
        // Only isPress is set, so keyInput marks a press for waitForKey while the queues get
        // nothing beyond the lock events.
        if (input.pressed) outcome.isPress = true;
        return outcome;
    }

    int code = 0;
    std::optional<BufferedKey> entry;
    const auto scan = static_cast<std::uint8_t>(key & 0xFF);

    // The main block is scan codes below 0x3A; table entries holding '\0' mark keys with no
    // character here, which take the paths further down.
    if (key < 0x3A && key != keyNone && plainChars[key] != '\0') {
        const char plain = plainChars[key];
        if (const char letter = layoutLetter(input, plain)) {
            // The ASCII capital sits 32 below the small letter: 'q' (113) gives 'Q' (81).
            const char upper = static_cast<char>(letter - 32);
            if (ctrl) {
                // With Ctrl the buffer gets the control character letter - 'a' + 1 (Ctrl+C gives
                // 3), while the event code keeps the letter, except that j reports 13.
                code = letter == 'j' ? 13 : (shift ? upper : letter);
                entry = BufferedKey{static_cast<std::uint8_t>(letter - 'a' + 1), scan};
            } else {
                // Shift and Caps Lock cancel each other out: either one alone gives a capital,
                // both together a small letter.
                const bool capital = shift != input.capsLock;
                code = capital ? upper : letter;
                // Alt+letter buffers a 0 with the scan code, which keyText turns into a
                // two-character extended key.
                entry = alt ? BufferedKey{0, scan} : BufferedKey{static_cast<std::uint8_t>(code), scan};
            }
        } else if (key == keyEnter) {
            code = 13;
            // Ctrl+Enter buffers 10 instead of 13; the event code stays 13.
            entry = BufferedKey{static_cast<std::uint8_t>(ctrl ? 10 : 13), scan};
        } else if (key == keyBackspace) {
            code = ctrl ? 21248 : 8;
            entry = BufferedKey{static_cast<std::uint8_t>(alt ? 0 : (ctrl ? 127 : 8)), scan};
        } else if (key == keyTab) {
            code = 9;
            // Ctrl+Tab buffers an extended key with scan byte 0x94; Tab with Alt and without Ctrl
            // or Shift buffers nothing.
            if (ctrl) entry = BufferedKey{0, 0x94};
            else if (shift) entry = BufferedKey{0, scan};
            else if (!alt) entry = BufferedKey{9, scan};
        } else if (key == keyEscape) {
            code = 27;
            if (!alt) entry = BufferedKey{27, scan};
        } else if (key == keySpace) {
            code = 32;
            if (!alt) entry = BufferedKey{32, scan};
        } else {
            // Digits and punctuation.
            const std::uint8_t typed = layoutCharacter(input, shift, plain, shiftedChars[key]);
            code = typed;
            if (alt) {
                // Alt with a key from 1 to = takes 0x78 plus its distance from key1, so the key
                // two after 1 gets 0x7A; other Alt keys buffer their own scan code.
                if (key >= key1 && key <= keyEquals) {
                    entry = BufferedKey{0, static_cast<std::uint8_t>(0x78 + (key - key1))};
                } else {
                    entry = BufferedKey{0, scan};
                }
            } else if (ctrl) {
                // Only six Ctrl combinations buffer anything; the others still enter their event
                // code.
                switch (key) {
                    case key2: entry = BufferedKey{0, scan}; break;
                    case key6: entry = BufferedKey{30, scan}; break;
                    case keyMinus: entry = BufferedKey{31, scan}; break;
                    case keyLeftBracket: entry = BufferedKey{27, scan}; break;
                    case keyBackslash: entry = BufferedKey{28, scan}; break;
                    case keyRightBracket: entry = BufferedKey{29, scan}; break;
                    default: break;  // no code for the other Ctrl combinations
                }
            } else {
                entry = BufferedKey{typed, scan};
            }
        }
    } else if (key == keyIntlBackslash) {
        // Falls back to backslash and bar when the layout reports nothing.
        code = layoutCharacter(input, shift, '\\', '|');
        if (!alt && !ctrl) entry = BufferedKey{static_cast<std::uint8_t>(code), scan};
    } else if (key == keyKeypadEnter) {
        code = 13;
        // The keypad Enter buffers 0xE0 in the scan code slot instead of its own low byte.
        entry = BufferedKey{static_cast<std::uint8_t>(ctrl ? 10 : 13), 0xE0};
    } else if (const char typed = keypadChar(key, input.numLock, shift)) {
        code = static_cast<unsigned char>(typed);
        if (!alt && !ctrl) entry = BufferedKey{static_cast<std::uint8_t>(typed), scan};
    } else if (key == keyScrollLock) {
        // Scroll Lock and the keys of the next branch enter an event but never a buffered key.
        code = 100302;
    } else if (key == keyLeftGui || key == keyRightGui || key == keyMenu || key == keyPrintScreen) {
        code = scan * 256;
    } else {
        // Function keys, the cursor block, the keypad without Num Lock, Pause.
        code = scan * 256;
        // These buffer a 0 plus an extended code, so pollKey sees them as two-character strings.
        entry = BufferedKey{0, extendedCode(key, shift, ctrl, alt)};
    }

    // A release enters the negated code and never buffers, so only presses reach pollKey.
    if (input.pressed) {
        outcome.eventCodes.push_back(code);
        outcome.bufferEntry = entry;
        outcome.isPress = true;
    } else {
        outcome.eventCodes.push_back(-code);
    }
    return outcome;
}

std::uint8_t KeyTranslator::layoutCharacter(const KeyInput& input, bool shift, char usPlain, char usShifted) {
    // One remembered entry per low byte of the key.
    LastTyped& last = lastTyped_[input.key & 0xFF];
    if (input.typed != 0) {
        // A typed character from the window is remembered, together with the Shift state, only on
        // presses.
        if (input.pressed) last = LastTyped{input.typed, shift};
        return input.typed;
    }
    // A release brings no typed character: it gives what the press typed.
    if (!input.pressed && last.character != 0 && last.shift == shift) return last.character;
    // Unshifted and with no typed character, the layout symbol is used; shifted, only the US table
    // answers.
    if (!shift && input.symbol != 0) return input.symbol;
    return static_cast<std::uint8_t>(shift ? usShifted : usPlain);
}

bool KeyBuffer::push(BufferedKey key) {
    // When full, the new key is dropped and false returned; the oldest keys stay.
    if (count_ == capacity) return false;
    // Writes at head plus count, modulo capacity, so the ring wraps without moving items.
    items_[(head_ + count_) % capacity] = key;
    ++count_;
    return true;
}

std::optional<BufferedKey> KeyBuffer::pop() {
    if (count_ == 0) return std::nullopt;
    const BufferedKey key = items_[head_];
    head_ = (head_ + 1) % capacity;
    --count_;
    return key;
}

void KeyEventQueue::push(int code) {
    // Indices here and in pop run modulo capacity + 1, while count never exceeds capacity.
    constexpr int slots = capacity + 1;
    // When full, the oldest code is discarded by advancing head, so the newest input always gets
    // in.
    if (count_ == capacity) {
        head_ = (head_ + 1) % slots;
        --count_;
    }
    items_[(head_ + count_) % slots] = code;
    ++count_;
}

int KeyEventQueue::pop() {
    // An empty queue gives 0, which readKeyCode passes on as meaning no event.
    if (count_ == 0) return 0;
    const int code = items_[head_];
    head_ = (head_ + 1) % (capacity + 1);
    --count_;
    return code;
}

std::string keyText(BufferedKey key) {
    std::string text;
    text += static_cast<char>(key.character);
    // A 0 character with a nonzero scan code gives two characters; with scan code 0 the result is
    // a single zero character, so the text is never empty.
    if (key.character == 0 && key.scanCode != 0) text += static_cast<char>(key.scanCode);
    return text;
}

}  // namespace console
