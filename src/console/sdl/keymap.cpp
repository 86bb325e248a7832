/*
 * Turns an SDL key event into the console's KeyInput. The physical key comes from a constant table
 * indexed by SDL scancode and built at compile time from keyPairs. The characters come from the
 * key symbol and from the UTF-8 text the press typed, each kept only in 32 to 126 or 160 to 255.
 */
#include "console/sdl/keymap.h"

#include <array>

namespace console {

namespace {

// One row of the mapping: an SDL scancode and the PcKey it stands for.
struct KeyPair {
    SDL_Scancode scancode;
    PcKey key;
};

// SDL numbers keys by their USB usage, which follows the key's place on the
// keyboard like the PC scan code does.
constexpr KeyPair keyPairs[] = {
    {SDL_SCANCODE_ESCAPE, keyEscape},
    {SDL_SCANCODE_1, key1}, {SDL_SCANCODE_2, key2}, {SDL_SCANCODE_3, key3},
    {SDL_SCANCODE_4, key4}, {SDL_SCANCODE_5, key5}, {SDL_SCANCODE_6, key6},
    {SDL_SCANCODE_7, key7}, {SDL_SCANCODE_8, key8}, {SDL_SCANCODE_9, key9},
    {SDL_SCANCODE_0, key0}, {SDL_SCANCODE_MINUS, keyMinus}, {SDL_SCANCODE_EQUALS, keyEquals},
    {SDL_SCANCODE_BACKSPACE, keyBackspace}, {SDL_SCANCODE_TAB, keyTab},

    {SDL_SCANCODE_Q, keyQ}, {SDL_SCANCODE_W, keyW}, {SDL_SCANCODE_E, keyE},
    {SDL_SCANCODE_R, keyR}, {SDL_SCANCODE_T, keyT}, {SDL_SCANCODE_Y, keyY},
    {SDL_SCANCODE_U, keyU}, {SDL_SCANCODE_I, keyI}, {SDL_SCANCODE_O, keyO},
    {SDL_SCANCODE_P, keyP}, {SDL_SCANCODE_LEFTBRACKET, keyLeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, keyRightBracket}, {SDL_SCANCODE_RETURN, keyEnter},
    {SDL_SCANCODE_LCTRL, keyLeftCtrl},

    {SDL_SCANCODE_A, keyA}, {SDL_SCANCODE_S, keyS}, {SDL_SCANCODE_D, keyD},
    {SDL_SCANCODE_F, keyF}, {SDL_SCANCODE_G, keyG}, {SDL_SCANCODE_H, keyH},
    {SDL_SCANCODE_J, keyJ}, {SDL_SCANCODE_K, keyK}, {SDL_SCANCODE_L, keyL},
    {SDL_SCANCODE_SEMICOLON, keySemicolon}, {SDL_SCANCODE_APOSTROPHE, keyApostrophe},
    {SDL_SCANCODE_GRAVE, keyBackquote}, {SDL_SCANCODE_LSHIFT, keyLeftShift},
    {SDL_SCANCODE_BACKSLASH, keyBackslash},
    // The key left of Enter on ISO keyboards sends the same code as backslash.
    {SDL_SCANCODE_NONUSHASH, keyBackslash},
    {SDL_SCANCODE_NONUSBACKSLASH, keyIntlBackslash},

    {SDL_SCANCODE_Z, keyZ}, {SDL_SCANCODE_X, keyX}, {SDL_SCANCODE_C, keyC},
    {SDL_SCANCODE_V, keyV}, {SDL_SCANCODE_B, keyB}, {SDL_SCANCODE_N, keyN},
    {SDL_SCANCODE_M, keyM}, {SDL_SCANCODE_COMMA, keyComma}, {SDL_SCANCODE_PERIOD, keyPeriod},
    {SDL_SCANCODE_SLASH, keySlash}, {SDL_SCANCODE_RSHIFT, keyRightShift},

    {SDL_SCANCODE_KP_MULTIPLY, keyKeypadMultiply}, {SDL_SCANCODE_LALT, keyLeftAlt},
    {SDL_SCANCODE_SPACE, keySpace}, {SDL_SCANCODE_CAPSLOCK, keyCapsLock},

    {SDL_SCANCODE_F1, keyF1}, {SDL_SCANCODE_F2, keyF2}, {SDL_SCANCODE_F3, keyF3},
    {SDL_SCANCODE_F4, keyF4}, {SDL_SCANCODE_F5, keyF5}, {SDL_SCANCODE_F6, keyF6},
    {SDL_SCANCODE_F7, keyF7}, {SDL_SCANCODE_F8, keyF8}, {SDL_SCANCODE_F9, keyF9},
    {SDL_SCANCODE_F10, keyF10}, {SDL_SCANCODE_F11, keyF11}, {SDL_SCANCODE_F12, keyF12},

    {SDL_SCANCODE_NUMLOCKCLEAR, keyNumLock}, {SDL_SCANCODE_SCROLLLOCK, keyScrollLock},
    {SDL_SCANCODE_KP_7, keyKeypad7}, {SDL_SCANCODE_KP_8, keyKeypad8}, {SDL_SCANCODE_KP_9, keyKeypad9},
    {SDL_SCANCODE_KP_MINUS, keyKeypadMinus},
    {SDL_SCANCODE_KP_4, keyKeypad4}, {SDL_SCANCODE_KP_5, keyKeypad5}, {SDL_SCANCODE_KP_6, keyKeypad6},
    {SDL_SCANCODE_KP_PLUS, keyKeypadPlus},
    {SDL_SCANCODE_KP_1, keyKeypad1}, {SDL_SCANCODE_KP_2, keyKeypad2}, {SDL_SCANCODE_KP_3, keyKeypad3},
    {SDL_SCANCODE_KP_0, keyKeypad0}, {SDL_SCANCODE_KP_PERIOD, keyKeypadPeriod},

    // The grey keys, sent with an E0 prefix.
    {SDL_SCANCODE_KP_ENTER, keyKeypadEnter}, {SDL_SCANCODE_RCTRL, keyRightCtrl},
    {SDL_SCANCODE_KP_DIVIDE, keyKeypadDivide}, {SDL_SCANCODE_PRINTSCREEN, keyPrintScreen},
    {SDL_SCANCODE_RALT, keyRightAlt}, {SDL_SCANCODE_PAUSE, keyPause},
    {SDL_SCANCODE_HOME, keyHome}, {SDL_SCANCODE_UP, keyUp}, {SDL_SCANCODE_PAGEUP, keyPageUp},
    {SDL_SCANCODE_LEFT, keyLeft}, {SDL_SCANCODE_RIGHT, keyRight}, {SDL_SCANCODE_END, keyEnd},
    {SDL_SCANCODE_DOWN, keyDown}, {SDL_SCANCODE_PAGEDOWN, keyPageDown},
    {SDL_SCANCODE_INSERT, keyInsert}, {SDL_SCANCODE_DELETE, keyDelete},
    {SDL_SCANCODE_LGUI, keyLeftGui}, {SDL_SCANCODE_RGUI, keyRightGui},
    {SDL_SCANCODE_APPLICATION, keyMenu},
};

// Scancodes missing from keyPairs keep 0, which is keyNone. A scancode listed twice would keep its
// later pair's key, while two scancodes may share one key, as the two backslash keys do.
constexpr std::array<std::uint16_t, SDL_NUM_SCANCODES> makeTable() {
    std::array<std::uint16_t, SDL_NUM_SCANCODES> table{};
    for (const KeyPair& pair : keyPairs) table[pair.scancode] = pair.key;
    return table;
}

constexpr std::array<std::uint16_t, SDL_NUM_SCANCODES> pcKeys = makeTable();

}  // namespace

std::uint16_t pcKeyFromScancode(SDL_Scancode scancode) {
    const auto index = static_cast<int>(scancode);
    // An index outside 0 to SDL_NUM_SCANCODES - 1 gives keyNone instead of reading outside the
    // table.
    if (index < 0 || index >= SDL_NUM_SCANCODES) return keyNone;
    return pcKeys[static_cast<std::size_t>(index)];
}

namespace {
// Controls below 32, codes 127 to 159 and everything past 255 are refused.
bool isConsoleCharacter(std::uint32_t code) { return (code >= 32 && code <= 126) || (code >= 160 && code <= 255); }
}  // namespace

std::uint8_t characterOfKeycode(SDL_Keycode keycode) {
    // Key symbols of characters are their Unicode code points.
    const auto code = static_cast<std::uint32_t>(keycode);
    // The keycode of 'a' is 97 and gives 97. SDL marks keycodes of keys without a character with
    // bit 30, which puts them far above 255, so they give 0.
    return isConsoleCharacter(code) ? static_cast<std::uint8_t>(code) : 0;
}

std::uint8_t characterOfText(const char* utf8) {
    // A null pointer or empty text means nothing was typed, which is character 0.
    if (utf8 == nullptr || utf8[0] == '\0') return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8);
    std::uint32_t code = 0;
    std::size_t length = 0;
    // A lead byte below 0x80 is the character itself. The two-byte branch also checks the
    // continuation byte, and any other lead, including three- and four-byte ones, gives 0.
    if (bytes[0] < 0x80) {
        code = bytes[0];
        length = 1;
    } else if ((bytes[0] & 0xE0) == 0xC0 && (bytes[1] & 0xC0) == 0x80) {
        // Two bytes reach U+07FF; the console takes only up to U+00FF.
        code = ((bytes[0] & 0x1Fu) << 6) | (bytes[1] & 0x3Fu);
        // For example, bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9, which is 233.
        length = 2;
    } else {
        return 0;
    }
    // Text of two characters, such as "ab", gives 0, since the byte after the first character is
    // not the terminator.
    if (bytes[length] != 0) return 0;  // more than one character
    // A two-byte sequence may still decode above 0xFF, such as U+0100, and is refused.
    return isConsoleCharacter(code) ? static_cast<std::uint8_t>(code) : 0;
}

KeyInput keyInputFromEvent(const SDL_KeyboardEvent& event, const char* typedText) {
    KeyInput input;
    // A key the table does not know arrives as keyNone, still with its press or release state.
    input.key = pcKeyFromScancode(event.keysym.scancode);
    input.pressed = event.state == SDL_PRESSED;
    input.repeat = event.repeat != 0;
    input.capsLock = (event.keysym.mod & KMOD_CAPS) != 0;
    input.numLock = (event.keysym.mod & KMOD_NUM) != 0;
    input.symbol = characterOfKeycode(event.keysym.sym);
    // A release never carries a typed character, whatever text is passed.
    input.typed = input.pressed ? characterOfText(typedText) : 0;
    return input;
}

}  // namespace console
