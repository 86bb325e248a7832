/*
 * Keeps the cursor and colours against a frame of cells. printText writes at the cursor and wraps
 * or scrolls through startNewLine, which moves only within the print area. Text that ends in
 * column 80 leaves the cursor held there, so the next print or newLine starts the next row;
 * cursorRow and cursorColumn report that pending place.
 */
#include "console/screen.h"

#include "console/errors.h"

namespace console {

void ScreenModel::setColour(int foreground, int background) {
    // Only the low four bits are kept, so 17 becomes 1.
    foreground_ = foreground & 15;
    background_ = background & 15;
}

void ScreenModel::clear() {
    for (Cell& cell : frame_.cells) {
        cell = Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    }
    row_ = 1;
    column_ = 1;
    held_ = false;
}

void ScreenModel::paintRow(int row) {
    for (int column = 1; column <= screenColumns; ++column) {
        frame_.at(row, column) =
            Cell{' ', static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_)};
    }
}

void ScreenModel::startNewLine() {
    column_ = 1;
    if (row_ + 1 > areaBottom_) {
        // Scroll the print area up by one row; its last row becomes empty.
        for (int row = areaTop_; row < areaBottom_; ++row) {
            for (int column = 1; column <= screenColumns; ++column) {
                frame_.at(row, column) = frame_.at(row + 1, column);
            }
        }
        paintRow(areaBottom_);
        row_ = areaBottom_;
    } else {
        ++row_;
    }
}

void ScreenModel::printText(std::string_view text) {
    if (text.empty()) return;
    const int length = static_cast<int>(text.size());
    // A held cursor first moves to the next row. Otherwise text that would run past column 80 from
    // a later column starts a fresh row: 10 characters at column 75 would reach column 84. Text
    // longer than a row that starts in column 1 wraps instead.
    if (held_) {
        held_ = false;
        startNewLine();
    } else if (column_ > 1 && column_ + length - 1 > screenColumns) {
        startNewLine();
    }
    for (int i = 0; i < length; ++i) {
        frame_.at(row_, column_) = Cell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(foreground_),
                                        static_cast<std::uint8_t>(background_)};
        if (column_ == screenColumns) {
            if (i + 1 < length) {
                startNewLine();
            } else {
                held_ = true;
            }
        } else {
            ++column_;
        }
    }
}

void ScreenModel::newLine() {
    held_ = false;
    startNewLine();
}

void ScreenModel::moveCursor(int row, int column) {
    if (row < 1 || row > screenRows || column < 1 || column > screenColumns) {
        throw InvalidArgument{"moveCursor: position outside the screen"};
    }
    row_ = row;
    column_ = column;
    held_ = false;
}

int ScreenModel::cursorRow() const {
    if (!held_) return row_;
    // A held cursor in the area's bottom row reports that row, since the next line there scrolls
    // the area.
    return row_ >= areaBottom_ ? areaBottom_ : row_ + 1;
}

int ScreenModel::cursorColumn() const { return held_ ? 1 : column_; }

}  // namespace console
