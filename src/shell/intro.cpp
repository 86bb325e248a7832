#include "shell/shell.h"
#include "shell/story_banner.h"

namespace game {

void showIntro(Game& game) {
    console::Console& con = game.console;
    for (std::string_view line : storyBanner) con.printLine(line);
    con.takeNextKey();
    con.takeNextKey();
    // The time limit starts now, on the clock scale that goes on past midnight.
    game.state.deadlineSeconds =
        static_cast<double>(game.state.timeLimitTotalSeconds) + con.readMoment(0.001);
    con.step();
}

}  // namespace game
