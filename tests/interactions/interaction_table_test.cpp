// The shape of the interaction table: every rule's command, place, item test
// and effect, and the form of every reply line the player can be shown.
#include "interactions/interaction_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using interactions::interactionTable;
using interactions::InteractionRule;
using interactions::ItemFlag;
using interactions::RuleEffect;

// One expected row of the table; lineCount is compared with the rule's number of reply rows, not
// with the text.
struct ExpectedRule {
    int entry;  // 1-based position in the table
    std::string_view command;
    // Entry 155 is the one rule here tied to location 4.
    int location;  // 0: answered anywhere
    std::size_t lineCount;
};

// Every rule in testing order: position, command, location, reply lines.
constexpr ExpectedRule expectedRules[] = {
    {1, "EXAMINE LANTERN", 0, 2},
    {2, "EXAMINE SWORD", 0, 2},
    {3, "EXAMINE BOOK OF ITHRA", 0, 1},
    {4, "EXAMINE MESSAGE", 11, 2},
    {5, "READ MESSAGE", 11, 2},
    {6, "EXAMINE COFFIN", 17, 2},
    {7, "OPEN COFFIN", 17, 1},
    {8, "EXAMINE CORPSE", 19, 2},
    {9, "SEARCH CORPSE", 19, 1},
    {10, "EXAMINE BOTTLES", 24, 1},
    {11, "TAKE BOTTLES", 24, 1},
    {12, "OPEN BOTTLES", 24, 2},
    {13, "DRINK WINE", 24, 1},
    {14, "EXAMINE WINE BARRELS", 25, 2},
    {15, "OPEN WINE BARRELS", 25, 2},
    {16, "EXAMINE EMPTY BOTTLE", 26, 1},
    {17, "EXAMINE CACOON", 29, 2},
    {18, "OPEN CACOON", 29, 2},
    {19, "EXAMINE RELICS", 31, 2},
    {20, "TAKE RELICS", 31, 2},
    {21, "EXAMINE STRANGE PORTRAITS", 32, 2},
    {22, "EXAMINE BARRELS", 36, 1},
    {23, "SEARCH BARRELS", 36, 1},
    {24, "EXAMINE VIEW", 45, 3},
    {25, "EXAMINE STATUES", 46, 2},
    {26, "EXAMINE FOUNTAIN", 49, 3},
    {27, "EXAMINE ANGEL", 49, 1},
    {28, "EXAMINE VIEW", 53, 3},
    {29, "EXAMINE THE STORY OF CREATION", 54, 2},
    {30, "EXAMINE SHRINE", 57, 3},
    {31, "EXAMINE VINES", 64, 2},
    {32, "EXAMINE VINE", 66, 2},
    {33, "EXAMINE BONES", 68, 2},
    {34, "EXAMINE BROKEN WEAPONS", 68, 2},
    {35, "EXAMINE MATERIALS", 77, 3},
    {36, "EXAMINE VIEW", 79, 3},
    {37, "EXAMINE HOLY SHRINE", 87, 3},
    {38, "EXAMINE SKELETON", 88, 2},
    {39, "EXAMINE THE WALL OF CANDLES", 90, 2},
    {40, "EXAMINE TAPESTRIES", 91, 3},
    {41, "EXAMINE DECORATED COFFINS", 94, 3},
    {42, "OPEN DECORATED COFFINS", 94, 1},
    {43, "EXAMINE STATUE", 95, 4},
    {44, "EXAMINE TOMB", 96, 4},
    {45, "EXAMINE GOLDEN BEHEMOTH", 97, 4},
    {46, "EXAMINE TOMB", 97, 3},
    {47, "EXAMINE ALTER", 98, 4},
    {48, "EXAMINE WINDOW", 101, 2},
    {49, "EXAMINE LARGE BANNERS", 104, 3},
    {50, "EXAMINE RELIGIOUS SYMBOLS", 108, 2},
    {51, "EXAMINE BED", 110, 1},
    {52, "LAY IN BED", 110, 1},
    {53, "USE BED", 110, 1},
    {54, "EXAMINE NIGHTSTAND", 110, 1},
    {55, "SEARCH NIGHTSTAND", 110, 1},
    {56, "EXAMINE RELIGIOUS TEXTS", 111, 2},
    {57, "READ RELIGIOUS TEXTS", 111, 1},
    {58, "EXAMINE BARREL", 112, 1},
    {59, "EXAMINE SHEET", 113, 2},
    {60, "REMOVE SHEET", 113, 3},
    {61, "SEARCH WOMAN", 113, 1},
    {62, "EXAMINE GUIDE STONES", 119, 2},
    {63, "EXAMINE CARVINGS", 119, 3},
    {64, "EXAMINE WRITINGS", 119, 3},
    {65, "READ", 119, 2},
    {66, "EXAMINE MESSAGE", 123, 1},
    {67, "READ MESSAGE", 123, 1},
    {68, "EXAMINE SKELETONS", 128, 3},
    {69, "EXAMINE PEOPLE", 130, 3},
    {70, "EXAMINE WELL", 133, 1},
    {71, "SEARCH WELL", 133, 2},
    {72, "EXAMINE BENCH", 142, 3},
    {73, "SIT ON BENCH", 142, 2},
    {74, "EXAMINE CROPS", 144, 2},
    {75, "EXAMINE CEMETERY", 148, 3},
    {76, "EXAMINE GRAVE", 151, 3},
    {77, "READ TOMBSTONE", 151, 1},
    {78, "OPEN COFFIN", 151, 3},
    {79, "EXAMINE SKELETON", 152, 3},
    {80, "EXAMINE TOMBSTONES", 157, 3},
    {81, "EXAMINE BENCH", 159, 1},
    {82, "SIT DOWN", 159, 2},
    {83, "EXAMINE COFFIN", 173, 1},
    {84, "EXAMINE FLOWERS", 174, 1},
    {85, "EXAMINE TOKENS", 174, 1},
    {86, "EXAMINE COFFIN", 181, 1},
    {87, "OPEN COFFIN", 181, 1},
    {88, "EXAMINE DEAD EXPLORER", 188, 3},
    {89, "SEARCH DEAD EXPLORER", 188, 1},
    {90, "CUT DOWN DEAD EXPLORER", 188, 1},
    {91, "EXAMINE PORTRAITS", 189, 1},
    {92, "EXAMINE STATUE", 198, 2},
    {93, "EXAMINE MAKEUP TABLE", 199, 3},
    {94, "SEARCH MAKEUP TABLE", 199, 1},
    {95, "EXAMINE OLD PAINTINGS", 199, 4},
    {96, "EXAMINE OLD COFFIN", 200, 2},
    {97, "EXAMINE BOOK OF ITHRA", 201, 2},
    {98, "READ BOOK OF ITHRA", 201, 1},
    {99, "EXAMINE AQUATIC MONSTER", 48, 4},
    {100, "EXAMINE WINGED CREATURE", 52, 4},
    {101, "EXAMINE OLD WOMAN", 56, 3},
    {102, "TALK TO OLD WOMAN", 56, 2},
    {103, "EXAMINE OLD KNIGHT", 65, 3},
    {104, "TALK TO OLD KNIGHT", 65, 4},
    {105, "EXAMINE MONK", 73, 1},
    {106, "TALK TO MONK", 73, 1},
    {107, "EXAMINE SERPENT", 76, 3},
    {108, "EXAMINE FIGURES", 81, 3},
    {109, "EXAMINE FIGURE", 84, 2},
    {110, "TALK TO FIGURE", 84, 3},
    {111, "EXAMINE CARETAKER", 86, 2},
    {112, "TALK TO CARETAKER", 86, 1},
    {113, "EXAMINE GUARDIAN", 90, 3},
    {114, "TALK TO GUARDIAN", 90, 3},
    {115, "EXAMINE CLOAKED FIGURE", 99, 3},
    {116, "TALK TO CLOAKED FIGURE", 99, 1},
    {117, "EXAMINE KEEPER OF THE TEMPLE", 103, 3},
    {118, "TALK TO KEEPER OF THE TEMPLE", 103, 5},
    {119, "EXAMINE CRESINK", 107, 3},
    {120, "TALK TO CRESINK", 107, 2},
    {121, "EXAMINE PILGRIM", 109, 1},
    {122, "TALK TO PILGRIM", 109, 3},
    {123, "EXAMINE PILGRIM", 111, 3},
    {124, "TALK TO PILGRIM", 111, 1},
    {125, "EXAMINE WOMAN", 122, 2},
    {126, "TALK TO WOMAN", 122, 2},
    {127, "EXAMINE CLOAKED FIGURE", 132, 2},
    {128, "TALK TO CLOAKED FIGURE", 132, 3},
    {129, "EXAMINE MELA", 138, 2},
    {130, "TALK TO MELA", 138, 2},
    {131, "DARKNESS", 138, 3},
    {132, "CURSED", 138, 1},
    {133, "EXAMINE CAT", 145, 2},
    {134, "EXAMINE GROUNDSKEEPER", 153, 3},
    {135, "TALK TO GROUNDSKEEPER", 153, 2},
    {136, "EXAMINE CROW", 155, 2},
    {137, "EXAMINE VIHRIN", 164, 1},
    {138, "TALK TO VIHRIN", 164, 2},
    {139, "EXAMINE VIHRIN", 169, 2},
    {140, "TALK TO VIHRIN", 169, 1},
    {141, "EXAMINE MOURNERS", 173, 2},
    {142, "EXAMINE VIHRIN", 175, 2},
    {143, "TALK TO VIHRIN", 175, 2},
    {144, "EXAMINE VIHRIN", 182, 2},
    {145, "TALK TO VIHRIN", 182, 2},
    {146, "EXAMINE SERPENT", 187, 3},
    {147, "USE SWORD", 187, 3},
    {148, "EXAMINE THE VOICE OF VIHRIN", 189, 3},
    {149, "EXAMINE QUEEN SPIDER", 190, 3},
    {150, "EXAMINE WOMEN", 197, 3},
    {151, "TALK TO WOMEN", 197, 1},
    {152, "EXAMINE VIHRIN", 200, 1},
    {153, "TALK TO VIHRIN", 200, 3},
    {154, "TAKE BOOK OF ITHRA", 201, 1},
    {155, "USE BOOK OF ITHRA", 4, 0},
};

// Turns a 1-based entry into the rule; at() throws for entry 0 or past the end, so a wrong number
// fails the test instead of reading out of bounds.
const InteractionRule& rule(int entry) {
    return interactionTable.at(static_cast<std::size_t>(entry - 1));
}

// The table's bands: 1–3 are the carried items, 4–98 things at fixed places, 99–153 people and
// creatures, 154–155 taking and using the book.
bool isObjectRule(int entry) { return entry >= 4 && entry <= 98; }
bool isCharacterRule(int entry) { return entry >= 99 && entry <= 153; }

// Joins the reply rows with one blank between them, so "/ A b." and "/ C." give "A b. C."; every
// row must be at least two characters long or substr throws.
std::string joined(std::span<const std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        if (!text.empty()) {
            text += ' ';
        }
        text += line.substr(2);  // without the "/ " that opens every row
    }
    return text;
}

// Splits at each single blank, so doubled or leading blanks yield empty words: "a  b" gives "a",
// "", "b"; one trailing blank adds no word.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

// Trims non-alphanumeric characters from both ends only: "\"Cursed!\"" gives "Cursed" and "don't,"
// gives "don't"; a token of punctuation alone gives "".
std::string stripPunctuation(const std::string& word) {
    std::size_t first = 0;
    std::size_t last = word.size();
    while (first < last && !std::isalnum(static_cast<unsigned char>(word[first]))) {
        ++first;
    }
    while (last > first && !std::isalnum(static_cast<unsigned char>(word[last - 1]))) {
        --last;
    }
    return word.substr(first, last - first);
}

// The words of a reply written with a capital initial although they stand
// inside a sentence (not first in it, not opening a quotation); the pronoun
// "I" is not counted.
std::set<std::string> capitalisedInsideSentences(std::span<const std::string_view> lines) {
    std::set<std::string> found;
    // The reply's first word opens a sentence, so its capital never counts.
    bool sentenceStart = true;
    for (const std::string& token : words(joined(lines))) {
        const std::string word = stripPunctuation(token);
        // A word right after an opening quotation mark may be capitalised, so it is not counted.
        const bool opensQuotation = token.front() == '"';
        if (!word.empty() && std::isupper(static_cast<unsigned char>(word.front())) &&
            !sentenceStart && !opensQuotation && word != "I") {
            found.insert(word);
        }
        // Closing quotation marks are dropped before the end test, so a token ending in a full
        // stop and a quote still ends a sentence.
        std::string_view end = token;
        while (!end.empty() && end.back() == '"') {
            end.remove_suffix(1);
        }
        // A word ending in '.', '!' or '?' makes the next word a sentence start.
        sentenceStart = !end.empty() && (end.back() == '.' || end.back() == '!' || end.back() == '?');
    }
    return found;
}

// Compares the text row by row, wherever it is stored; the repeat tests compare storage instead.
bool sameText(std::span<const std::string_view> a, std::span<const std::string_view> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

TEST(InteractionTable, HoldsEveryRuleInTestingOrder) {
    ASSERT_EQ(interactionTable.size(), std::size(expectedRules));
    for (std::size_t i = 0; i < std::size(expectedRules); ++i) {
        const ExpectedRule& expected = expectedRules[i];
        // Keeps the expected list numbered by position, so a row added or lost there stops the
        // test once instead of shifting every later comparison.
        ASSERT_EQ(expected.entry, static_cast<int>(i + 1)) << "the expected list is out of step";
        SCOPED_TRACE("entry " + std::to_string(expected.entry) + " " + std::string(expected.command));
        const InteractionRule& actual = interactionTable[i];
        EXPECT_EQ(actual.command, expected.command);
        EXPECT_EQ(actual.requiredLocation, expected.location);
        EXPECT_EQ(actual.replyLines.size(), expected.lineCount);
    }
}

TEST(InteractionTable, OnlyCarriedItemsAndTheBookTestAFlag) {
    // Entry → (flag, value) for every rule that tests an item: 1–3 need the item carried, 154
    // needs the book not yet taken, 155 needs it taken.
    const std::map<int, std::pair<ItemFlag, int>> flagRules = {
        {1, {ItemFlag::hasLantern, 1}},
        {2, {ItemFlag::hasSword, 1}},
        {3, {ItemFlag::hasBook, 1}},
        {154, {ItemFlag::hasBook, 0}},
        {155, {ItemFlag::hasBook, 1}},
    };
    for (int entry = 1; entry <= interactions::interactionRuleCount; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const InteractionRule& r = rule(entry);
        const auto it = flagRules.find(entry);
        if (it != flagRules.end()) {
            EXPECT_EQ(r.requiredFlag, it->second.first);
            EXPECT_EQ(r.requiredFlagValue, it->second.second);
        } else {
            EXPECT_EQ(r.requiredFlag, ItemFlag::none);
        }
        // Every rule is tied to a place, an item, or both.
        EXPECT_TRUE(r.requiredLocation != 0 || r.requiredFlag != ItemFlag::none);
        EXPECT_GE(r.requiredLocation, 0);
        EXPECT_LE(r.requiredLocation, 201);
    }
}

TEST(InteractionTable, OnlyTheBookRulesChangeAnything) {
    // Entries 1–153 only show text; the two book rules carry the game's only effects.
    for (int entry = 1; entry <= 153; ++entry) {
        EXPECT_EQ(rule(entry).effect, RuleEffect::none) << "entry " << entry;
    }
    EXPECT_EQ(rule(154).effect, RuleEffect::setHasBook);
    EXPECT_EQ(rule(155).effect, RuleEffect::goToClosingSequence);
}

TEST(InteractionTable, TakingTheBookSaysExactlyThisAndUsingItSaysNothing) {
    const InteractionRule& take = rule(154);
    EXPECT_EQ(take.command, "TAKE BOOK OF ITHRA");
    EXPECT_EQ(take.requiredLocation, 201);
    ASSERT_EQ(take.replyLines.size(), 1u);
    EXPECT_EQ(take.replyLines[0], "/ You take the Dizo Of Ithra and feel ready for a fight.");

    const InteractionRule& use = rule(155);
    EXPECT_EQ(use.command, "USE BOOK OF ITHRA");
    EXPECT_EQ(use.requiredLocation, 4);
    EXPECT_TRUE(use.replyLines.empty());
}

TEST(InteractionTable, ObjectRepliesHaveTheirSpreadOfLengths) {
    std::map<std::size_t, int> repliesByLength;
    std::size_t totalLines = 0;
    // Across the 95 object rules, 33 + 33 + 24 + 5 = 95, and 33 + 66 + 72 + 20 = 191 rows in all.
    for (int entry = 4; entry <= 98; ++entry) {
        ++repliesByLength[rule(entry).replyLines.size()];
        totalLines += rule(entry).replyLines.size();
    }
    const std::map<std::size_t, int> expected = {{1, 33}, {2, 33}, {3, 24}, {4, 5}};
    EXPECT_EQ(repliesByLength, expected);
    EXPECT_EQ(totalLines, 191u);
}

TEST(InteractionTable, EveryReplyHasOneToFiveLinesSaveTheWinningRule) {
    // Entry 155 is left out because its reply is empty; object rules stop at four rows, the rest
    // at five.
    for (int entry = 1; entry <= 154; ++entry) {
        const std::size_t lines = rule(entry).replyLines.size();
        EXPECT_GE(lines, 1u) << "entry " << entry;
        EXPECT_LE(lines, isObjectRule(entry) ? 4u : 5u) << "entry " << entry;
    }
}

TEST(InteractionTable, EveryReplyLineFitsOneRowInTheReplyForm) {
    for (int entry = 1; entry <= interactions::interactionRuleCount; ++entry) {
        const InteractionRule& r = rule(entry);
        // People and creatures never reach the last column.
        const std::size_t widest = isCharacterRule(entry) ? 76 : 80;
        for (std::size_t row = 0; row < r.replyLines.size(); ++row) {
            const std::string_view line = r.replyLines[row];
            SCOPED_TRACE("entry " + std::to_string(entry) + " row " + std::to_string(row + 1) +
                         ": \"" + std::string(line) + "\"");
            // At least the "/ " that opens every row plus one non-blank character.
            ASSERT_GE(line.size(), 3u);
            EXPECT_EQ(line.substr(0, 2), "/ ");
            EXPECT_NE(line[2], ' ');
            EXPECT_LE(line.size(), widest);
            EXPECT_NE(line.back(), ' ');
            EXPECT_EQ(line.find("  "), std::string_view::npos);
            // A row never ends inside a word split by a hyphen.
            EXPECT_NE(line.back(), '-');
            // Only printable ASCII, 32 to 126; with char signed, a byte above 127 reads as
            // negative and fails too.
            for (char c : line) {
                EXPECT_TRUE(c >= 32 && c <= 126) << "character code " << static_cast<int>(c);
            }
        }
    }
}

TEST(InteractionTable, EveryReplyEndsAtTheEndOfASentence) {
    // Entry 155 is excluded because back() on its empty reply would be undefined.
    for (int entry = 1; entry <= 154; ++entry) {
        std::string_view last = rule(entry).replyLines.back();
        while (last.back() == '"') {
            last.remove_suffix(1);
        }
        const char c = last.back();
        EXPECT_TRUE(c == '.' || c == '!' || c == '?')
            << "entry " << entry << " ends: " << rule(entry).replyLines.back();
    }
}

TEST(InteractionTable, RepeatedRepliesShareOneText) {
    // Pairs (repeat, original): entries 28–30 reuse the replies of 24–26, 153 that of 148. Equal
    // data pointers require one shared stored text, not merely an equal copy.
    const std::pair<int, int> repeats[] = {{28, 24}, {29, 25}, {30, 26}, {153, 148}};
    for (const auto& [repeat, original] : repeats) {
        EXPECT_EQ(rule(repeat).replyLines.data(), rule(original).replyLines.data())
            << "entry " << repeat << " should show the reply of entry " << original;
        EXPECT_EQ(rule(repeat).replyLines.size(), rule(original).replyLines.size());
    }
}

TEST(InteractionTable, NoOtherTwoRulesShowTheSameReply) {
    const std::set<int> repeats = {28, 29, 30, 153};
    for (int a = 1; a <= 154; ++a) {
        for (int b = a + 1; b <= 154; ++b) {
            // A pair is skipped only when b is a listed repeat sharing a's storage; any other two
            // rules with equal text fail.
            if (repeats.count(b) != 0 && rule(a).replyLines.data() == rule(b).replyLines.data()) {
                continue;
            }
            EXPECT_FALSE(sameText(rule(a).replyLines, rule(b).replyLines))
                << "entries " << a << " and " << b << " show the same reply";
        }
    }
}

TEST(InteractionTable, HintWordsAreCapitalisedAndNothingElseIs) {
    const std::map<int, std::set<std::string>> hints = {
        {26, {"Angel"}},
        {30, {"Angel"}},
        {60, {"Woman"}},
        {62, {"Carvings", "Writings"}},
        {76, {"Coffin", "Tombstone"}},
        {130, {"Darkness"}},
        {131, {"Cursed"}},
        {154, {"Dizo", "Of", "Ithra"}},
    };
    // Each entry's set of mid-sentence capitals must equal its hint set exactly; an entry not
    // listed must have none. In entry 154, "You" opens the sentence and is not counted, while
    // "Dizo", "Of" and "Ithra" are.
    for (int entry = 1; entry <= 154; ++entry) {
        const auto it = hints.find(entry);
        const std::set<std::string> expected = it == hints.end() ? std::set<std::string>{} : it->second;
        EXPECT_EQ(capitalisedInsideSentences(rule(entry).replyLines), expected)
            << "entry " << entry << ": " << joined(rule(entry).replyLines);
    }
}

TEST(InteractionTable, HintWordsNameACommandAtTheSamePlace) {
    // Each hint noun must occur within some command at the hinting rule's own location. Example:
    // entry 130, at 138, ends in "Darkness", answered by DARKNESS at 138 (entry 131), whose reply
    // ends in "Cursed", answered by CURSED at 138 (entry 132).
    const std::pair<int, std::string_view> hints[] = {
        {26, "ANGEL"}, {60, "WOMAN"}, {62, "CARVINGS"}, {62, "WRITINGS"},
        {76, "COFFIN"}, {76, "TOMBSTONE"}, {130, "DARKNESS"}, {131, "CURSED"},
    };
    for (const auto& [entry, noun] : hints) {
        const int location = rule(entry).requiredLocation;
        const bool answered = std::any_of(interactionTable.begin(), interactionTable.end(),
                                          [&](const InteractionRule& r) {
                                              return r.requiredLocation == location &&
                                                     r.command.find(noun) != std::string_view::npos;
                                          });
        EXPECT_TRUE(answered) << noun << " at " << location;
    }
}

TEST(InteractionTable, MelasTopicsAreTheLastWordsOfHerReplies) {
    // The last word, stripped of punctuation, so a closing quote or full stop after the topic is
    // ignored.
    EXPECT_EQ(stripPunctuation(words(joined(rule(130).replyLines)).back()), "Darkness");
    EXPECT_EQ(stripPunctuation(words(joined(rule(131).replyLines)).back()), "Cursed");
}

TEST(InteractionTable, NoTwoRulesShareCommandAndPlace) {
    // A command may recur at different places, but a command and location together must pick out
    // at most one rule.
    std::set<std::pair<std::string_view, int>> seen;
    for (const InteractionRule& r : interactionTable) {
        EXPECT_TRUE(seen.insert({r.command, r.requiredLocation}).second)
            << r.command << " at " << r.requiredLocation;
    }
}

TEST(InteractionTable, CommandsAreUpperCaseWordsWithSingleBlanks) {
    for (const InteractionRule& r : interactionTable) {
        SCOPED_TRACE(std::string(r.command));
        // The bounds are the shortest and longest commands in the table: "READ" with 4 characters,
        // "EXAMINE THE STORY OF CREATION" with 29.
        EXPECT_GE(r.command.size(), 4u);
        EXPECT_LE(r.command.size(), 29u);
        EXPECT_NE(r.command.front(), ' ');
        EXPECT_NE(r.command.back(), ' ');
        EXPECT_EQ(r.command.find("  "), std::string_view::npos);
        EXPECT_TRUE(std::all_of(r.command.begin(), r.command.end(),
                                [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z'); }));
    }
}

TEST(InteractionTable, NoCommandIsTakenEarlierByTheShellOrMovement) {
    // Words the test treats as handled before the table; a rule spelled as any of them is
    // rejected.
    const std::set<std::string_view> earlierCommands = {
        "END", "QUIT", "EXIT", "Q",
        "HELP", "H",
        "INVENTORY", "INV", "ITEMS", "I",
        "GO NORTH", "NORTH", "N", "GO EAST", "EAST", "E",
        "GO SOUTH", "SOUTH", "S", "GO WEST", "WEST", "W",
    };
    for (const InteractionRule& r : interactionTable) {
        EXPECT_EQ(earlierCommands.count(r.command), 0u) << r.command;
    }
}

}  // namespace
