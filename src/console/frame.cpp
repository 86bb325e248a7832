/*
 * Builds a row's text from its 80 cells' characters, one byte per cell, ignoring colours.
 */
#include "console/frame.h"

namespace console {

std::string Frame::rowText(int row) const {
    std::string text(screenColumns, ' ');
    for (int column = 1; column <= screenColumns; ++column) {
        text[column - 1] = static_cast<char>(at(row, column).character);
    }
    return text;
}

}  // namespace console
