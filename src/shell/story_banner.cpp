#include "shell/story_banner.h"

namespace game {

// Printed line by line from row 1: a blank row, the top rule, fifteen framed
// rows (a sword between blank rows, then the story) and the bottom edge. Every
// line but the first is 79 characters wide, so none reaches column 80.
const std::array<std::string_view, 18> storyBanner = {
    "",
    "_______________________________________________________________________________",
    "|/                                                                           \\|",
    "|/                       />_________________________________                 \\|",
    "|/              [########[]_________________________________>                \\|",
    "|/                       \\>                                                  \\|",
    "|/                                                                           \\|",
    "|/Years have passed since Marian Vasse foiled the resurrection of the Count  \\|",
    "|/and sealed his bones beneath the castle, but the dead do not rest for long.\\|",
    "|/Tonight, in a howling storm, armies of skeletons have risen from the       \\|",
    "|/drowned graveyards and overrun her village, their rusted blades flashing in\\|",
    "|/the lightning while the chapel bells toll for no one. Doors splinter,      \\|",
    "|/hearths die, and the cries of the living are lost in the thunder. Marian   \\|",
    "|/takes down the sword she swore never to draw again and lights her old      \\|",
    "|/lantern against the dark. With both in hand, the Baroness must return to   \\|",
    "|/battle before another night falls.                                         \\|",
    "|/                                                                           \\|",
    "_____________________________________________________________________________\\|",
};

}  // namespace game
