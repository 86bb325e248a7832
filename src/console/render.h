// Turns a frame of character cells into the 640x480 picture the window shows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/frame.h"

namespace console {

// The standard 16-colour palette, as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> palette;

// The CP437 glyphs, 8x16: vgaFont[character][pixelRow], bit 7 the leftmost pixel.
extern const std::uint8_t vgaFont[256][16];

// 640*480 pixels, row-major, each 0xRRGGBB.
std::vector<std::uint32_t> renderFrame(const Frame& frame);

}  // namespace console
