// One picture of the 80x30 character screen: what a frame shows and what the
// screen model holds. Plain data, shared by the model, the renderer and hosts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace console {

inline constexpr int screenRows = 30;
inline constexpr int screenColumns = 80;
inline constexpr int cellWidth = 8;
inline constexpr int cellHeight = 16;
inline constexpr int screenWidthPixels = screenColumns * cellWidth;   // 640
inline constexpr int screenHeightPixels = screenRows * cellHeight;    // 480

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t foreground = 15;
    std::uint8_t background = 0;
    bool operator==(const Cell&) const = default;
};

// Cells of all 30 rows, row-major; cells[(row-1)*80 + (column-1)].
struct Frame {
    std::array<Cell, screenRows * screenColumns> cells{};

    Cell& at(int row, int column) { return cells[(row - 1) * screenColumns + (column - 1)]; }
    const Cell& at(int row, int column) const { return cells[(row - 1) * screenColumns + (column - 1)]; }

    // The characters of one row (1-based), all 80 columns.
    std::string rowText(int row) const;
    bool operator==(const Frame&) const = default;
};

}  // namespace console
