// A small program on the text console, for the end-to-end tests of the real
// window. It names the window, prints a few lines and ends with the console's
// key prompt.
//
//   console_demo                 runs in a window
//   console_demo --expect FILE   writes the picture the window should show at
//                                the prompt, as a binary PPM, and exits
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/sdl/window.h"
#include "picture_file.h"

namespace {

void demo(console::Console& con) {
    con.setWindowTitle("Console Demo");
    con.initScreen();
    con.setColour(15, 0);
    con.clearScreen();
    con.printLine("Console demo: the lines below test the character screen.");
    // Exactly 80 characters: the next line follows on the very next row.
    con.printLine("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,;:!?()[]{}<>+-*/");
    con.printLine("This row follows the full one directly.");
    con.printLine("");
    // Wraps onto a second row.
    con.printLine("A long line that does not fit on one row of eighty columns goes on at the start "
                  "of the next row.");
    con.setColour(14, 1);
    con.printLine("Yellow on blue.");
    con.setColour(15, 0);
    con.printText("Box: ");
    con.printLine("\xC9\xCD\xCD\xBB \xB0\xB1\xB2\xDB \x01\x02\x03");
    con.endProgram();
}

// A host that does nothing but stop the run at the first wait: the demo's
// first wait is the one for the key at the prompt.
struct PictureHost final : console::Host {
    struct Reached {};
    std::int64_t steadyMillis() override { return 0; }
    std::int64_t localTimeOfDayMillis() override { return 0; }
    void sleepMillis(std::int64_t) override { throw Reached{}; }
    void waitForWake(std::int64_t) override { throw Reached{}; }
    void wake() override {}
    void setTitle(const std::string&) override {}
    void openScreen() override {}
    void showFrame(const console::Frame&) override {}
};

int writeExpectedPicture(const char* path) {
    PictureHost host;
    console::Console con(host);
    try {
        demo(con);
    } catch (const PictureHost::Reached&) {
    }
    return e2e::writePicture(con.snapshot(), path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--expect") == 0) return writeExpectedPicture(argv[2]);
    if (argc != 1) {
        std::fprintf(stderr, "usage: console_demo [--expect FILE.ppm]\n");
        return 2;
    }
    return console::runInWindow(demo);
}
