/*
 * Paints every cell of a frame as an 8x16 glyph from vgaFont into one 640x480 buffer of 0xRRGGBB
 * words. Set glyph bits take the cell's foreground colour and clear bits its background.
 */
#include "console/render.h"

namespace console {

const std::array<std::uint32_t, 16> palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

std::vector<std::uint32_t> renderFrame(const Frame& frame) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(screenWidthPixels) * screenHeightPixels);
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = frame.at(row, column);
            // Masking to the low four bits keeps any colour byte inside the 16-entry palette.
            const std::uint32_t foreground = palette[cell.foreground & 0x0F];
            const std::uint32_t background = palette[cell.background & 0x0F];
            const std::uint8_t* glyph = vgaFont[cell.character];
            // Cell row 2, column 3 (both 1-based) starts at pixel row 16 and pixel column 16, so
            // at index 16 * 640 + 16.
            std::uint32_t* topLeft = pixels.data() +
                static_cast<std::size_t>(row - 1) * cellHeight * screenWidthPixels +
                static_cast<std::size_t>(column - 1) * cellWidth;
            for (int y = 0; y < cellHeight; ++y) {
                std::uint32_t* out = topLeft + static_cast<std::size_t>(y) * screenWidthPixels;
                const unsigned bits = glyph[y];
                for (int x = 0; x < cellWidth; ++x) {
                    out[x] = (bits & (0x80u >> x)) ? foreground : background;
                }
            }
        }
    }
    return pixels;
}

}  // namespace console
