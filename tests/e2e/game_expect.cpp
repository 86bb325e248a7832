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
#include <fstream>
#include <string>

#include "console/render.h"
#include "support/game_harness.h"
#include "support/walk.h"
#include "world/shortest_paths.h"

using namespace testing_support;

namespace {

int writePicture(const console::Frame& frame, const char* path) {
    const std::vector<std::uint32_t> pixels = console::renderFrame(frame);
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << console::screenWidthPixels << " " << console::screenHeightPixels << "\n255\n";
    for (std::uint32_t pixel : pixels) {
        const char rgb[3] = {static_cast<char>((pixel >> 16) & 0xFF), static_cast<char>((pixel >> 8) & 0xFF),
                             static_cast<char>(pixel & 0xFF)};
        out.write(rgb, 3);
    }
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "echo") == 0) {
        GameHarness h;
        h.passIntro();
        h.keys.type("go south");
        h.run();
        return writePicture(h.host.lastFrame(), argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "closing") == 0) {
        GameHarness h;
        h.passIntro();
        walk(h, 1, 201);
        h.command("take book of ithra");
        walk(h, 201, 4);
        h.command("use book of ithra");
        if (h.run() != GameHarness::End::scriptExhausted) return 1;
        return writePicture(h.con.snapshot(), argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], "walk") == 0) {
        for (world::Direction direction : world::shortestWalk(std::atoi(argv[2]), std::atoi(argv[3]))) {
            std::printf("%s\n", stepCommand(direction).c_str());
        }
        return 0;
    }
    std::fprintf(stderr, "usage: game_expect echo|closing FILE.ppm | game_expect walk FROM TO\n");
    return 2;
}
