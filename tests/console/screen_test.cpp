/*
 * Tests how ScreenModel lays out printed text on its 80-column, 30-row frame. Text is placed
 * whole: a piece that does not fit the rest of the row starts on the next row, and text longer
 * than a row wraps. When text ends in column 80 the cursor is held, reported at the start of the
 * next row, and the following newLine only releases the hold instead of leaving an empty row. A
 * line end from row 29 scrolls rows 1 to 29 while row 30 stays, clear fills all 30 rows in the
 * current background, and moveCursor throws on positions off the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/screen.h"

using console::ScreenModel;

namespace {

// rowText returns all 80 characters of the row, so expected text is padded with blanks to that
// width.
std::string row(const ScreenModel& screen, int r) { return screen.frame().rowText(r); }
std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

TEST(ScreenPrinting, TextEndingInColumn80HoldsTheCursorAndItsLineEndLeavesNoEmptyRow) {
    ScreenModel screen;
    screen.printText(std::string(80, 'x'));
    EXPECT_TRUE(screen.cursorHeld());
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(screen.cursorColumn(), 1);
    screen.newLine();
    EXPECT_FALSE(screen.cursorHeld());
    screen.printLine("next");
    EXPECT_EQ(row(screen, 2), padded("next"));
    EXPECT_EQ(screen.cursorRow(), 3);
}

// The five pieces add up to exactly 80 columns, so the last ends in column 80 and printLine's line
// end moves to row 17, column 1, leaving no blank row.
TEST(ScreenPrinting, CompassMiddleRowOfFivePiecesFillsExactlyOneRow) {
    ScreenModel screen;
    screen.moveCursor(16, 1);
    screen.printText("*---------------------------------* ");
    screen.printText("W");
    screen.printText(" + ");
    screen.printText(" ");
    screen.printLine(" *------------------------------------*");
    EXPECT_EQ(row(screen, 16),
              "*---------------------------------* W +   *------------------------------------*");
    EXPECT_EQ(screen.cursorRow(), 17);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

// From column 80 only one character fits, so "ab" moves whole to row 6 and the cursor ends in
// column 3; a single "c" does fit there and holds the cursor.
TEST(ScreenPrinting, TwoCharactersFromColumn80MoveWholeToTheNextRow) {
    ScreenModel screen;
    screen.moveCursor(5, 80);
    screen.printText("ab");
    EXPECT_EQ(row(screen, 5), padded(""));
    EXPECT_EQ(row(screen, 6), padded("ab"));
    EXPECT_EQ(screen.cursorColumn(), 3);

    screen.moveCursor(8, 80);
    screen.printText("c");
    EXPECT_EQ(screen.frame().at(8, 80).character, 'c');
    EXPECT_TRUE(screen.cursorHeld());
}

TEST(ScreenPrinting, EmptyTextChangesNothingHeldOrNot) {
    ScreenModel screen;
    screen.moveCursor(3, 10);
    screen.printText("");
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 10);
    screen.moveCursor(3, 80);
    screen.printText("z");
    ASSERT_TRUE(screen.cursorHeld());
    screen.printText("");
    EXPECT_TRUE(screen.cursorHeld());
    // printLine of the empty text in column 1 leaves an empty row.
    screen.moveCursor(10, 1);
    // An empty printLine in column 1 still moves down a row.
    screen.printLine("");
    EXPECT_EQ(screen.cursorRow(), 11);
    // 38 blanks end far from column 80, so the cursor is not held and newLine goes to row 12,
    // column 1.
    screen.printText(std::string(38, ' '));
    screen.newLine();
    EXPECT_EQ(screen.cursorRow(), 12);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenPrinting, TextThatDoesNotFitStartsANewLineAndLongTextWraps) {
    ScreenModel screen;
    screen.printText("> ");
    screen.printText(std::string(79, 'A'));  // does not fit behind the prompt
    EXPECT_EQ(row(screen, 1), padded("> "));
    EXPECT_EQ(row(screen, 2), padded(std::string(79, 'A')));

    ScreenModel wrapping;
    wrapping.printText(std::string(170, 'B'));
    EXPECT_EQ(row(wrapping, 1), std::string(80, 'B'));
    EXPECT_EQ(row(wrapping, 2), std::string(80, 'B'));
    EXPECT_EQ(row(wrapping, 3), padded(std::string(10, 'B')));
}

// Row 30 lies outside the scroll region: scrolling from row 29 moves rows 2 to 29 up one, drops
// row 1, blanks row 29 and keeps row 30.
TEST(ScreenPrinting, NewLineFromRow29ScrollsRows1To29AndKeepsRow30) {
    ScreenModel screen;
    screen.moveCursor(30, 1);
    screen.printText("bottom");
    screen.moveCursor(1, 1);
    screen.printText("top");
    screen.moveCursor(2, 1);
    screen.printText("second");
    screen.moveCursor(29, 1);
    screen.printLine("last");
    EXPECT_EQ(row(screen, 1), padded("second"));
    EXPECT_EQ(row(screen, 28), padded("last"));
    EXPECT_EQ(row(screen, 29), padded(""));
    EXPECT_EQ(row(screen, 30), padded("bottom"));
    EXPECT_EQ(screen.cursorRow(), 29);
    // A held cursor on row 29 reports row 29 as where the next text begins.
    screen.moveCursor(29, 80);
    screen.printText("x");
    EXPECT_EQ(screen.cursorRow(), 29);
}

// clear reaches row 30 as well, which scrolling never touches, and uses the background set by
// setColour, here 1.
TEST(ScreenPrinting, ClearPaintsAll30RowsInTheBackgroundAndHomesTheCursor) {
    ScreenModel screen;
    screen.moveCursor(30, 5);
    screen.printText("row thirty");
    screen.moveCursor(12, 40);
    screen.setColour(15, 1);
    screen.clear();
    for (int r = 1; r <= 30; ++r) {
        for (int c = 1; c <= 80; ++c) {
            ASSERT_EQ(screen.frame().at(r, c).character, ' ');
            ASSERT_EQ(screen.frame().at(r, c).background, 1);
        }
    }
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenPrinting, MoveCursorRefusesPositionsOffTheScreenAndKeepsTheCursor) {
    ScreenModel screen;
    screen.moveCursor(4, 7);
    // Rows run from 1 to 30 and columns from 1 to 80; each pair goes one step past one edge.
    for (auto [r, c] : {std::pair{0, 1}, {31, 1}, {1, 0}, {1, 81}}) {
        EXPECT_THROW(screen.moveCursor(r, c), console::InvalidArgument);
    }
    // Failed moves leave the cursor where moveCursor(4, 7) put it.
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 7);
}

}  // namespace
