// The fixed pictures of the shell: the introduction's framed banner and the
// open book of the main screen. Columns count from 1, as on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/book_picture.h"
#include "shell/story_banner.h"

namespace {

using game::bookPicture;
using game::storyBanner;

// Banner rows are 79 columns. The inside is 75 columns: 79 minus the two-character "|/" on the
// left and "\|" on the right.
constexpr std::size_t bannerWidth = 79;
constexpr std::size_t innerWidth = 75;

// Takes a 1-based column, as on the screen; at() throws when the column lies past the end of the
// line.
char at(std::string_view line, std::size_t column) {
    return line.at(column - 1);
}

std::string_view inner(std::string_view frameRow) {
    // Columns 3 to 77, the part of a frame row between its edge pieces.
    return frameRow.substr(2, innerWidth);
}

std::string_view trimRight(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    // A row of blanks only gives an empty view.
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::set<char> drawnCharacters(std::string_view text) {
    std::set<char> drawn;
    for (const char c : text) {
        // Blanks are background, so only drawn characters enter the set.
        if (c != ' ') {
            drawn.insert(c);
        }
    }
    return drawn;
}

bool isPrintableAscii(std::string_view text) {
    // Characters 32 to 126, so the art has no tabs or other control characters.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c >= 32 && c <= 126; });
}

// Banner lines (0-based) by screen row.
constexpr std::size_t firstFrameLine = 2;
constexpr std::size_t lastFrameLine = 16;
constexpr std::size_t firstStoryLine = 7;
constexpr std::size_t lastStoryLine = 15;

std::vector<std::string_view> storyRows() {
    std::vector<std::string_view> rows;
    for (std::size_t i = firstStoryLine; i <= lastStoryLine; ++i) {
        // Each story row is taken without its frame and trailing blanks, so that lengths count
        // only the words.
        rows.push_back(trimRight(inner(storyBanner[i])));
    }
    return rows;
}

TEST(StoryBannerArt, LinesHaveTheirWidthsAndFramePieces) {
    // Screen row 1 is empty and row 2 is the top edge. Row 18 is the bottom edge: 77 underscores
    // and the right corner piece, 79 columns in all.
    EXPECT_EQ(storyBanner[0], "");
    EXPECT_EQ(storyBanner[1], std::string(bannerWidth, '_'));
    EXPECT_EQ(storyBanner[17], std::string(77, '_') + "\\|");
    for (std::size_t i = 1; i < storyBanner.size(); ++i) {
        SCOPED_TRACE("screen row " + std::to_string(i + 1));
        EXPECT_EQ(storyBanner[i].size(), bannerWidth);
        EXPECT_TRUE(isPrintableAscii(storyBanner[i]));
    }
    for (std::size_t i = firstFrameLine; i <= lastFrameLine; ++i) {
        SCOPED_TRACE("screen row " + std::to_string(i + 1));
        EXPECT_EQ(storyBanner[i].substr(0, 2), "|/");
        EXPECT_EQ(storyBanner[i].substr(77), "\\|");
    }
}

TEST(StoryBannerArt, SpacerRowsAreBlankInside) {
    // Given as screen rows, so each one is indexed one lower in the banner.
    for (const std::size_t screenRow : {3, 7, 17}) {
        SCOPED_TRACE("screen row " + std::to_string(screenRow));
        EXPECT_EQ(inner(storyBanner[screenRow - 1]), std::string(innerWidth, ' '));
    }
}

struct SwordRow {
    std::size_t screenRow;
    std::size_t firstColumn;
    std::size_t lastColumn;
    std::set<char> drawnWith;
};

TEST(StoryBannerArt, SwordStaysInItsColumnsAndCharacters) {
    // Each row's drawing must start and end exactly at these columns and use exactly these
    // characters. For example, row 6 holds only the two characters in columns 26 and 27.
    const std::vector<SwordRow> rows = {
        {4, 26, 60, {'/', '>', '_'}},
        {5, 17, 61, {'[', ']', '#', '_', '>'}},
        {6, 26, 27, {'\\', '>'}},
    };
    for (const SwordRow& row : rows) {
        SCOPED_TRACE("screen row " + std::to_string(row.screenRow));
        const std::string_view line = storyBanner[row.screenRow - 1];
        EXPECT_NE(at(line, row.firstColumn), ' ');
        EXPECT_NE(at(line, row.lastColumn), ' ');
        // Only the inside columns 3 to 77 are checked for blanks outside the bounds.
        for (std::size_t column = 3; column <= 77; ++column) {
            if (column < row.firstColumn || column > row.lastColumn) {
                EXPECT_EQ(at(line, column), ' ') << "column " << column;
            }
        }
        EXPECT_EQ(drawnCharacters(inner(line)), row.drawnWith);
    }
}

TEST(StoryBannerArt, SwordHasOneGuardAndOnePoint) {
    const std::string_view upper = inner(storyBanner[3]);
    const std::string_view middle = inner(storyBanner[4]);
    const std::string_view lower = inner(storyBanner[5]);
    EXPECT_EQ(std::count(upper.begin(), upper.end(), '/'), 1);
    EXPECT_EQ(std::count(upper.begin(), upper.end(), '>'), 1);
    EXPECT_EQ(std::count(middle.begin(), middle.end(), '>'), 1);
    // Column 61 is the last sword column on row 5, so the middle row's single point is at its tip.
    EXPECT_EQ(at(storyBanner[4], 61), '>');
    // 23 blanks put the backslash at inside offset 23, which is column 26, and the '>' in column
    // 27. Together with the 50 blanks after them, this fills all 75 columns.
    EXPECT_EQ(lower, std::string(23, ' ') + "\\>" + std::string(50, ' '));
}

TEST(StoryBannerArt, StoryRowsStartAtTheLeftEdgeAndHoldWholeWords) {
    const std::vector<std::string_view> rows = storyRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("story row " + std::to_string(i + 1));
        const std::string_view row = rows[i];
        ASSERT_FALSE(row.empty());
        EXPECT_NE(row.front(), ' ');
        // A double blank would mean a gap in the text rather than single spaces between words.
        EXPECT_EQ(row.find("  "), std::string_view::npos);
        // A trailing hyphen would mean a word broken across rows.
        EXPECT_NE(row.back(), '-');
    }
    EXPECT_EQ(rows.back().back(), '.');
}

TEST(StoryBannerArt, StoryIsWrappedGreedily) {
    // No row could have taken the first word of the row after it.
    const std::vector<std::string_view> rows = storyRows();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        SCOPED_TRACE("story row " + std::to_string(i + 1));
        const std::string_view next = rows[i + 1];
        const std::string_view firstWord = next.substr(0, next.find(' '));
        // For example, a 70-character row followed by a 5-letter word gives 70 + 1 + 5 = 76 > 75,
        // so that word could not have fit.
        EXPECT_GT(rows[i].size() + 1 + firstWord.size(), innerWidth);
    }
}

TEST(StoryBannerArt, StoryNamesTheHeroineTwice) {
    std::string paragraph;
    for (const std::string_view row : storyRows()) {
        // Rows are joined with blanks, so a name broken across a row end is still found in the
        // paragraph.
        paragraph += std::string(row) + ' ';
    }
    std::size_t names = 0;
    for (auto pos = paragraph.find("Marian"); pos != std::string::npos;
         pos = paragraph.find("Marian", pos + 1)) {
        ++names;
    }
    EXPECT_EQ(names, 2u);
    // Searching for the full two-word name requires that one of the two mentions is followed by
    // the surname.
    EXPECT_NE(paragraph.find("Marian Vasse"), std::string::npos);
}

struct BookRow {
    std::size_t leadingBlanks;
    std::size_t width;
    std::size_t centreColumn;
    std::set<char> drawnWith;
};

TEST(BookPictureArt, RowsHaveTheirFormAndCharacters) {
    // Rows are listed top to bottom. The last one, the base, is narrower and starts further right
    // than the pages above it.
    const std::vector<BookRow> rows = {
        {22, 55, 39, {'_', '.', '-', '~'}},
        {21, 58, 40, {'/', '\\', '`', 'V', '\''}},
        {20, 59, 40, {'/', '\\', '|'}},
        {19, 60, 40, {'/', '\\', '_', '.', '-', '~', '|'}},
        {18, 61, 40, {'/', '\\', '_', '.', '-', '~', '|'}},
        {17, 62, 40, {'=', '\\', '/', '|'}},
        {37, 42, 40, {'`', '-'}},
    };
    ASSERT_EQ(bookPicture.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("picture row " + std::to_string(i + 1));
        const std::string_view line = bookPicture[i];
        const BookRow& row = rows[i];
        EXPECT_EQ(line.size(), row.width);
        EXPECT_EQ(line.find_first_not_of(' '), row.leadingBlanks);
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.back(), ' ');
        // First and last drawn columns lie evenly about the centre.
        EXPECT_EQ(row.leadingBlanks + 1 + line.size(), 2 * row.centreColumn);
        EXPECT_EQ(drawnCharacters(line), row.drawnWith);
        EXPECT_TRUE(isPrintableAscii(line));
    }
}

TEST(BookPictureArt, TopEdgesAreTwoRunsAroundTheSpine) {
    // The 22 leading blanks are skipped, leaving the 33 drawn columns 23 to 55.
    const std::string_view top = bookPicture[0].substr(22);
    ASSERT_EQ(top.size(), 33u);
    EXPECT_EQ(top.substr(0, 15).find(' '), std::string_view::npos);
    // Columns 38 to 40 form the gap between the two 15-column page edges.
    EXPECT_EQ(top.substr(15, 3), "   ");
    EXPECT_EQ(top.substr(18, 15).find(' '), std::string_view::npos);
}

TEST(BookPictureArt, SpineStandsInColumnForty) {
    EXPECT_EQ(at(bookPicture[1], 40), 'V');
    for (const std::size_t row : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("picture row " + std::to_string(row + 1));
        const std::string_view line = bookPicture[row];
        // Rows 2 to 6 each have at most one bar, which must be the spine. Row 2 has the notch
        // instead of a bar.
        EXPECT_LE(std::count(line.begin(), line.end(), '|'), 1);
        if (row > 1) {
            EXPECT_EQ(at(line, 40), '|');
        }
    }
    const std::string_view notch = bookPicture[1];
    // Offsets 38 to 40 are columns 39 to 41, so the notch's V is in column 40.
    EXPECT_EQ(notch.substr(38, 3), "`V'");
    // From offset 37, the base runs over columns 38 to 42 and ends the 42-column row.
    EXPECT_EQ(bookPicture[6].substr(37), "`---`");
}

}  // namespace
