// Runs the program in an SDL2 window. The calling thread becomes the window
// thread (window, key events, showing frames); the game's logic runs on a
// logic thread and the console's refresh on a refresh thread.
#pragma once

#include <functional>

#include "console/console.h"

namespace console {

// Returns the process exit code: 0 however the program ends (the key at the
// closing prompt, the close box, Alt+F4, Ctrl+Break); 1 with a line on stderr
// when no window can be opened.
int runInWindow(const std::function<void(Console&)>& logic);

}  // namespace console
