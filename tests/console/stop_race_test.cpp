// The start of the shutdown raced against the logic thread's end-of-step
// check and the waits that follow it, many thousands of times on real
// threads. Whatever the interleaving, every wait must end, and end by the
// program stopping.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "console/console.h"
#include "console/real_time_host.h"

using namespace console;

namespace {

using Wait = std::function<void(Console&)>;

// One console for each round: the shutdown cannot be undone.
struct Round {
    RealTimeHost host;
    Console con{host};
};

// Two threads kept for all the rounds, so that a round costs microseconds:
// the logic runs `wait`, the closer begins the shutdown after a short,
// varied spin. Both start each round from a spin barrier, so that the two
// land close together.
class Racer {
public:
    Racer() {
        logic_ = std::thread([this] { work(true); });
        closer_ = std::thread([this] { work(false); });
    }

    ~Racer() {
        quit_.store(true);
        number_.fetch_add(1);
        if (stuck_) {
            // The logic thread waits for good on a round that is never freed.
            logic_.detach();
        } else {
            logic_.join();
        }
        closer_.join();
    }

    // Runs one round; false when the logic had not stopped within `limit`.
    bool run(const Wait& wait, int closerSpins, std::chrono::milliseconds limit) {
        auto* round = new Round;
        round_ = round;
        wait_ = &wait;
        closerSpins_ = closerSpins;
        logicStopped_ = false;
        const int number = number_.fetch_add(1) + 1;
        std::unique_lock lock(mutex_);
        const bool ended = finished_.wait_for(lock, limit, [&] { return done_ == 2 * number; });
        if (!ended) {
            stuck_ = true;  // the round stays allocated: the logic thread still uses it
            return false;
        }
        delete round;
        return logicStopped_;
    }

private:
    void work(bool isLogic) {
        int seen = 0;
        for (;;) {
            while (number_.load() == seen) std::this_thread::yield();
            seen = number_.load();
            if (quit_.load()) return;
            if (isLogic) {
                try {
                    (*wait_)(round_->con);
                } catch (const ProgramStopped&) {
                    logicStopped_ = true;
                }
            } else {
                for (int i = 0; i < closerSpins_; ++i) spinSink_.fetch_add(1, std::memory_order_relaxed);
                round_->con.requestClose();
                round_->con.refreshPass();  // begins the shutdown and wakes the logic
            }
            {
                std::lock_guard lock(mutex_);
                ++done_;
            }
            finished_.notify_all();
        }
    }

    std::thread logic_;
    std::thread closer_;
    std::atomic<int> number_{0};
    std::atomic<bool> quit_{false};
    Round* round_ = nullptr;
    const Wait* wait_ = nullptr;
    int closerSpins_ = 0;
    std::atomic<int> spinSink_{0};
    bool logicStopped_ = false;
    bool stuck_ = false;
    std::mutex mutex_;
    std::condition_variable finished_;
    int done_ = 0;
};

struct RaceCase {
    const char* name;
    Wait wait;
    int rounds;
};

void race(const RaceCase& c, int maxSpins) {
    // Under a sanitizer a round is far slower: the time limit cuts the
    // number of rounds, not the races they try.
    const auto budget = std::chrono::seconds(10);
    const auto start = std::chrono::steady_clock::now();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> spins(0, maxSpins);
    Racer racer;
    int round = 0;
    for (; round < c.rounds && std::chrono::steady_clock::now() - start < budget; ++round) {
        ASSERT_TRUE(racer.run(c.wait, spins(random), std::chrono::seconds(5)))
            << c.name << ": round " << round << " did not end with the program stopping";
    }
    std::printf("%s: %d rounds\n", c.name, round);
}

TEST(StopRace, TheShutdownEndsTheKeyWaitsThatFollowAStepCheck) {
    // The end-of-step check of the pacing wait, then the wait of a screen
    // that the command opens: the shutdown must not be lost in between.
    const RaceCase cases[] = {
        {"takeNextKey", [](Console& con) { con.stepCheck(); con.takeNextKey(); }, 100'000},
        {"waitForKey", [](Console& con) { con.stepCheck(); con.waitForKey(); }, 100'000},
        {"pauseForKey", [](Console& con) { con.stepCheck(); con.pauseForKey(); }, 100'000},
    };
    for (const RaceCase& c : cases) race(c, 400);
}

TEST(StopRace, TheShutdownEndsThePauseTheFirstFrameAndTheClosingPrompt) {
    KeyInput pause;
    pause.key = keyPause;
    const RaceCase cases[] = {
        {"the pause", [pause](Console& con) { con.keyInput(pause); con.stepCheck(); }, 200},
        {"the first presentFrame", [](Console& con) { con.stepCheck(); con.presentFrame(); }, 2'000},
        {"endProgram", [](Console& con) { con.stepCheck(); con.endProgram(); }, 20},
    };
    for (const RaceCase& c : cases) race(c, 400);
}

}  // namespace
