// Keyboard side of the console: physical keys as PC scan codes, the two key
// queues (keyBuffer of typed keys, keyEventQueue of raw codes) and the table
// that turns a physical key event into entries of both queues.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace console {

// A physical key: its PC scan code (set 1); keys that the PC keyboard sends
// with an E0 prefix (grey cursor block, right Ctrl/Alt, keypad Enter and /)
// carry 0x100 as well.
enum PcKey : std::uint16_t {
    keyNone = 0x00,
    keyEscape = 0x01, key1 = 0x02, key2 = 0x03, key3 = 0x04, key4 = 0x05, key5 = 0x06,
    key6 = 0x07, key7 = 0x08, key8 = 0x09, key9 = 0x0A, key0 = 0x0B, keyMinus = 0x0C,
    keyEquals = 0x0D, keyBackspace = 0x0E, keyTab = 0x0F,
    keyQ = 0x10, keyW = 0x11, keyE = 0x12, keyR = 0x13, keyT = 0x14, keyY = 0x15,
    keyU = 0x16, keyI = 0x17, keyO = 0x18, keyP = 0x19, keyLeftBracket = 0x1A,
    keyRightBracket = 0x1B, keyEnter = 0x1C, keyLeftCtrl = 0x1D,
    keyA = 0x1E, keyS = 0x1F, keyD = 0x20, keyF = 0x21, keyG = 0x22, keyH = 0x23,
    keyJ = 0x24, keyK = 0x25, keyL = 0x26, keySemicolon = 0x27, keyApostrophe = 0x28,
    keyBackquote = 0x29, keyLeftShift = 0x2A, keyBackslash = 0x2B,
    keyZ = 0x2C, keyX = 0x2D, keyC = 0x2E, keyV = 0x2F, keyB = 0x30, keyN = 0x31,
    keyM = 0x32, keyComma = 0x33, keyPeriod = 0x34, keySlash = 0x35, keyRightShift = 0x36,
    keyKeypadMultiply = 0x37, keyLeftAlt = 0x38, keySpace = 0x39, keyCapsLock = 0x3A,
    keyF1 = 0x3B, keyF2 = 0x3C, keyF3 = 0x3D, keyF4 = 0x3E, keyF5 = 0x3F, keyF6 = 0x40,
    keyF7 = 0x41, keyF8 = 0x42, keyF9 = 0x43, keyF10 = 0x44, keyNumLock = 0x45,
    keyScrollLock = 0x46, keyKeypad7 = 0x47, keyKeypad8 = 0x48, keyKeypad9 = 0x49,
    keyKeypadMinus = 0x4A, keyKeypad4 = 0x4B, keyKeypad5 = 0x4C, keyKeypad6 = 0x4D,
    keyKeypadPlus = 0x4E, keyKeypad1 = 0x4F, keyKeypad2 = 0x50, keyKeypad3 = 0x51,
    keyKeypad0 = 0x52, keyKeypadPeriod = 0x53, keyIntlBackslash = 0x56, keyF11 = 0x57, keyF12 = 0x58,
    keyKeypadEnter = 0x11C, keyRightCtrl = 0x11D, keyKeypadDivide = 0x135,
    keyPrintScreen = 0x137, keyRightAlt = 0x138, keyPause = 0x145, keyHome = 0x147,
    keyUp = 0x148, keyPageUp = 0x149, keyLeft = 0x14B, keyRight = 0x14D, keyEnd = 0x14F,
    keyDown = 0x150, keyPageDown = 0x151, keyInsert = 0x152, keyDelete = 0x153,
    keyLeftGui = 0x15B, keyRightGui = 0x15C, keyMenu = 0x15D,
};

// One key event as the window reports it.
struct KeyInput {
    std::uint16_t key = keyNone;  // a PcKey
    bool pressed = true;          // false: a release
    bool repeat = false;          // a press made by the system's key repeat
    bool capsLock = false;        // lock states as the system sees them now
    bool numLock = false;
    // What the keyboard layout makes of the key, as character codes of 32 to
    // 126 or 160 to 255 (0: not known, or no such character): `symbol` is the
    // key's own symbol, whatever the modifiers (for a letter key its small
    // letter), and `typed` the character this press typed with the modifiers
    // held. Where the layout says nothing, the key counts as on a US keyboard.
    std::uint8_t symbol = 0;
    std::uint8_t typed = 0;
};

// Codes of keyEventQueue for the modifier and lock keys.
inline constexpr int codeNumLock = 100300;
inline constexpr int codeCapsLock = 100301;
inline constexpr int codeRightShift = 100303;
inline constexpr int codeLeftShift = 100304;
inline constexpr int codeRightCtrl = 100305;
inline constexpr int codeLeftCtrl = 100306;
inline constexpr int codeRightAlt = 100307;
inline constexpr int codeLeftAlt = 100308;

// One entry of keyBuffer: a character and a scan code, as the PC BIOS reports
// a key (character 0 and an extended code for keys without a character).
struct BufferedKey {
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;
    bool operator==(const BufferedKey&) const = default;
};

// What one key event does to the console.
struct KeyOutcome {
    enum class Control { none, stop, pause, ignore };
    Control control = Control::none;
    // Caps Lock and Num Lock changes that came with the event: they enter
    // keyEventQueue whatever becomes of the key itself.
    std::vector<int> lockEvents;
    std::vector<int> eventCodes;              // the key's own, for keyEventQueue, in order
    std::optional<BufferedKey> bufferEntry;   // for keyBuffer
    bool isPress = false;                     // sets keyPressed
};

// Turns physical key events into queue entries. Keeps the state of the
// modifier keys and of the two lock keys between events.
class KeyTranslator {
public:
    KeyOutcome translate(const KeyInput& input);
    // The lock states when the window opens, before any key event: the first
    // change after them enters its event.
    void setLockStates(bool capsLock, bool numLock);

    bool shiftDown() const { return leftShift_ || rightShift_; }
    bool ctrlDown() const { return leftCtrl_ || rightCtrl_; }
    bool altDown() const { return leftAlt_ || rightAlt_; }

private:
    // The character a digit or punctuation key gives: the layout's where the
    // window system reports it, else the US key cap's.
    std::uint8_t layoutCharacter(const KeyInput& input, bool shift, char usPlain, char usShifted);

    bool leftShift_ = false, rightShift_ = false;
    bool leftCtrl_ = false, rightCtrl_ = false;
    bool leftAlt_ = false, rightAlt_ = false;
    std::optional<bool> capsLock_;
    std::optional<bool> numLock_;
    // The character each main-block key typed at its last press, and whether
    // Shift was down then: its release enters the same code while Shift has
    // not changed.
    struct LastTyped {
        std::uint8_t character = 0;
        bool shift = false;
    };
    std::array<LastTyped, 0x100> lastTyped_{};
};

// keyBuffer: at most 15 typed keys; a key that arrives when it is full is dropped.
class KeyBuffer {
public:
    static constexpr int capacity = 15;
    bool push(BufferedKey key);
    std::optional<BufferedKey> pop();
    int size() const { return count_; }

private:
    std::array<BufferedKey, capacity> items_{};
    int head_ = 0;
    int count_ = 0;
};

// keyEventQueue: a ring of 8192 slots holding at most 8191 codes; a code that
// arrives when it is full pushes out the oldest.
class KeyEventQueue {
public:
    static constexpr int capacity = 8191;
    void push(int code);
    int pop();  // 0 when empty
    int size() const { return count_; }

private:
    std::array<int, capacity + 1> items_{};
    int head_ = 0;
    int count_ = 0;
};

// The text pollKey returns for a buffered key: the character alone, or a zero
// byte followed by the extended code.
std::string keyText(BufferedKey key);

}  // namespace console
