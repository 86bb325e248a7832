// The character screen: 30 rows of 80 cells, the cursor with its hold, and the
// printing rules (fit, wrap, held cursor in column 80, scrolling of the print
// area). Knows nothing of windows, threads or time.
#pragma once

#include <string_view>

#include "console/frame.h"

namespace console {

class ScreenModel {
public:
    ScreenModel() { clear(); }

    void setColour(int foreground, int background);
    void clear();                      // all 30 rows, cursor to 1,1
    void printText(std::string_view text);
    void printLine(std::string_view text) { printText(text); newLine(); }
    void newLine();
    void moveCursor(int row, int column);  // releases a held cursor
    // Where the next text will begin (a held cursor counts as the next row).
    int cursorRow() const;
    int cursorColumn() const;
    bool cursorHeld() const { return held_; }
    // The print area: rows 1 to 29 in play; row 30 alone while the program ends.
    void setPrintArea(int top, int bottom) { areaTop_ = top; areaBottom_ = bottom; }
    void paintRow(int row);

    const Frame& frame() const { return frame_; }
    void setFrame(const Frame& frame) { frame_ = frame; }

private:
    void startNewLine();

    Frame frame_{};
    int row_ = 1;
    int column_ = 1;
    bool held_ = false;
    int foreground_ = 15;
    int background_ = 0;
    int areaTop_ = 1;
    int areaBottom_ = 29;
};

}  // namespace console
