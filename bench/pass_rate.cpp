// Measures the command reader's passes per second on the real clock: the
// reader runs against the console's real host and refresh thread, fed a
// held-down letter so that every pass takes one key and presents a new
// frame, which the host counts.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "console/console.h"
#include "console/real_time_host.h"
#include "console/refresh_driver.h"
#include "shell/game.h"
#include "shell/shell.h"

namespace {

// The real clocks, counting the frames they are given.
class CountingHost : public console::RealTimeHost {
public:
    void showFrame(const console::Frame&) override { ++frames; }
    std::atomic<long> frames{0};
};

}  // namespace

int main() {
    CountingHost host;
    console::Console con(host);
    game::Game game(con);
    game.state.deadlineSeconds = con.readMoment(0.001) + 86400.0;

    std::thread refresh([&] { console::RefreshDriver(con).run(host); });
    std::thread logic([&] {
        con.printText("> ");
        game::readTimedCommand(game);
    });

    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    console::KeyInput letter;
    letter.key = console::keyA;
    letter.repeat = true;
    for (int i = 0; i < 600; ++i) con.keyInput(letter);  // more than 30 a second for 10 s
    const long before = host.frames.load();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const long after = host.frames.load();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    console::KeyInput enter;
    enter.key = console::keyEnter;
    con.keyInput(enter);
    logic.join();
    con.requestStop();  // ends the refresh loop
    refresh.join();
    std::printf("%.2f\n", static_cast<double>(after - before) / seconds);
    return 0;
}
