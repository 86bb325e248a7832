// The 155 interaction rules, in the order in which they are tested: the
// carried items, the things at the locations, the people and creatures met,
// and the two rules of the Dizo Of Ithra.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace interactions {

enum class ItemFlag { none, hasLantern, hasSword, hasBook };
enum class RuleEffect { none, setHasBook, goToClosingSequence };

struct InteractionRule {
    std::string_view command;
    int requiredLocation;      // 0: any location
    ItemFlag requiredFlag;
    int requiredFlagValue;
    std::span<const std::string_view> replyLines;
    RuleEffect effect;
};

inline constexpr int interactionRuleCount = 155;
extern const std::array<InteractionRule, interactionRuleCount> interactionTable;

}  // namespace interactions
