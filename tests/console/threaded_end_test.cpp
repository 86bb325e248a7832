// The end of the program with real threads: the logic on a thread of its own,
// the refresh loop on another, and the test thread in the window's place.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "console/console.h"
#include "console/real_time_host.h"
#include "console/refresh_driver.h"

using namespace console;

namespace {

// Records how the logic thread left: by returning, by a ProgramStopped, or by a ProgramStopped
// whose afterPrompt flag is set.
enum class Ending { returned, stopped, stoppedAfterPrompt };

// Runs a logic function on its own thread against a Console on a RealTimeHost. The refresh loop is
// started separately by startRefresh, so a test can act before any frame is built. The test thread
// plays the window by calling requestClose or keyInput.
class ThreadedConsole {
public:
    explicit ThreadedConsole(std::function<void(Console&, std::atomic<bool>&)> logic) : console_(host_) {
        logicThread_ = std::thread([this, logic] {
            Ending ending = Ending::returned;
            try {
                logic(console_, reached_);
            } catch (const ProgramStopped& stopped) {
                ending = stopped.afterPrompt ? Ending::stoppedAfterPrompt : Ending::stopped;
            }
            // requestStop runs on every path, a normal return included, before the ending is
            // published. The destructor's join of the refresh thread comes after it.
            console_.requestStop();
            ending_.set_value(ending);
        });
    }

    ~ThreadedConsole() {
        // The logic thread is joined before the refresh thread. Both are joined in the body,
        // before any member is destroyed, since both lambdas use console_ and host_.
        if (logicThread_.joinable()) logicThread_.join();
        if (refreshThread_.joinable()) refreshThread_.join();
    }

    void startRefresh() {
        refreshThread_ = std::thread([this] { RefreshDriver(console_).run(host_); });
    }

    void waitUntilReached() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Polls every millisecond, for up to 20 seconds, for the flag the logic sets. Because this
        // helper returns void, the ASSERT below ends only the helper, not the calling test.
        while (!reached_.load() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reached_.load());
    }

    // How the logic ended, within a generous time-out.
    std::optional<Ending> ending() {
        // A promise gives out its future only once. A second call to ending() on the same object
        // would throw std::future_error.
        std::future<Ending> future = ending_.get_future();
        // The 20-second limit turns a logic thread that never ends into nullopt. The EXPECT_EQ
        // then fails instead of the test hanging.
        if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return std::nullopt;
        return future.get();
    }

    Console& console() { return console_; }

private:
    RealTimeHost host_;
    Console console_;
    std::atomic<bool> reached_{false};
    std::promise<Ending> ending_;
    std::thread logicThread_;
    std::thread refreshThread_;
};

KeyInput keyPress(std::uint16_t key) {
    KeyInput input;
    input.key = key;
    return input;
}

TEST(ThreadedEnd, CloseRequestDuringAKeyWaitEndsTheLogic) {
    ThreadedConsole run([](Console& con, std::atomic<bool>& reached) {
        con.printLine("waiting");
        // reached is set just before the wait, so the close may land before waitForKey or during
        // it. Either way the logic must end stopped.
        reached = true;
        con.waitForKey();
    });
    run.startRefresh();
    run.waitUntilReached();
    run.console().requestClose();
    EXPECT_EQ(run.ending(), Ending::stopped);
}

TEST(ThreadedEnd, CloseRequestDuringPacingEndsTheLogic) {
    ThreadedConsole run([](Console& con, std::atomic<bool>& reached) {
        for (;;) {
            con.limitRate(30);
            reached = true;
        }
    });
    run.startRefresh();
    run.waitUntilReached();
    run.console().requestClose();
    EXPECT_EQ(run.ending(), Ending::stopped);
}

TEST(ThreadedEnd, CloseRequestWhileTheFirstPresentFrameWaitsEndsTheLogic) {
    ThreadedConsole run([](Console& con, std::atomic<bool>& reached) {
        con.printLine("command");
        reached = true;
        con.presentFrame();  // refresh is on: waits for the refresh thread's next frame
    });
    // The close is requested before startRefresh, while presentFrame may already be waiting and no
    // refresh thread exists yet. The logic must still end stopped once refresh starts.
    run.waitUntilReached();
    run.console().requestClose();  // before the refresh thread has built any frame
    run.startRefresh();
    EXPECT_EQ(run.ending(), Ending::stopped);
}

TEST(ThreadedEnd, StopKeysEndTheLogicAndTheClosingPromptEndsOnANewKey) {
    ThreadedConsole stopped([](Console& con, std::atomic<bool>& reached) {
        reached = true;
        con.takeNextKey();
    });
    stopped.startRefresh();
    stopped.waitUntilReached();
    // The left Ctrl press comes first, so Ctrl is down when Pause arrives. The pair must end
    // takeNextKey as a plain stop, without afterPrompt.
    stopped.console().keyInput(keyPress(keyLeftCtrl));
    stopped.console().keyInput(keyPress(keyPause));  // Ctrl+Break
    EXPECT_EQ(stopped.ending(), Ending::stopped);

    ThreadedConsole prompt([](Console& con, std::atomic<bool>& reached) {
        con.printLine("the end");
        reached = true;
        con.endProgram();
    });
    prompt.startRefresh();
    prompt.waitUntilReached();
    // A key may land before the prompt has emptied keyBuffer; keep pressing
    // until the prompt takes one.
    std::future<std::optional<Ending>> ending = std::async(std::launch::async, [&] { return prompt.ending(); });
    // ending() runs on its own thread, so presses of Y can go on every 50 ms until the prompt
    // takes one and the logic ends.
    while (ending.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        prompt.console().keyInput(keyPress(keyY));
    }
    EXPECT_EQ(ending.get(), Ending::stoppedAfterPrompt);
}

}  // namespace
