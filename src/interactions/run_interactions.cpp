/*
 * Matches the typed command against the interaction table and carries out every rule that holds,
 * in table order. ruleHolds needs three things: the command, the location (0 in the table means
 * any location) and the item flag. flagHolds compares the game state's float fields with the
 * rule's whole-number value. A rule that holds does one of three things: it shows its reply
 * screen, it sets hasBook and prints its lines at the cursor, or it enters the closing sequence,
 * which does not return.
 */
#include "interactions/run_interactions.h"

#include "interactions/interaction_table.h"
#include "locations/closing_sequence.h"

namespace interactions {

namespace {

bool flagHolds(const game::GameState& state, const InteractionRule& rule) {
    switch (rule.requiredFlag) {
        case ItemFlag::none: return true;
        case ItemFlag::hasLantern: return state.hasLantern == static_cast<float>(rule.requiredFlagValue);
        case ItemFlag::hasSword: return state.hasSword == static_cast<float>(rule.requiredFlagValue);
        case ItemFlag::hasBook: return state.hasBook == static_cast<float>(rule.requiredFlagValue);
    }
    // Reached only if requiredFlag holds a value outside the four enumerators.
    return false;
}

bool ruleHolds(const game::GameState& state, const InteractionRule& rule) {
    const bool commandMatches = state.commandText == rule.command;
    const bool flagMatches = flagHolds(state, rule);
    const bool locationMatches =
        rule.requiredLocation == 0 || state.currentLocation == static_cast<float>(rule.requiredLocation);
    return commandMatches && flagMatches && locationMatches;
}

}  // namespace

void showReply(game::Game& game, std::span<const std::string_view> lines) {
    console::Console& con = game.console;
    con.clearScreen();
    for (std::string_view line : lines) con.printLine(line);
    con.pauseForKey();
}

void runInteractions(game::Game& game) {
    game::GameState& state = game.state;
    // The loop does not stop at the first match, so several rules with the same command can each
    // fire. State is read as the loop goes, so a rule placed after a setHasBook rule already sees
    // hasBook equal to 1.
    for (const InteractionRule& rule : interactionTable) {
        if (!ruleHolds(state, rule)) continue;
        switch (rule.effect) {
            case RuleEffect::none:
                showReply(game, rule.replyLines);
                break;
            case RuleEffect::setHasBook:
                state.hasBook = 1;
                for (std::string_view line : rule.replyLines) game.console.printLine(line);
                break;
            case RuleEffect::goToClosingSequence:
                locations::closingSequence(game);
        }
        // Runs after each rule that fires, except a closing-sequence rule.
        game.console.step();
    }
}

}  // namespace interactions
