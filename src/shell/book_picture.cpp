#include "shell/book_picture.h"

namespace game {

// An open book seen from the front: the top edges of both pages, their outer
// edges and the spine, two curves of stacked page edges, the base line and the
// foot of the spine. Rows 2 to 7 are centred on column 40, row 1 on column 39;
// no row has trailing blanks.
const std::array<std::string_view, 7> bookPicture = {
    "                      __..--~~~~~~-._   _.-~~~~~~--..__",
    "                     //               `V'               \\\\",
    "                    //                 |                 \\\\",
    "                   //__...--~~~~~~-._  |  _.-~~~~~~--...__\\\\",
    "                  //__....---~~~~~-._\\ | /_.-~~~~~---....__\\\\",
    "                 ====================\\\\|//====================",
    "                                     `---`",
};

}  // namespace game
