// Feeds arbitrary streams of key events, pauses, clock leaps and whole
// commands to the game on the scripted host, and checks after every frame and
// at the end that the game's invariants hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.h"
#include "shell/game.h"
#include "support/fixed_texts.h"
#include "support/game_harness.h"
#include "support/keyboard_script.h"
#include "support/scripted_host.h"

using namespace console;
using testing_support::KeyboardScript;
using testing_support::ScriptedHost;
using testing_support::ScriptExhausted;

namespace {

// The keys a fuzz byte can press, release or tap; an argument byte picks one as arg modulo the 38
// entries, so every byte value names some key.
constexpr std::uint16_t keys[] = {
    keyA, keyB, keyE, keyG, keyH, keyI, keyK, keyN, keyO, keyQ, keyS, keyT, keyU, keyW, keyX,
    keySpace, keyEnter, keyKeypadEnter, keyBackspace, keyTab, keyEscape, key1, keySlash,
    keyLeftShift, keyRightShift, keyLeftCtrl, keyLeftAlt, keyRightAlt, keyCapsLock, keyNumLock,
    keyUp, keyDown, keyF1, keyF4, keyDelete, keyPause, keyScrollLock, keyJ,
};

// The commands case 4 types whole, picked as arg modulo the 21 entries; "e" is listed twice, so
// two residues type it.
constexpr std::string_view commands[] = {
    "n", "e", "s", "w", "go south", "go north", "help", "i", "inv", "quit", "e", "examine lantern",
    "examine sword", "take book of ithra", "use book of ithra", "examine book of ithra",
    "read book of ithra", "talk to monk", "darkness", "examine coffin", "use sword",
};

// Aborting, rather than returning, makes the fuzzing engine keep this input as a crash.
void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// True when the row holds only blanks and capital letters, the characters an upper-cased echo of
// typed text can leave there.
bool onlyEchoCharacters(const std::string& row) {
    for (char c : row) {
        if (c != ' ' && (c < 'A' || c > 'Z')) return false;
    }
    return true;
}

void checkFrame(const Frame& frame) {
    // Nothing of the game's own screens lies below row 27; a long echo may.
    if (!onlyEchoCharacters(frame.rowText(28)) || !onlyEchoCharacters(frame.rowText(29))) fail("rows 28-29");
    // The bottom row must be wholly blank or show exactly the closing prompt, padded to a full
    // row.
    const std::string bottom = frame.rowText(30);
    if (bottom != testing_support::padded("") && bottom != testing_support::padded(testing_support::closingPrompt)) {
        fail("row 30");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte sets the starting clock: 255 × 340,000 gives 86,700,000 ms, just past the
    // 86,400,000 of a day.
    ScriptedHost host(static_cast<std::int64_t>(size > 0 ? data[0] : 0) * 340'000);  // any time of day
    Console con(host);
    host.attach(con);
    game::Game game(con);
    host.setIdleLimit(3000);

    KeyboardScript script(host, 0);
    script.pace(30, 40);
    // Byte 0 went to the clock, so operations start at byte 1.
    std::size_t i = 1;
    int events = 0;
    // Bounded: a few hundred events within two minutes of virtual time (leaps are free).
    while (i < size && events < 600 && script.time() < 120'000) {
        const std::uint8_t op = data[i++];
        // Each event takes an op byte and an argument byte; a missing last argument reads as 0.
        const std::uint8_t arg = i < size ? data[i++] : 0;
        ++events;
        // The low three bits of op choose the action; bit 7 is passed to press, and op % 16 is the
        // pause in ms. Example: op 0x83 (131) gives 131 % 8 = 3, a release, then a wait of 3.
        switch (op % 8) {
            case 0: case 1: case 2:
                script.press(keys[arg % std::size(keys)], (op & 0x80) != 0).wait(op % 16);
                break;
            case 3:
                script.release(keys[arg % std::size(keys)]).wait(op % 16);
                break;
            case 4:
                script.command(commands[arg % std::size(commands)]).wait(200);
                break;
            case 5:
                script.wait(static_cast<std::int64_t>(arg) * 20);
                break;
            case 6:
                // A leap of arg² × 5000 ms: arg 10 jumps 500,000 ms, arg 255 over three days.
                // Leaps do not advance script.time(), so they do not count against the two-minute
                // bound.
                host.jumpAt(script.time(), static_cast<std::int64_t>(arg) * arg * 5000);
                break;
            case 7:
                // Only arg 0xFF closes the window; the tap is scripted in every case.
                if (arg == 0xFF) host.closeAt(script.time());
                script.tap(keys[arg % std::size(keys)]);
                break;
        }
    }

    // hasBook may rise from 0 to 1 but never fall; lastBook keeps the value seen at the previous
    // check.
    float lastBook = 0;
    auto checkState = [&] {
        const float location = game.state.currentLocation;
        // Location, lantern and sword are checked only while deadlineSeconds is positive; the
        // location must then be a whole number from 1 to 201.
        if (game.state.deadlineSeconds > 0 &&
            (location < 1 || location > 201 || location != static_cast<float>(static_cast<int>(location)))) {
            fail("currentLocation");
        }
        if (game.state.hasBook < lastBook || (game.state.hasBook != 0 && game.state.hasBook != 1)) fail("hasBook");
        lastBook = game.state.hasBook;
        if (game.state.hasLantern != 1 && game.state.deadlineSeconds > 0) fail("hasLantern");
        if (game.state.hasSword != 1 && game.state.deadlineSeconds > 0) fail("hasSword");
    };
    // The hook is set after all events are scripted and before the game starts, so every frame the
    // run draws is checked.
    host.onFrame = [&](std::int64_t, const Frame& frame) {
        checkFrame(frame);
        checkState();
    };
    // Both exceptions end a run the normal way; any other propagates to the fuzzer. The final
    // screen and state are checked after either way out.
    try {
        game::initGame(game);
    } catch (const ProgramStopped&) {
    } catch (const ScriptExhausted&) {
    }
    checkFrame(con.snapshot());
    checkState();
    return 0;
}
