#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "console/frame.h"
#include "console/render.h"

using namespace console;

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

std::uint32_t pixelAt(const std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y) * screenWidthPixels + static_cast<std::size_t>(x)];
}

// The pixels of one cell, row by row.
std::vector<std::uint32_t> cellPixels(const std::vector<std::uint32_t>& pixels, int row, int column) {
    std::vector<std::uint32_t> cell;
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            cell.push_back(pixelAt(pixels, (column - 1) * cellWidth + x, (row - 1) * cellHeight + y));
        }
    }
    return cell;
}

// The cell as the glyph says it should look.
std::vector<std::uint32_t> expectedCell(std::uint8_t character, std::uint32_t foreground, std::uint32_t background) {
    std::vector<std::uint32_t> cell;
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            cell.push_back((vgaFont[character][y] >> (7 - x)) & 1 ? foreground : background);
        }
    }
    return cell;
}

TEST(RenderFrame, BlankFrameIsAllBlack) {
    const std::vector<std::uint32_t> pixels = renderFrame(Frame{});
    ASSERT_EQ(pixels.size(), 640u * 480u);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        ASSERT_EQ(pixels[i], black) << "pixel " << i % 640 << "," << i / 640;
    }
}

TEST(RenderFrame, CharacterIsDrawnInItsCellFromTheFont) {
    Frame frame;
    frame.at(3, 5) = Cell{'A', 15, 0};
    frame.at(30, 80) = Cell{'g', 15, 0};
    const std::vector<std::uint32_t> pixels = renderFrame(frame);

    EXPECT_EQ(cellPixels(pixels, 3, 5), expectedCell('A', white, black));
    EXPECT_EQ(cellPixels(pixels, 30, 80), expectedCell('g', white, black));
    // Bit 7 is the leftmost pixel: the apex of the A stands at x = 3 of its cell.
    EXPECT_EQ(pixelAt(pixels, 4 * 8 + 3, 2 * 16 + 2), white);
    EXPECT_EQ(pixelAt(pixels, 4 * 8 + 4, 2 * 16 + 2), black);
    // The neighbours stay blank.
    EXPECT_EQ(cellPixels(pixels, 3, 4), expectedCell(' ', white, black));
    EXPECT_EQ(cellPixels(pixels, 3, 6), expectedCell(' ', white, black));
    EXPECT_EQ(cellPixels(pixels, 2, 5), expectedCell(' ', white, black));
    EXPECT_EQ(cellPixels(pixels, 4, 5), expectedCell(' ', white, black));
}

TEST(RenderFrame, CellsAreOpaqueInTheirOwnColours) {
    Frame frame;
    frame.at(1, 1) = Cell{' ', 15, 4};   // a blank paints its background
    frame.at(1, 2) = Cell{219, 2, 0};    // the full block paints its foreground
    frame.at(1, 3) = Cell{'A', 14, 1};   // yellow on blue
    const std::vector<std::uint32_t> pixels = renderFrame(frame);

    EXPECT_EQ(cellPixels(pixels, 1, 1), std::vector<std::uint32_t>(128, 0xAA0000));
    EXPECT_EQ(cellPixels(pixels, 1, 2), std::vector<std::uint32_t>(128, 0x00AA00));
    EXPECT_EQ(cellPixels(pixels, 1, 3), expectedCell('A', 0xFFFF55, 0x0000AA));
}

TEST(RenderFrame, EveryColourIndexGivesTheVgaColour) {
    const std::uint32_t vga[16] = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
    };
    Frame frame;
    for (int index = 0; index < 16; ++index) {
        frame.at(1, 1 + index) = Cell{' ', 0, static_cast<std::uint8_t>(index)};
        frame.at(2, 1 + index) = Cell{219, static_cast<std::uint8_t>(index), 0};
    }
    const std::vector<std::uint32_t> pixels = renderFrame(frame);
    for (int index = 0; index < 16; ++index) {
        EXPECT_EQ(palette[static_cast<std::size_t>(index)], vga[index]) << "index " << index;
        EXPECT_EQ(cellPixels(pixels, 1, 1 + index), std::vector<std::uint32_t>(128, vga[index]))
            << "background " << index;
        EXPECT_EQ(cellPixels(pixels, 2, 1 + index), std::vector<std::uint32_t>(128, vga[index]))
            << "foreground " << index;
    }
}

TEST(VgaFont, GlyphsStandAtTheirCodePage437Codes) {
    // The classic VGA capital A (code 65).
    const std::uint8_t capitalA[16] = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE,
                                       0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(vgaFont[65][y], capitalA[y]) << "row " << y;
        EXPECT_EQ(vgaFont[219][y], 0xFF) << "full block, row " << y;
        EXPECT_EQ(vgaFont[32][y], 0x00) << "blank, row " << y;
        EXPECT_EQ(vgaFont[179][y], 0x18) << "vertical line, row " << y;
        // The lower and the upper half block share no pixel and together fill the cell.
        EXPECT_EQ(vgaFont[220][y] & vgaFont[223][y], 0) << "row " << y;
        EXPECT_EQ(vgaFont[220][y] | vgaFont[223][y], 0xFF) << "row " << y;
    }
    // The horizontal line: one full row, the rest empty.
    int fullRows = 0;
    int otherBits = 0;
    for (int y = 0; y < 16; ++y) {
        if (vgaFont[196][y] == 0xFF) ++fullRows;
        else otherBits += vgaFont[196][y];
    }
    EXPECT_EQ(fullRows, 1);
    EXPECT_EQ(otherBits, 0);
    // The control codes show their pictures: 1 is the smiling face, not a blank.
    int smileyBits = 0;
    for (int y = 0; y < 16; ++y) smileyBits += vgaFont[1][y];
    EXPECT_GT(smileyBits, 0);
}

}  // namespace
