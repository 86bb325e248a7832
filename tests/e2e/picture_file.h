// The picture of a console frame as the window shows it, written to a file
// for the end-to-end tests to compare their screenshots with.
#pragma once

#include "console/frame.h"

namespace e2e {

// Writes the rendered frame as a binary PPM (P6, 8 bits a sample). Returns
// false, after saying why on stderr, when the file cannot be written.
bool writePicture(const console::Frame& frame, const char* path);

}  // namespace e2e
