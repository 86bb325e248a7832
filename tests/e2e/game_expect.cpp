// What the game's window should show, worked out on the scripted host.
//
//   game_expect echo FILE.ppm       the turn at location 1 with "go south"
//                                   typed behind the prompt (countdown included)
//   game_expect closing FILE.ppm    the closing screen of a won game, with the
//                                   console's prompt on row 30
//   game_expect walk FROM TO        the commands of the shortest walk, one a line
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "picture_file.h"
#include "support/game_harness.h"
#include "support/shortest_paths.h"
#include "support/walk.h"

using namespace testing_support;

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "echo") == 0) {
        GameHarness h;
        h.passIntro();
        h.keys.type("go south");
        h.run();
        return e2e::writePicture(h.host.lastFrame(), argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "closing") == 0) {
        GameHarness h;
        scriptQuickWin(h);
        if (h.run() != GameHarness::End::scriptExhausted) return 1;
        return e2e::writePicture(h.con.snapshot(), argv[2]) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "walk") == 0) {
        for (world::Direction direction : shortestWalk(std::atoi(argv[2]), std::atoi(argv[3]))) {
            std::printf("%s\n", stepCommand(direction).c_str());
        }
        return 0;
    }
    std::fprintf(stderr, "usage: game_expect echo|closing FILE.ppm | game_expect walk FROM TO\n");
    return 2;
}
