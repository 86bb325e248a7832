// The exits texts: their form, their fill into the game state, and their
// agreement with the move rules that the compass rose stands for.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game_state.h"
#include "world/exits_table.h"
#include "world/movement.h"

namespace world {
namespace {

// Indexed by the numeric value of a Direction at 613, so this order must follow the enum's order.
constexpr std::array<std::string_view, 4> directionWords{"NORTH", "EAST", "SOUTH", "WEST"};

// The words of an exits text, in order, provided the text is built exactly
// by the joining rules; empty when it is not.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') {
            word += c;
        } else {
            // Any character other than a capital letter ends a word, and the joiner "OR" is
            // dropped. So "NORTH, SOUTH, OR EAST" yields NORTH, SOUTH and EAST.
            if (!word.empty() && word != "OR") words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty() && word != "OR") words.push_back(word);

    std::string rebuilt;
    // Rebuilding from the words rejects any other form. "NORTH AND SOUTH" splits into three words
    // and rebuilds as "NORTH, AND, OR SOUTH", which differs, so the result is empty. Texts of zero
    // or more than four words are rejected outright.
    switch (words.size()) {
        case 1: rebuilt = words[0]; break;
        case 2: rebuilt = words[0] + " OR " + words[1]; break;
        case 3: rebuilt = words[0] + ", " + words[1] + ", OR " + words[2]; break;
        case 4: rebuilt = words[0] + ", " + words[1] + ", " + words[2] + ", OR " + words[3]; break;
        default: return {};
    }
    if (rebuilt != text) return {};
    return words;
}

TEST(ExitsTable, EveryTextNamesItsDirectionsByTheJoiningRules) {
    for (int location = 1; location <= game::locationCount; ++location) {
        const std::string_view text = exitsText(location);
        const auto words = wordsOf(text);
        // ASSERT ends the test at the first malformed text, since its words cannot be checked.
        ASSERT_FALSE(words.empty()) << location << ": \"" << text << "\"";
        std::set<std::string> distinct;
        for (const std::string& word : words) {
            EXPECT_TRUE(word == "NORTH" || word == "EAST" || word == "SOUTH" || word == "WEST")
                << location << ": " << word;
            // The set catches a direction named twice, as in "NORTH OR NORTH".
            EXPECT_TRUE(distinct.insert(word).second) << location << ": " << word << " twice";
        }
    }
}

TEST(ExitsTable, TheNineteenTextsAndHowManyLocationsCarryEach) {
    const std::map<std::string, int> expected{
        {"EAST", 3},
        {"NORTH", 1},
        {"SOUTH", 2},
        {"WEST", 2},
        {"EAST OR SOUTH", 9},
        {"EAST OR WEST", 30},
        {"NORTH OR EAST", 28},
        {"NORTH OR SOUTH", 39},
        {"NORTH OR WEST", 18},
        {"SOUTH OR EAST", 6},
        {"SOUTH OR WEST", 6},
        {"WEST OR SOUTH", 16},
        {"EAST, WEST, OR NORTH", 2},
        {"EAST, WEST, OR SOUTH", 13},
        {"NORTH, EAST, OR WEST", 4},
        {"NORTH, SOUTH, OR EAST", 8},
        {"NORTH, SOUTH, OR WEST", 12},
        {"SOUTH, EAST, OR WEST", 1},
        {"NORTH, SOUTH, EAST, OR WEST", 1},
    };
    std::map<std::string, int> counted;
    // The counts add up to 201, one text per location. Grouped by word count, they give 8, 152, 40
    // and 1, the same numbers of locations as the exit counts in the move table test. Word order
    // differs between texts ("EAST OR SOUTH" beside "SOUTH OR EAST"), so each order is its own
    // key.
    for (int location = 1; location <= game::locationCount; ++location) ++counted[std::string(exitsText(location))];
    EXPECT_EQ(counted, expected);
}

TEST(ExitsTable, TextsOfSomeLocations) {
    const std::map<int, std::string_view> expected{
        {1, "SOUTH"},
        {2, "NORTH, SOUTH, OR EAST"},
        {4, "NORTH OR EAST"},
        {8, "SOUTH OR WEST"},
        {21, "WEST OR SOUTH"},
        {25, "SOUTH OR EAST"},
        {88, "EAST, WEST, OR NORTH"},
        {98, "NORTH"},
        {137, "NORTH, SOUTH, EAST, OR WEST"},
        {138, "EAST"},
        {140, "SOUTH, EAST, OR WEST"},
        {200, "NORTH OR WEST"},
        {201, "NORTH OR EAST"},
    };
    for (const auto& [location, text] : expected) EXPECT_EQ(exitsText(location), text) << location;
}

// What the compass rose finds in each text is exactly where a direction
// command moves the player.
TEST(ExitsTable, NamesExactlyTheDirectionsWithAMoveRule) {
    std::map<int, std::set<std::string_view>> ruled;
    for (const MoveRule& rule : moveTable) {
        ruled[rule.fromLocation].insert(directionWords[static_cast<std::size_t>(rule.direction)]);
    }
    for (int location = 1; location <= game::locationCount; ++location) {
        const std::string_view text = exitsText(location);
        std::set<std::string_view> found;
        for (std::string_view word : directionWords) {
            // A plain substring search is enough because no direction word appears inside another.
            if (text.find(word) != std::string_view::npos) found.insert(word);
        }
        // Indexing ruled inserts an empty set for a location without rules, so any direction found
        // in that location's text fails the check.
        EXPECT_EQ(found, ruled[location]) << location << ": \"" << text << "\"";
    }
}

TEST(ExitsTable, FillGivesEveryEntryTheTextOfItsLocation) {
    game::GameState state;
    // A fresh state must hold only empty entries, so the checks below prove that the fill wrote
    // them.
    for (const std::string& entry : state.exitsTable) ASSERT_TRUE(entry.empty());
    fillExitsTable(state);
    for (int location = 1; location <= game::locationCount; ++location) {
        EXPECT_EQ(state.exitsTable[static_cast<std::size_t>(location - 1)], exitsText(location)) << location;
    }
    EXPECT_EQ(state.exitsTable.front(), "SOUTH");
    // Entry 136 belongs to location 137, the one location with four exits.
    EXPECT_EQ(state.exitsTable[136], "NORTH, SOUTH, EAST, OR WEST");
    EXPECT_EQ(state.exitsTable.back(), "NORTH OR EAST");
}

}  // namespace
}  // namespace world
