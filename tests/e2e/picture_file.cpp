/*
 * Renders a console frame to packed pixels and writes them as a binary PPM: a header giving the
 * screen's pixel size, then three bytes for each pixel taken from bits 16–23, 8–15 and 0–7.
 */
#include "picture_file.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "console/render.h"

namespace e2e {

bool writePicture(const console::Frame& frame, const char* path) {
    const std::vector<std::uint32_t> pixels = console::renderFrame(frame);
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << console::screenWidthPixels << ' ' << console::screenHeightPixels << "\n255\n";
    for (const std::uint32_t pixel : pixels) {
        const char rgb[3] = {static_cast<char>((pixel >> 16) & 0xFF), static_cast<char>((pixel >> 8) & 0xFF),
                             static_cast<char>(pixel & 0xFF)};
        out.write(rgb, 3);
    }
    // The stream is checked only once, after every write, so a failed open and a failed write are
    // reported alike.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

}  // namespace e2e
