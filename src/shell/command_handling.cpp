/*
 * One turn's command: the prompt, the timed read, normalising to upper case without outer blanks,
 * then tests against the quit, help and inventory words, the four directions and last the
 * interactions. The quit, help and inventory tests do not end the turn: after help or the
 * inventory the same command still reaches the movement test and the interactions, and only a
 * successful move skips the interactions. Every comparison is exact, so it relies on
 * normaliseCommand having run first.
 */
#include <array>
#include <string_view>

#include "console/text.h"
#include "interactions/run_interactions.h"
#include "shell/shell.h"
#include "world/movement.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 4> quitCommands = {"END", "QUIT", "EXIT", "Q"};
constexpr std::array<std::string_view, 2> helpCommands = {"HELP", "H"};
constexpr std::array<std::string_view, 4> inventoryCommands = {"INVENTORY", "INV", "ITEMS", "I"};

constexpr std::array<std::string_view, 12> helpScreen = {
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "TALK                         - TALK TO SOMEONE",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
    "",
    "PRESS ANY KEY...",
};

constexpr std::string_view lanternLine = "/ Lantern / An old dented tin lantern to vanquish the darkness.";
constexpr std::string_view swordLine = "/ Sword / Crafted out of only the finest steel in the region.";
constexpr std::string_view bookLine = "/ Dizo / An unreadable book.";

// Exact, case-sensitive match against each text in turn; an empty array gives false.
template <std::size_t N>
bool isOneOf(const std::string& command, const std::array<std::string_view, N>& texts) {
    for (std::string_view text : texts) {
        if (command == text) return true;
    }
    return false;
}

}  // namespace

void handleCommand(Game& game) {
    console::Console& con = game.console;
    GameState& state = game.state;

    con.printText(promptText);
    state.commandText = readTimedCommand(game);
    normaliseCommand(state);
    con.step();

    // quitGame never returns, so nothing after it runs for a quit command.
    if (isOneOf(state.commandText, quitCommands)) quitGame(game);
    if (isOneOf(state.commandText, helpCommands)) showHelp(game);
    if (isOneOf(state.commandText, inventoryCommands)) showInventory(game);
    if (world::movementCommands(game)) return;  // a move ends the command at once
    interactions::runInteractions(game);
    // endOfCommands: back to the turn loop.
}

// Upper-casing comes before trimming; the command tables hold upper-case words only, so an
// unnormalised command would match nothing.
void normaliseCommand(GameState& state) { state.commandText = console::trimSpaces(console::toUpperAscii(state.commandText)); }

void quitGame(Game& game) { game.console.endProgram(); }

void showHelp(Game& game) {
    console::Console& con = game.console;
    con.clearScreen();
    for (std::string_view line : helpScreen) {
        if (line.empty()) {
            con.newLine();
        } else {
            con.printLine(line);
        }
    }
    con.waitForKey();
    con.pauseForKey();
}

void showInventory(Game& game) {
    console::Console& con = game.console;
    const GameState& state = game.state;
    con.clearScreen();
    con.printLine("INVENTORY...");
    con.newLine();
    // Only a flag of exactly 1 lists an item; with nothing held the screen shows just the heading,
    // a blank row and the prompt line.
    if (state.hasLantern == 1) con.printLine(lanternLine);
    if (state.hasSword == 1) con.printLine(swordLine);
    if (state.hasBook == 1) con.printLine(bookLine);
    con.printLine("PRESS ANY KEY...");
    con.pauseForKey();
}

}  // namespace game
