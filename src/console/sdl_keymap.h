// The physical key behind an SDL key event, as the PC scan code the console
// works with.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace console {

// The PcKey of a scancode; keyNone for keys the PC keyboard does not have.
std::uint16_t pcKeyFromScancode(SDL_Scancode scancode);

}  // namespace console
