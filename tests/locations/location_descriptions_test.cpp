// The form of every location description: line counts, the 72-character line
// layout, the capitalised names of the things that commands refer to, and the
// words a description must never contain.
#include "locations/location_descriptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

using locations::LocationDescription;
using locations::locationDescriptions;

// One entry per location, giving the line count its description must have and the names its text
// must contain.
struct ExpectedDescription {
    int location;
    int lineCount;
    // Written with capital initials, as whole words: the things and beings
    // that commands at the location refer to, and a few names.
    std::vector<std::string_view> names;
};

// Entries must run from location 1 upward with no gap, one for each description, as the first test
// checks. The index of an entry is its location minus one.
const std::vector<ExpectedDescription> expectedDescriptions = {
    {1, 3, {}},
    {2, 3, {}},
    {3, 3, {}},
    {4, 2, {"Vihrin"}},
    {5, 4, {}},
    {6, 1, {}},
    {7, 1, {}},
    {8, 2, {}},
    {9, 2, {}},
    {10, 2, {}},
    {11, 2, {"Message"}},
    {12, 2, {}},
    {13, 2, {}},
    {14, 2, {}},
    {15, 1, {}},
    {16, 1, {}},
    {17, 2, {"Coffin"}},
    {18, 2, {}},
    {19, 2, {"Corpse"}},
    {20, 2, {}},
    {21, 1, {}},
    {22, 1, {"Giant Rat"}},
    {23, 1, {}},
    {24, 1, {"Bottles"}},
    {25, 1, {"Wine Barrels"}},
    {26, 2, {"Empty Bottle"}},
    {27, 2, {}},
    {28, 2, {"Great Spider"}},
    {29, 1, {"Cacoon"}},
    {30, 2, {}},
    {31, 2, {"Relics"}},
    {32, 2, {"Strange Portraits"}},
    {33, 2, {}},
    {34, 1, {}},
    {35, 2, {}},
    {36, 2, {"Barrels"}},
    {37, 2, {}},
    {38, 3, {}},
    {39, 3, {}},
    {40, 2, {}},
    {41, 2, {}},
    {42, 2, {}},
    {43, 1, {}},
    {44, 1, {}},
    {45, 1, {"View"}},
    {46, 2, {"Statues"}},
    {47, 2, {}},
    {48, 3, {"Aquatic Monster"}},
    {49, 1, {"Fountain"}},
    {50, 1, {}},
    {51, 2, {}},
    {52, 3, {"Winged Creature"}},
    {53, 2, {"View"}},
    {54, 2, {"The Story Of Creation"}},
    {55, 2, {}},
    {56, 2, {"Old Woman"}},
    {57, 1, {"Shrine"}},
    {58, 3, {}},
    {59, 3, {}},
    {60, 2, {}},
    {61, 1, {}},
    {62, 2, {}},
    {63, 3, {}},
    {64, 2, {"Vines"}},
    {65, 2, {"Old Knight"}},
    {66, 2, {"Vine"}},
    {67, 2, {}},
    {68, 2, {"Bones", "Broken Weapons"}},
    {69, 3, {}},
    {70, 2, {}},
    {71, 2, {}},
    {72, 2, {}},
    {73, 2, {"Monk"}},
    {74, 3, {}},
    {75, 2, {}},
    {76, 2, {"Serpent"}},
    {77, 2, {"Materials"}},
    {78, 2, {"Shrine"}},
    {79, 2, {"View"}},
    {80, 2, {}},
    {81, 2, {"Figures"}},
    {82, 2, {}},
    {83, 3, {}},
    {84, 2, {"Figure"}},
    {85, 2, {}},
    {86, 2, {"Caretaker"}},
    {87, 1, {"Holy Shrine"}},
    {88, 1, {"Skeleton"}},
    {89, 2, {}},
    {90, 3, {"Guardian", "The Wall Of Candles"}},
    {91, 2, {"Tapestries"}},
    {92, 2, {}},
    {93, 1, {}},
    {94, 3, {"Decorated Coffins"}},
    {95, 2, {"Statue"}},
    {96, 1, {"Tomb"}},
    {97, 2, {"Golden Behemoth", "Tomb"}},
    {98, 2, {"Alter"}},
    {99, 2, {"Cloaked Figure"}},
    {100, 2, {}},
    {101, 1, {"Window"}},
    {102, 2, {}},
    {103, 2, {"Keeper Of The Temple"}},
    {104, 2, {"Large Banners"}},
    {105, 2, {}},
    {106, 3, {}},
    {107, 3, {"Cresink"}},
    {108, 2, {"Religious Symbols"}},
    {109, 2, {"Pilgrim"}},
    {110, 3, {"Bed", "Nightstand"}},
    {111, 2, {"Pilgrim", "Religious Texts"}},
    {112, 1, {"Barrel"}},
    {113, 2, {"Sheet"}},
    {114, 3, {}},
    {115, 2, {}},
    {116, 2, {}},
    {117, 2, {}},
    {118, 2, {}},
    {119, 2, {"Guide Stones"}},
    {120, 3, {}},
    {121, 2, {}},
    {122, 2, {"Woman"}},
    {123, 2, {"Message"}},
    {124, 2, {}},
    {125, 2, {}},
    {126, 3, {}},
    {127, 2, {}},
    {128, 3, {"Skeletons"}},
    {129, 2, {}},
    {130, 2, {"People"}},
    {131, 2, {}},
    {132, 2, {"Cloaked Figure"}},
    {133, 2, {"Well"}},
    {134, 3, {}},
    {135, 2, {}},
    {136, 1, {}},
    {137, 2, {}},
    {138, 3, {"Mela"}},
    {139, 3, {}},
    {140, 2, {}},
    {141, 3, {}},
    {142, 1, {"Bench"}},
    {143, 2, {}},
    {144, 2, {"Crops"}},
    {145, 2, {"Cat"}},
    {146, 2, {}},
    {147, 2, {}},
    {148, 2, {"Cemetery"}},
    {149, 2, {}},
    {150, 2, {}},
    {151, 2, {"Grave"}},
    {152, 2, {"Skeleton"}},
    {153, 2, {"Groundskeeper"}},
    {154, 1, {}},
    {155, 2, {"Crow"}},
    {156, 1, {}},
    {157, 2, {"Tombstones"}},
    {158, 1, {}},
    {159, 2, {"Bench"}},
    {160, 2, {}},
    {161, 2, {}},
    {162, 2, {}},
    {163, 3, {}},
    {164, 2, {"Vihrin"}},
    {165, 2, {}},
    {166, 3, {}},
    {167, 2, {}},
    {168, 1, {}},
    {169, 2, {"Vihrin"}},
    {170, 2, {}},
    {171, 1, {}},
    {172, 2, {}},
    {173, 2, {"Mourners", "Coffin"}},
    {174, 2, {"Flowers", "Tokens"}},
    {175, 1, {"Vihrin"}},
    {176, 2, {}},
    {177, 2, {}},
    {178, 2, {}},
    {179, 3, {}},
    {180, 2, {}},
    {181, 1, {"Coffin"}},
    {182, 2, {"Vihrin"}},
    {183, 2, {}},
    {184, 3, {}},
    {185, 2, {}},
    {186, 2, {}},
    {187, 3, {"Serpent"}},
    {188, 2, {"Dead Explorer"}},
    {189, 2, {"Portraits", "The Voice Of Vihrin"}},
    {190, 2, {"Queen Spider"}},
    {191, 1, {}},
    {192, 3, {}},
    {193, 2, {}},
    {194, 2, {}},
    {195, 2, {}},
    {196, 2, {}},
    {197, 2, {"Women"}},
    {198, 1, {"Statue"}},
    {199, 2, {"Makeup Table", "Old Paintings"}},
    {200, 4, {"Old Coffin", "Vihrin"}},
    {201, 2, {}},
};

// Words that only a reply at the location may give away, or that the
// description keeps in lower case: none of them appears with a capital initial.
struct KeptBack {
    // The 1-based location whose description is searched.
    int location;
    std::vector<std::string_view> words;
};

// Each word is sought as a whole word with its capital initial. A lower-case use, or a longer word
// such as a plural, still passes, as the matching test at the end shows.
const std::vector<KeptBack> keptBack = {
    {24, {"Wine"}},
    {49, {"Angel"}},
    {113, {"Woman"}},
    {119, {"Carvings", "Writings"}},
    {138, {"Darkness", "Cursed"}},
    {151, {"Coffin", "Tombstone"}},
    {201, {"Book", "Ithra"}},
};

// Maps a 1-based location to its entry. For 0 or a number past the end, at() throws
// std::out_of_range, which fails the test instead of reading outside the table.
const LocationDescription& descriptionOf(int location) {
    return locationDescriptions.at(static_cast<std::size_t>(location - 1));
}

// The words of all lines of a description, joined by single blanks.
std::string wholeText(const LocationDescription& description) {
    // Joins the used lines after cutting each line's leading and trailing blanks. For example, " A
    // dark hall" and " lies here." padded to 72 characters become "A dark hall lies here.".
    std::string text;
    for (int i = 0; i < description.lineCount; ++i) {
        std::string_view line = description.lines.at(static_cast<std::size_t>(i));
        const auto first = line.find_first_not_of(' ');
        const auto last = line.find_last_not_of(' ');
        // An all-blank line adds nothing, not even a separator.
        if (first == std::string_view::npos) continue;
        if (!text.empty()) text += ' ';
        text += line.substr(first, last - first + 1);
    }
    return text;
}

bool isLetter(char c) {
    // Casts to unsigned char first, because isalpha is undefined for negative char values.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Positions where phrase stands in text as whole words, not inside a longer word.
std::vector<std::size_t> wordMatches(std::string_view text, std::string_view phrase) {
    std::vector<std::size_t> found;
    // Searches again from one past each hit, so overlapping hits are all examined.
    for (auto at = text.find(phrase); at != std::string_view::npos; at = text.find(phrase, at + 1)) {
        // A hit counts only if no letter touches it on either side. Blanks, punctuation or the
        // ends of the text may. For example, "Coffins" fails for "Coffin" because of the trailing
        // "s".
        const bool startsWord = at == 0 || !isLetter(text[at - 1]);
        const auto end = at + phrase.size();
        const bool endsWord = end == text.size() || !isLetter(text[end]);
        if (startsWord && endsWord) found.push_back(at);
    }
    return found;
}

bool containsWords(std::string_view text, std::string_view phrase) {
    return !wordMatches(text, phrase).empty();
}

TEST(LocationDescriptionsTest, ExpectedTableListsEveryLocationInOrder) {
    ASSERT_EQ(expectedDescriptions.size(), locationDescriptions.size());
    for (std::size_t i = 0; i < expectedDescriptions.size(); ++i) {
        EXPECT_EQ(expectedDescriptions[i].location, static_cast<int>(i) + 1);
    }
}

TEST(LocationDescriptionsTest, LineCountsMatchEveryLocation) {
    // Counts locations by their number of lines. Slot 0 stays unused, because the asserts below
    // stop the test before any count outside 1 to 4 is tallied.
    std::array<int, 5> locationsWithLines{};
    for (const auto& expected : expectedDescriptions) {
        SCOPED_TRACE("location " + std::to_string(expected.location));
        const auto& description = descriptionOf(expected.location);
        EXPECT_EQ(description.lineCount, expected.lineCount);
        ASSERT_GE(description.lineCount, 1);
        ASSERT_LE(description.lineCount, 4);
        ++locationsWithLines.at(static_cast<std::size_t>(description.lineCount));
        // The unused slots of the four-line array must hold empty strings.
        for (std::size_t i = static_cast<std::size_t>(description.lineCount); i < 4; ++i) {
            EXPECT_TRUE(description.lines.at(i).empty()) << "unused line " << i + 1;
        }
    }
    // The four tallies, 35 + 132 + 32 + 2, add up to 201, one for each location.
    EXPECT_EQ(locationsWithLines[1], 35);
    EXPECT_EQ(locationsWithLines[2], 132);
    EXPECT_EQ(locationsWithLines[3], 32);
    EXPECT_EQ(locationsWithLines[4], 2);
}

TEST(LocationDescriptionsTest, EveryLineIsABlankThenWordsPaddedTo72Characters) {
    for (int location = 1; location <= game::locationCount; ++location) {
        const auto& description = descriptionOf(location);
        for (int i = 0; i < description.lineCount; ++i) {
            SCOPED_TRACE("location " + std::to_string(location) + ", line " + std::to_string(i + 1));
            const std::string_view line = description.lines.at(static_cast<std::size_t>(i));
            ASSERT_EQ(line.size(), static_cast<std::size_t>(locations::descriptionWidth));
            EXPECT_EQ(line[0], ' ');
            // Exactly one leading blank, so the words start at index 1.
            EXPECT_NE(line[1], ' ');
            for (char c : line) {
                EXPECT_TRUE(c >= 32 && c <= 126) << "character code " << static_cast<int>(c);
            }
            // With n as the index of the last non-blank, substr(1, n) runs from index 1 up to one
            // character past it, so a single trailing blank may be kept. For example, " A b"
            // followed by padding gives n = 3 and "A b", and a trailing single blank never forms a
            // double blank.
            const std::string_view words = line.substr(1, line.find_last_not_of(' '));
            EXPECT_EQ(words.find("  "), std::string_view::npos) << '"' << line << '"';
        }
    }
}

TEST(LocationDescriptionsTest, EveryDescriptionEndsWithAWholeSentence) {
    for (int location = 1; location <= game::locationCount; ++location) {
        const std::string text = wholeText(descriptionOf(location));
        ASSERT_FALSE(text.empty()) << "location " << location;
        // The last character of the joined text, with trailing blanks already cut, must be ".",
        // "!" or "?".
        EXPECT_NE(std::string_view(".!?").find(text.back()), std::string_view::npos)
            << "location " << location << ": " << text;
    }
}

TEST(LocationDescriptionsTest, NoDescriptionNamesACompassDirection) {
    for (int location = 1; location <= game::locationCount; ++location) {
        std::string text = wholeText(descriptionOf(location));
        // The text is lower-cased and each direction is matched as a plain substring, so longer
        // words such as "western" or "Northern" also fail.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (std::string_view direction : {"north", "south", "east", "west"}) {
            EXPECT_EQ(text.find(direction), std::string::npos)
                << "location " << location << " contains \"" << direction << "\": " << text;
        }
    }
}

TEST(LocationDescriptionsTest, NamesWithCapitalInitialsWhatCommandsReferTo) {
    for (const auto& expected : expectedDescriptions) {
        const std::string text = wholeText(descriptionOf(expected.location));
        for (std::string_view name : expected.names) {
            // Each name must appear at least once, exactly as written and as whole words.
            EXPECT_TRUE(containsWords(text, name))
                << "location " << expected.location << " lacks \"" << name << "\": " << text;
        }
    }
}

// A capital initial inside a sentence tells the player that a command can
// refer to the word, so no other word is written that way.
TEST(LocationDescriptionsTest, CapitalisesNothingElseInsideASentence) {
    for (const auto& expected : expectedDescriptions) {
        const std::string text = wholeText(descriptionOf(expected.location));
        // Marks every character covered by an expected name, so the capitals inside names such as
        // "Old Knight" are allowed anywhere in a sentence.
        std::vector<bool> named(text.size(), false);
        for (std::string_view name : expected.names) {
            for (auto at : wordMatches(text, name)) {
                for (std::size_t i = at; i < at + name.size(); ++i) named[i] = true;
            }
        }
        for (std::size_t at = 0; at < text.size(); ++at) {
            // A word starts at the beginning of the text or after a blank. A capital that follows
            // a quote or a bracket is therefore not checked.
            const bool wordStart = at == 0 || text[at - 1] == ' ';
            if (!wordStart || !std::isupper(static_cast<unsigned char>(text[at])) || named[at]) continue;
            // Finds the last non-blank character before the word, which is the end of the previous
            // word. The case at == 0 is settled on the next line before this result is used.
            const auto before = text.find_last_not_of(' ', at == 0 ? 0 : at - 1);
            // A capital is accepted only where it opens the text or follows ".", "!" or "?". For
            // example, "door. The" passes, while "the Door" fails unless Door is a listed name.
            const bool sentenceStart = at == 0 || std::string_view(".!?").find(text[before]) != std::string_view::npos;
            EXPECT_TRUE(sentenceStart) << "location " << expected.location << ": unexpected capital in \""
                                       << text.substr(at, text.find(' ', at) - at) << "\": " << text;
        }
    }
}

// Runs over only the locations listed in keptBack. Every other location is left unchecked here.
TEST(LocationDescriptionsTest, KeepsBackWhatOnlyRepliesReveal) {
    for (const auto& entry : keptBack) {
        const std::string text = wholeText(descriptionOf(entry.location));
        for (std::string_view word : entry.words) {
            EXPECT_FALSE(containsWords(text, word))
                << "location " << entry.location << " gives away \"" << word << "\": " << text;
        }
    }
}

// The name check accepts only the exact words with their capital initials.
TEST(LocationDescriptionsTest, NameMatchingNeedsWholeWordsWithCapitalInitials) {
    // A phrase of several words matches when it stands whole, and a repeated name may match more
    // than once.
    EXPECT_TRUE(containsWords("an Old Knight sits there.", "Old Knight"));
    EXPECT_TRUE(containsWords("Coffin after Coffin.", "Coffin"));
    // Case matters: "old Knight" is not "Old Knight".
    EXPECT_FALSE(containsWords("an old Knight sits there.", "Old Knight"));
    // In "Coffins", the letter after "Coffin" means it is not a whole-word match, and the same
    // holds for the plurals on the next two lines.
    EXPECT_FALSE(containsWords("many old Coffins.", "Coffin"));
    EXPECT_FALSE(containsWords("the Decorated Coffins.", "Coffin"));
    EXPECT_FALSE(containsWords("a Barrels heap.", "Barrel"));
}

}  // namespace
