#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/keys.h"
#include "console/sdl/keymap.h"

using namespace console;

namespace {

struct ScancodeCase {
    SDL_Scancode scancode;
    std::uint16_t expected;
};

TEST(SdlKeymap, ScancodesGiveTheirPcKeys) {
    const ScancodeCase cases[] = {
        // Letters, row by row.
        {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_L, 0x26},
        {SDL_SCANCODE_Q, 0x10}, {SDL_SCANCODE_P, 0x19}, {SDL_SCANCODE_Z, 0x2C},
        {SDL_SCANCODE_M, 0x32}, {SDL_SCANCODE_N, 0x31}, {SDL_SCANCODE_S, 0x1F},
        // Digits: 1 to 9 and 0 last.
        {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, 0x0B},
        // Editing and the two Enters.
        {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_KP_ENTER, 0x11C}, {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_TAB, 0x0F}, {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_SPACE, 0x39},
        // The grey block carries 0x100.
        {SDL_SCANCODE_UP, 0x148}, {SDL_SCANCODE_DOWN, 0x150}, {SDL_SCANCODE_LEFT, 0x14B},
        {SDL_SCANCODE_RIGHT, 0x14D}, {SDL_SCANCODE_INSERT, 0x152}, {SDL_SCANCODE_DELETE, 0x153},
        {SDL_SCANCODE_HOME, 0x147}, {SDL_SCANCODE_END, 0x14F}, {SDL_SCANCODE_PAGEUP, 0x149},
        {SDL_SCANCODE_PAGEDOWN, 0x151}, {SDL_SCANCODE_KP_DIVIDE, 0x135},
        // The keypad's own keys do not.
        {SDL_SCANCODE_KP_7, 0x47}, {SDL_SCANCODE_KP_5, 0x4C}, {SDL_SCANCODE_KP_0, 0x52},
        {SDL_SCANCODE_KP_PERIOD, 0x53}, {SDL_SCANCODE_KP_MINUS, 0x4A}, {SDL_SCANCODE_KP_PLUS, 0x4E},
        {SDL_SCANCODE_KP_MULTIPLY, 0x37},
        // Function keys: F11 and F12 are not next to F10.
        {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F4, 0x3E}, {SDL_SCANCODE_F10, 0x44},
        {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58},
        // Modifiers, left and right.
        {SDL_SCANCODE_LSHIFT, 0x2A}, {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_RCTRL, 0x11D}, {SDL_SCANCODE_LALT, 0x38}, {SDL_SCANCODE_RALT, 0x138},
        {SDL_SCANCODE_LGUI, 0x15B}, {SDL_SCANCODE_RGUI, 0x15C}, {SDL_SCANCODE_APPLICATION, 0x15D},
        // Locks, Pause and Print Screen.
        {SDL_SCANCODE_CAPSLOCK, 0x3A}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x45}, {SDL_SCANCODE_SCROLLLOCK, 0x46},
        {SDL_SCANCODE_PAUSE, 0x145}, {SDL_SCANCODE_PRINTSCREEN, 0x137},
        // Punctuation.
        {SDL_SCANCODE_MINUS, 0x0C}, {SDL_SCANCODE_EQUALS, 0x0D}, {SDL_SCANCODE_LEFTBRACKET, 0x1A},
        {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_SEMICOLON, 0x27}, {SDL_SCANCODE_APOSTROPHE, 0x28},
        {SDL_SCANCODE_GRAVE, 0x29}, {SDL_SCANCODE_BACKSLASH, 0x2B}, {SDL_SCANCODE_NONUSHASH, 0x2B},
        {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
        {SDL_SCANCODE_COMMA, 0x33}, {SDL_SCANCODE_PERIOD, 0x34}, {SDL_SCANCODE_SLASH, 0x35},
        // Keys a PC keyboard does not have.
        {SDL_SCANCODE_UNKNOWN, keyNone}, {SDL_SCANCODE_F13, keyNone}, {SDL_SCANCODE_MUTE, keyNone},
        {SDL_SCANCODE_KP_EQUALS, keyNone}, {SDL_SCANCODE_AC_BACK, keyNone},
    };
    for (const ScancodeCase& c : cases) {
        EXPECT_EQ(pcKeyFromScancode(c.scancode), c.expected)
            << "scancode " << static_cast<int>(c.scancode) << " (" << SDL_GetScancodeName(c.scancode) << ")";
    }
}

TEST(SdlKeymap, EveryLetterAndDigitHasItsOwnKey) {
    // A slip in the table would give two letters the same key or leave one out.
    std::vector<std::uint16_t> seen;
    for (int scancode = SDL_SCANCODE_A; scancode <= SDL_SCANCODE_0; ++scancode) {
        const std::uint16_t key = pcKeyFromScancode(static_cast<SDL_Scancode>(scancode));
        EXPECT_NE(key, keyNone) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0)
            << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        seen.push_back(key);
    }
}

TEST(SdlKeymap, ScancodesOutsideTheTableGiveNoKey) {
    EXPECT_EQ(pcKeyFromScancode(static_cast<SDL_Scancode>(-1)), keyNone);
    EXPECT_EQ(pcKeyFromScancode(SDL_NUM_SCANCODES), keyNone);
}

TEST(SdlKeymap, LayoutCharactersAreTakenUpTo255) {
    struct KeycodeCase {
        SDL_Keycode keycode;
        std::uint8_t expected;
    };
    const KeycodeCase keycodes[] = {
        {SDLK_a, 'a'}, {SDLK_z, 'z'}, {SDLK_SPACE, ' '}, {SDLK_1, '1'}, {SDLK_COMMA, ','},
        {SDLK_BACKQUOTE, '`'}, {0xDF, 0xDF},     // sharp s
        {SDLK_RETURN, 0}, {SDLK_BACKSPACE, 0},   // control codes type no character here
        {SDLK_TAB, 0}, {SDLK_ESCAPE, 0}, {SDLK_DELETE, 0},
        {SDLK_LSHIFT, 0}, {SDLK_F1, 0}, {0x439, 0},  // a Cyrillic letter
    };
    for (const KeycodeCase& c : keycodes) {
        EXPECT_EQ(characterOfKeycode(c.keycode), c.expected) << c.keycode;
    }

    struct TextCase {
        const char* text;
        std::uint8_t expected;
    };
    const TextCase texts[] = {
        {"a", 'a'}, {"&", '&'}, {"?", '?'}, {" ", ' '},
        {"\xC3\xA9", 0xE9},          // e acute
        {"\xC3\x9F", 0xDF},          // sharp s
        {"\xC2\x85", 0},             // a control code of the upper half
        {"\xE2\x82\xAC", 0},         // the euro sign: beyond 255
        {"\xD0\xB9", 0},             // a Cyrillic letter
        {"ab", 0}, {"", 0}, {"\xC3", 0}, {nullptr, 0},
    };
    for (const TextCase& c : texts) {
        EXPECT_EQ(characterOfText(c.text), c.expected) << (c.text ? c.text : "(null)");
    }
}

TEST(SdlKeymap, AKeyEventBecomesThePhysicalKeyWithTheLayoutsCharacters) {
    // The key where US has Q, on a French layout, with Shift and Caps Lock.
    SDL_KeyboardEvent event{};
    event.state = SDL_PRESSED;
    event.keysym.scancode = SDL_SCANCODE_Q;
    event.keysym.sym = SDLK_a;
    event.keysym.mod = KMOD_LSHIFT | KMOD_CAPS;
    KeyInput input = keyInputFromEvent(event, "A");
    EXPECT_EQ(input.key, keyQ);
    EXPECT_TRUE(input.pressed);
    EXPECT_FALSE(input.repeat);
    EXPECT_TRUE(input.capsLock);
    EXPECT_FALSE(input.numLock);
    EXPECT_EQ(input.symbol, 'a');
    EXPECT_EQ(input.typed, 'A');

    // A release types nothing; a repeat is marked.
    event.state = SDL_RELEASED;
    event.keysym.mod = KMOD_NUM;
    input = keyInputFromEvent(event, nullptr);
    EXPECT_FALSE(input.pressed);
    EXPECT_TRUE(input.numLock);
    EXPECT_EQ(input.typed, 0);
    event.state = SDL_PRESSED;
    event.repeat = 1;
    EXPECT_TRUE(keyInputFromEvent(event, "a").repeat);
}

}  // namespace
