// An SDL key event as the console sees it: the physical key as the PC scan
// code the console works with, and the characters the keyboard layout gives.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "console/keys.h"

namespace console {

// The PcKey of a scancode; keyNone for keys the PC keyboard does not have.
std::uint16_t pcKeyFromScancode(SDL_Scancode scancode);

// A layout's character as the console takes it: a code of 32 to 126 or 160
// to 255, else 0. From a key symbol, and from the UTF-8 text of a text input
// event (which must hold exactly one such character).
std::uint8_t characterOfKeycode(SDL_Keycode keycode);
std::uint8_t characterOfText(const char* utf8);

// The console's key input for a key event; `typedText` is the text the same
// press typed (the text input event that follows it), or null.
KeyInput keyInputFromEvent(const SDL_KeyboardEvent& event, const char* typedText);

}  // namespace console
