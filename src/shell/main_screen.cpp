/*
 * Redraws the whole screen each turn: three blank rows, the book, the title indented 18 blanks and
 * a compass rose of the exits, then the location text and the command; gameLoop repeats this
 * without end.
 */
#include "console/text.h"
#include "locations/describe_location.h"
#include "shell/book_picture.h"
#include "shell/shell.h"

namespace game {

void gameLoop(Game& game) {
    for (;;) {
        drawMainScreen(game);
        locations::describeLocation(game);
        handleCommand(game);
    }
}

void drawMainScreen(Game& game) {
    console::Console& con = game.console;
    con.clearScreen();
    for (int i = 0; i < 3; ++i) con.printLine("");
    for (std::string_view row : bookPicture) con.printLine(row);
    con.printLine("");
    con.printLine("");
    con.printLine(console::makeSpaces(18) + std::string(gameTitle));
    con.printLine("");
    compassRose(game);
    con.newLine();
    con.printLine(hintLine);
    con.newLine();
}

void compassRose(Game& game) {
    console::Console& con = game.console;
    // An out-of-range number gives an empty exits text, so the rose shows no letters; the
    // temporary bound to the reference lives as long as the reference.
    const long long index = console::wholeNumber(game.state.currentLocation);
    const std::string& exits =
        index >= 1 && index <= locationCount ? game.state.exitsTable[static_cast<std::size_t>(index - 1)] : std::string();

    con.printText(console::makeSpaces(38));
    // A positive findText result counts as found; a missing direction leaves a blank or an empty
    // row, so the rose keeps its height.
    if (console::findText(exits, "NORTH") > 0) {
        con.printLine("N");
    } else {
        con.newLine();
    }

    con.printText("*---------------------------------* ");
    con.printText(console::findText(exits, "WEST") > 0 ? "W" : " ");
    con.printText(" + ");
    con.printText(console::findText(exits, "EAST") > 0 ? "E" : " ");
    con.printLine(" *------------------------------------*");

    con.printText(console::makeSpaces(38));
    if (console::findText(exits, "SOUTH") > 0) {
        con.printLine("S");
    } else {
        con.newLine();
    }
}

}  // namespace game
