/*
 * Tests the console's text helpers: padding with spaces, ASCII upper-casing, trimming of outer
 * spaces, a one-based search, and rounding halves to even. It also tests formatPicture. Each call
 * to formatPicture fills one run of # with a right-aligned number rounded half away from zero,
 * copies the literal text up to the next run, and returns where the next call should resume.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/text.h"

using namespace console;

namespace {

TEST(TextOperations, MakeSpaces) {
    EXPECT_EQ(makeSpaces(38), std::string(38, ' '));
    EXPECT_EQ(makeSpaces(0), "");
    // A negative count gives an empty string instead of failing.
    EXPECT_EQ(makeSpaces(-3), "");
}

TEST(TextOperations, UpperCasingTouchesOnlyLetters) {
    EXPECT_EQ(toUpperAscii("go north"), "GO NORTH");
    EXPECT_EQ(toUpperAscii("a1 ?z{`"), "A1 ?Z{`");
    EXPECT_EQ(toUpperAscii(""), "");
}

TEST(TextOperations, TrimRemovesOnlyOuterBlanks) {
    EXPECT_EQ(trimSpaces("  GO NORTH  "), "GO NORTH");
    EXPECT_EQ(trimSpaces("GO  NORTH"), "GO  NORTH");
    EXPECT_EQ(trimSpaces("    "), "");
    // Only spaces count as blanks, so tabs at either end are kept.
    EXPECT_EQ(trimSpaces("\tGO\t"), "\tGO\t");
}

TEST(TextOperations, FindText) {
    struct Case { const char* text; const char* sought; int position; };
    // Positions are one-based, with 0 for not found, so EAST in "EAST OR WEST" is at 1. An empty
    // sought text is found at 1 in a non-empty text but gives 0 in an empty one. Case must match.
    const Case cases[] = {
        {"NORTH OR SOUTH", "SOUTH", 10}, {"SOUTH", "NORTH", 0}, {"EAST OR WEST", "EAST", 1},
        {"", "NORTH", 0}, {"", "", 0}, {"NORTH", "", 1}, {"north or south", "NORTH", 0},
        {"NORTHEAST", "EAST", 6},
    };
    for (const Case& c : cases) EXPECT_EQ(findText(c.text, c.sought), c.position) << c.text << " / " << c.sought;
}

TEST(TextOperations, TextEqualityIsExact) {
    const std::string command = "GO NORTH";
    EXPECT_NE(command, "GO NORTH ");
    EXPECT_NE(command, "GO  NORTH");
    EXPECT_NE(command, "go north");
    EXPECT_EQ(std::string(), std::string());
}

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Other
// fractions go to the nearest whole number.
TEST(TextOperations, WholeNumberRoundsHalvesToEven) {
    EXPECT_EQ(wholeNumber(2.5), 2);
    EXPECT_EQ(wholeNumber(3.5), 4);
    EXPECT_EQ(wholeNumber(201), 201);
    EXPECT_EQ(wholeNumber(-2.5), -2);
    EXPECT_EQ(wholeNumber(2.6), 3);
}

TEST(FormatPicture, FieldsRoundHalfAwayFromZeroAndAlignRight) {
    struct Case { const char* picture; float number; const char* expected; };
    // A number too wide for its field is written in full after a %, so 99.5 rounds to 100 and "##"
    // gives "%100". -0.4 rounds to zero but keeps its sign as "-0". Text around the field, as in
    // "a##b", is copied unchanged.
    const Case cases[] = {
        {"##", 0.5f, " 1"}, {"##", 2.5f, " 3"}, {"##", 59.5f, "60"}, {"###", 59.5f, " 60"},
        {"##", -0.5f, "-1"}, {"##", 59.6f, "60"}, {"##", 59.4f, "59"}, {"##", 0.0f, " 0"},
        {"##", -0.4f, "-0"}, {"####", -1.0f, "  -1"}, {"####", 10000.0f, "%10000"},
        {"##", 99.5f, "%100"}, {"##", -10.0f, "%-10"}, {"##", 5.0f, " 5"}, {"####", 1440.0f, "1440"},
        {"a##b", 7.0f, "a 7b"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(formatPicture(c.picture, c.number, 0, out), 0) << c.picture;
        EXPECT_EQ(out, c.expected) << c.picture << " with " << c.number;
    }
}

TEST(FormatPicture, PositionsCountInThePictureNotInTheOutput) {
    const std::string picture = " [  ####:##  ]";
    std::string out;
    // The picture is scanned from index 0. 9 is the 0-based index of the next #, just past the
    // colon. The overflowing field made the output longer, yet 9 still indexes the picture. A
    // return of 0 means the picture is finished.
    EXPECT_EQ(formatPicture(picture, 10000.0f, 0, out), 9);
    EXPECT_EQ(out, " [  %10000:");
    EXPECT_EQ(formatPicture(picture, -30.2f, 9, out), 0);
    EXPECT_EQ(out, " [  %10000:%-30  ]");

    std::string line;
    EXPECT_EQ(formatPicture(picture, 1439.0f, 0, line), 9);
    EXPECT_EQ(formatPicture(picture, 5.0f, 9, line), 0);
    EXPECT_EQ(line, " [  1439: 5  ]");
    // With no overflow, the output is exactly as long as the 14-character picture.
    EXPECT_EQ(line.size(), 14u);
}

}  // namespace
