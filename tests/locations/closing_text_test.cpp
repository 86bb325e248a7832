// The closing story: seven "/ " lines of fixed widths that read as one text.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

#include "locations/closing_sequence.h"

namespace {

using locations::closingStory;

// Precondition: line must not be empty, because back() on an empty view is undefined.
bool endsSentence(std::string_view line) {
    const char last = line.back();
    return last == '.' || last == '!' || last == '?';
}

TEST(ClosingStoryText, LinesHaveTheirPrefixAndWidths) {
    // The exact length of each of the seven lines, with the two-character prefix counted.
    const std::array<std::size_t, 7> widths = {70, 72, 74, 73, 73, 74, 24};
    for (std::size_t i = 0; i < closingStory.size(); ++i) {
        SCOPED_TRACE("story line " + std::to_string(i + 1));
        const std::string_view line = closingStory[i];
        ASSERT_GE(line.size(), 3u);
        EXPECT_EQ(line.substr(0, 2), "/ ");
        // The text begins right after the prefix and never with a further blank.
        EXPECT_NE(line[2], ' ');
        EXPECT_EQ(line.size(), widths[i]);
        EXPECT_LE(line.size(), 75u);
        EXPECT_NE(line.back(), ' ');
        // No double blank anywhere, so words are separated by single spaces.
        EXPECT_EQ(line.find("  "), std::string_view::npos);
        for (const char c : line) {
            // Printable ASCII only. Because char may be signed, bytes above 127 come out as
            // negative codes and fail as well.
            EXPECT_TRUE(c >= 32 && c <= 126) << "code " << static_cast<int>(c);
        }
    }
}

TEST(ClosingStoryText, SentencesEndWhereTheLinesSay) {
    const std::array<bool, 7> endsWithFullStop = {true, false, false, false, true, false, true};
    for (std::size_t i = 0; i < closingStory.size(); ++i) {
        SCOPED_TRACE("story line " + std::to_string(i + 1));
        const std::string_view line = closingStory[i];
        if (endsWithFullStop[i]) {
            EXPECT_EQ(line.back(), '.');
            // The last line has no successor, so the capital check is skipped for it.
            if (i + 1 < closingStory.size()) {
                // The next sentence opens on the next line.
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(closingStory[i + 1][2])));
            }
        } else {
            EXPECT_FALSE(endsSentence(line));
            // A line that runs on must not end in a hyphen, so no word is split across two lines.
            EXPECT_NE(line.back(), '-');
        }
    }
}

TEST(ClosingStoryText, LeavesTheHeroineUnnamed) {
    // The search is case-sensitive, so only this exact spelling is ruled out.
    for (const std::string_view line : closingStory) {
        EXPECT_EQ(line.find("Marian"), std::string_view::npos) << line;
    }
}

}  // namespace
