// Putting a frame on the window: the 640x480 picture, scaled to fit the
// window with its aspect kept and black bars around it.
#pragma once

#include <SDL.h>

#include "console/frame.h"

namespace console {

// Where the picture goes in a window of the given size: as large as fits,
// 4:3 kept, centred. Empty when the window has no area.
SDL_Rect fitPicture(int windowWidth, int windowHeight);

// Draws the frame on the window's surface and puts it on the screen. Window
// thread only. Returns false (with SDL's error set) when the window has no
// surface to draw on.
bool drawFrame(SDL_Window* window, const Frame& frame);

}  // namespace console
