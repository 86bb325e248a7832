/*
 * Tests KeyTranslator, which turns each key press or release into event codes, an optional
 * keyBuffer entry (character and scan code), lock events and a control outcome. It also tests the
 * two queues those results feed and keyText. The translator keeps state between calls: modifiers
 * pressed earlier on the same translator change what a later key gives, and remembered lock states
 * decide whether a lock event is entered. Each table case therefore builds a fresh translator,
 * presses its modifiers first and only then translates the key under test. Releases carry the
 * negative of the code the key gives at that moment, so their result depends on what is still
 * held.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "console/keys.h"

using namespace console;

namespace {

// Builds a key-down input; caps is the Caps Lock state reported with this event, and the
// translator reads it from every input, modifier presses included.
KeyInput press(std::uint16_t key, bool caps = false, bool repeat = false) {
    KeyInput input;
    input.key = key;
    input.pressed = true;
    input.repeat = repeat;
    input.capsLock = caps;
    return input;
}

// A release is press with pressed cleared, so it carries the same Caps Lock state and never a
// repeat flag.
KeyInput release(std::uint16_t key, bool caps = false) {
    KeyInput input = press(key, caps);
    input.pressed = false;
    return input;
}

struct TranslationCase {
    const char* name;
    std::vector<std::uint16_t> modifiers;  // held down before the key
    std::uint16_t key;
    bool capsLock;
    // none for an ordinary key; every stop, pause and ignore case in the table expects no codes
    // and no buffer entry.
    KeyOutcome::Control control;
    // Event-queue codes: the character's code for typed keys (g gives 103) and 256 times a code
    // for keys without a character, so Delete's 21248 is 0x53 * 256, the same 0x53 as its buffer
    // scan code.
    std::vector<int> codes;
    // Character then scan code for keyBuffer; nullopt where the combination puts nothing in the
    // buffer, such as Ctrl with a digit other than 6, or Alt with the blank.
    std::optional<BufferedKey> entry;
};

TEST(KeyTranslation, PressesGiveTheirCodesAndBufferEntries) {
    using C = KeyOutcome::Control;
    // The rows show the split between the two outputs: Ctrl+H keeps the letter's event code 104
    // while the buffer gets 8, the letter's place in the alphabet (Ctrl+J gives 10), and Alt puts
    // character 0 with the key's scan code in the buffer while the event code stays the plain
    // character.
    const TranslationCase cases[] = {
        {"letter", {}, keyG, false, C::none, {103}, BufferedKey{'g', 0x22}},
        {"Shift letter", {keyLeftShift}, keyG, false, C::none, {71}, BufferedKey{'G', 0x22}},
        {"Caps Lock letter", {}, keyG, true, C::none, {71}, BufferedKey{'G', 0x22}},
        {"Shift with Caps Lock", {keyRightShift}, keyG, true, C::none, {103}, BufferedKey{'g', 0x22}},
        {"Ctrl+H is the letter, not Backspace", {keyLeftCtrl}, keyH, false, C::none, {104}, BufferedKey{8, 0x23}},
        {"Ctrl+Shift+H", {keyLeftCtrl, keyLeftShift}, keyH, true, C::none, {72}, BufferedKey{8, 0x23}},
        {"Ctrl+J is Enter", {keyRightCtrl}, keyJ, false, C::none, {13}, BufferedKey{10, 0x24}},
        {"Ctrl+Enter", {keyLeftCtrl}, keyEnter, false, C::none, {13}, BufferedKey{10, 0x1C}},
        {"Ctrl+Backspace is Delete's code", {keyLeftCtrl}, keyBackspace, false, C::none, {21248}, BufferedKey{127, 0x0E}},
        {"Alt+letter keeps its code", {keyLeftAlt}, keyA, false, C::none, {97}, BufferedKey{0, 0x1E}},
        {"Alt+Backspace", {keyLeftAlt}, keyBackspace, false, C::none, {8}, BufferedKey{0, 0x0E}},
        {"Enter", {}, keyEnter, false, C::none, {13}, BufferedKey{13, 0x1C}},
        {"keypad Enter", {}, keyKeypadEnter, false, C::none, {13}, BufferedKey{13, 0xE0}},
        {"Backspace", {}, keyBackspace, false, C::none, {8}, BufferedKey{8, 0x0E}},
        {"blank", {}, keySpace, false, C::none, {32}, BufferedKey{32, 0x39}},
        {"digit", {}, key7, false, C::none, {55}, BufferedKey{'7', 0x08}},
        {"Shift digit", {keyLeftShift}, key1, false, C::none, {33}, BufferedKey{'!', 0x02}},
        {"question mark", {keyLeftShift}, keySlash, false, C::none, {63}, BufferedKey{'?', 0x35}},
        {"Ctrl+digit has no buffer entry", {keyLeftCtrl}, key5, false, C::none, {53}, std::nullopt},
        {"Ctrl+6", {keyLeftCtrl}, key6, false, C::none, {54}, BufferedKey{30, 0x07}},
        {"Alt+blank has no buffer entry", {keyLeftAlt}, keySpace, false, C::none, {32}, std::nullopt},
        {"Escape", {}, keyEscape, false, C::none, {27}, BufferedKey{27, 0x01}},
        {"Tab", {}, keyTab, false, C::none, {9}, BufferedKey{9, 0x0F}},
        {"arrow up", {}, keyUp, false, C::none, {0x48 * 256}, BufferedKey{0, 0x48}},
        {"arrow left", {}, keyLeft, false, C::none, {0x4B * 256}, BufferedKey{0, 0x4B}},
        {"F1", {}, keyF1, false, C::none, {0x3B * 256}, BufferedKey{0, 0x3B}},
        {"Shift F1", {keyLeftShift}, keyF1, false, C::none, {0x3B * 256}, BufferedKey{0, 0x54}},
        {"Delete", {}, keyDelete, false, C::none, {21248}, BufferedKey{0, 0x53}},
        {"Alt+F4 ends the program", {keyLeftAlt}, keyF4, false, C::stop, {}, std::nullopt},
        {"Ctrl+Break ends the program", {keyLeftCtrl}, keyPause, false, C::stop, {}, std::nullopt},
        {"Ctrl+Scroll Lock ends the program", {keyRightCtrl}, keyScrollLock, false, C::stop, {}, std::nullopt},
        {"Pause", {}, keyPause, false, C::pause, {}, std::nullopt},
        {"Alt+Enter does nothing", {keyLeftAlt}, keyEnter, false, C::ignore, {}, std::nullopt},
        {"the ISO key beside Shift", {}, keyIntlBackslash, false, C::none, {92}, BufferedKey{'\\', 0x56}},
    };
    for (const TranslationCase& c : cases) {
        // A new translator for each case so modifiers held in one case never reach the next.
        KeyTranslator translator;
        // The outcomes of the modifier presses are dropped; only their effect on the held-modifier
        // state matters here.
        for (std::uint16_t modifier : c.modifiers) translator.translate(press(modifier, c.capsLock));
        const KeyOutcome outcome = translator.translate(press(c.key, c.capsLock));
        EXPECT_EQ(outcome.control, c.control) << c.name;
        EXPECT_EQ(outcome.eventCodes, c.codes) << c.name;
        EXPECT_EQ(outcome.bufferEntry, c.entry) << c.name;
        // isPress is checked only for ordinary keys; the control cases make no claim about it.
        if (c.control == C::none) {
            EXPECT_TRUE(outcome.isPress) << c.name;
        }
    }
}

// Keys under another layout than the US one: the letter (and the character
// of a digit or punctuation key) is the layout's, the scan code the physical
// key's.
struct LayoutCase {
    const char* name;
    std::vector<std::uint16_t> modifiers;
    std::uint16_t key;
    std::uint8_t symbol;  // the layout's symbol for the key
    std::uint8_t typed;   // what the press typed, 0: nothing reported
    bool capsLock;
    std::vector<int> codes;
    std::optional<BufferedKey> entry;
};

TEST(KeyTranslation, LettersAndCharactersFollowTheLayout) {
    // Single-byte characters above 127; the expected event code is the byte itself, 0xE9 giving
    // 233.
    const std::uint8_t eAcute = 0xE9;
    const std::uint8_t sharpS = 0xDF;
    // The expected codes follow typed when it is nonzero; with typed 0, as under Ctrl, they follow
    // symbol (AZERTY Ctrl on keyQ gives 97 and buffer character 1); with both 0 they fall back to
    // the US key cap. The Dvorak rows show the Ctrl+J and Ctrl+H special cases are decided by the
    // layout's letter, not the physical key.
    const LayoutCase cases[] = {
        // French AZERTY.
        {"AZERTY: A where US has Q", {}, keyQ, 'a', 'a', false, {97}, BufferedKey{'a', 0x10}},
        {"AZERTY: Shift A", {keyLeftShift}, keyQ, 'a', 'A', false, {65}, BufferedKey{'A', 0x10}},
        {"AZERTY: Caps Lock A", {}, keyQ, 'a', 'A', true, {65}, BufferedKey{'A', 0x10}},
        {"AZERTY: Q where US has A", {}, keyA, 'q', 'q', false, {113}, BufferedKey{'q', 0x1E}},
        {"AZERTY: M where US has the semicolon", {}, keySemicolon, 'm', 'm', false, {109}, BufferedKey{'m', 0x27}},
        {"AZERTY: a comma where US has M", {}, keyM, ',', ',', false, {44}, BufferedKey{',', 0x32}},
        {"AZERTY: Shift comma key types ?", {keyLeftShift}, keyM, ',', '?', false, {63}, BufferedKey{'?', 0x32}},
        {"AZERTY: & on the 1 key", {}, key1, '1', '&', false, {38}, BufferedKey{'&', 0x02}},
        {"AZERTY: Shift 1 types the digit", {keyRightShift}, key1, '1', '1', false, {49}, BufferedKey{'1', 0x02}},
        {"AZERTY: e acute on the 2 key", {}, key2, '2', eAcute, false, {0xE9}, BufferedKey{eAcute, 0x03}},
        {"AZERTY: Ctrl with the layout's letter", {keyLeftCtrl}, keyQ, 'a', 0, false, {97}, BufferedKey{1, 0x10}},
        {"AZERTY: Alt with the layout's letter", {keyLeftAlt}, keyQ, 'a', 'a', false, {97}, BufferedKey{0, 0x10}},
        {"AZERTY: < on the ISO key", {}, keyIntlBackslash, '<', '<', false, {60}, BufferedKey{'<', 0x56}},
        // German QWERTZ.
        {"QWERTZ: Z where US has Y", {}, keyY, 'z', 'z', false, {122}, BufferedKey{'z', 0x15}},
        {"QWERTZ: Y where US has Z", {}, keyZ, 'y', 'y', false, {121}, BufferedKey{'y', 0x2C}},
        {"QWERTZ: Shift Y", {keyLeftShift}, keyZ, 'y', 'Y', false, {89}, BufferedKey{'Y', 0x2C}},
        {"QWERTZ: sharp s where US has the minus", {}, keyMinus, sharpS, sharpS, false, {0xDF}, BufferedKey{sharpS, 0x0C}},
        {"QWERTZ: Ctrl+Z", {keyLeftCtrl}, keyY, 'z', 0, false, {122}, BufferedKey{26, 0x15}},
        {"QWERTZ: the blank", {}, keySpace, ' ', ' ', false, {32}, BufferedKey{32, 0x39}},
        {"QWERTZ: Enter", {}, keyEnter, 0, 0, false, {13}, BufferedKey{13, 0x1C}},
        // Dvorak: Ctrl+J and Ctrl+H are the layout's J and H.
        {"Dvorak: Ctrl+J is Enter", {keyLeftCtrl}, keyC, 'j', 0, false, {13}, BufferedKey{10, 0x2E}},
        {"Dvorak: Ctrl+H is the letter", {keyLeftCtrl}, keyJ, 'h', 0, false, {104}, BufferedKey{8, 0x24}},
        // A layout without Latin letters leaves the US key caps.
        {"no Latin letter: the US letter", {}, keyQ, 0, 0, false, {113}, BufferedKey{'q', 0x10}},
        {"no Latin letter: Shift", {keyLeftShift}, keyQ, 0, 0, false, {81}, BufferedKey{'Q', 0x10}},
        {"nothing reported: the US digit", {}, key1, 0, 0, false, {49}, BufferedKey{'1', 0x02}},
    };
    for (const LayoutCase& c : cases) {
        KeyTranslator translator;
        for (std::uint16_t modifier : c.modifiers) translator.translate(press(modifier, c.capsLock));
        KeyInput input = press(c.key, c.capsLock);
        // symbol and typed are set on the key only; the modifier presses carry neither.
        input.symbol = c.symbol;
        input.typed = c.typed;
        const KeyOutcome outcome = translator.translate(input);
        EXPECT_EQ(outcome.control, KeyOutcome::Control::none) << c.name;
        EXPECT_EQ(outcome.eventCodes, c.codes) << c.name;
        EXPECT_EQ(outcome.bufferEntry, c.entry) << c.name;
    }
}

// Every release here reports typed 0, so its code comes from the key's layout symbol and the
// modifiers held at that moment.
TEST(KeyTranslation, AReleaseUnderAnotherLayoutEntersWhatItsPressTyped) {
    KeyTranslator translator;
    auto layoutKey = [](std::uint16_t key, bool pressed, std::uint8_t symbol, std::uint8_t typed) {
        KeyInput input = pressed ? press(key) : release(key);
        input.symbol = symbol;
        input.typed = typed;
        return input;
    };
    // AZERTY: Shift and the comma key type ?, and its release is -?.
    translator.translate(press(keyLeftShift));
    EXPECT_EQ(translator.translate(layoutKey(keyM, true, ',', '?')).eventCodes, std::vector<int>{63});
    // Shift is still down at the release, so the comma key still gives ? and the release is -63.
    EXPECT_EQ(translator.translate(layoutKey(keyM, false, ',', 0)).eventCodes, std::vector<int>{-63});
    // With Shift let go, the key's release is that of the comma.
    translator.translate(layoutKey(keyM, true, ',', '?'));
    translator.translate(release(keyLeftShift));
    EXPECT_EQ(translator.translate(layoutKey(keyM, false, ',', 0)).eventCodes, std::vector<int>{-44});
    // A letter's release is the layout's letter.
    EXPECT_EQ(translator.translate(layoutKey(keyQ, false, 'a', 0)).eventCodes, std::vector<int>{-97});
}

TEST(KeyTranslation, ReleasesModifiersAndLocks) {
    KeyTranslator translator;
    // A key release enters its negative code and nothing for keyBuffer.
    translator.translate(press(keyG));
    KeyOutcome outcome = translator.translate(release(keyG));
    EXPECT_EQ(outcome.eventCodes, std::vector<int>{-103});
    EXPECT_FALSE(outcome.bufferEntry.has_value());
    EXPECT_FALSE(outcome.isPress);

    // Shift alone: one press however long it is held, nothing for keyBuffer;
    // its release enters two events.
    outcome = translator.translate(press(keyLeftShift));
    EXPECT_EQ(outcome.eventCodes, std::vector<int>{codeLeftShift});
    EXPECT_FALSE(outcome.bufferEntry.has_value());
    EXPECT_TRUE(outcome.isPress);
    // A repeat press of a modifier enters nothing, unlike the repeat of an ordinary key.
    outcome = translator.translate(press(keyLeftShift, false, true));
    EXPECT_TRUE(outcome.eventCodes.empty());
    // A release is the negative of what the key gives at that moment.
    translator.translate(press(keyG));
    outcome = translator.translate(release(keyG));
    // -71 and not -103 because Shift is still held when g is released, so the key gives G.
    EXPECT_EQ(outcome.eventCodes, std::vector<int>{-71});
    outcome = translator.translate(release(keyLeftShift));
    EXPECT_EQ(outcome.eventCodes, (std::vector<int>{-codeLeftShift, -codeLeftShift}));
    // Each other modifier's press enters its own code; releasing it at once keeps it from
    // affecting the next pair.
    for (auto [key, code] : {std::pair{keyRightShift, codeRightShift}, {keyLeftCtrl, codeLeftCtrl},
                             {keyRightCtrl, codeRightCtrl}, {keyLeftAlt, codeLeftAlt}, {keyRightAlt, codeRightAlt}}) {
        EXPECT_EQ(translator.translate(press(key)).eventCodes, std::vector<int>{code});
        translator.translate(release(key));
    }

    // Caps Lock and Num Lock enter an event of their own on every change.
    outcome = translator.translate(press(keyCapsLock, true));
    EXPECT_EQ(outcome.lockEvents, std::vector<int>{codeCapsLock});
    EXPECT_TRUE(outcome.eventCodes.empty());
    EXPECT_FALSE(outcome.bufferEntry.has_value());
    // The release reports the same on state, so there is no change and no lock event.
    outcome = translator.translate(release(keyCapsLock, true));
    EXPECT_TRUE(outcome.lockEvents.empty());
    EXPECT_TRUE(outcome.eventCodes.empty());
    // Switching the lock off enters the negative code.
    outcome = translator.translate(press(keyCapsLock, false));
    EXPECT_EQ(outcome.lockEvents, std::vector<int>{-codeCapsLock});
    // No earlier input set numLock, so reporting it on is a change.
    KeyInput numLockOn = press(keyNumLock);
    numLockOn.numLock = true;
    EXPECT_EQ(translator.translate(numLockOn).lockEvents, std::vector<int>{codeNumLock});

    // Releasing Pause enters its code like any other release.
    EXPECT_EQ(translator.translate(release(keyPause)).eventCodes, std::vector<int>{-0x45 * 256});
}

TEST(KeyTranslation, TheFirstLockChangeAfterTheWindowOpensEntersItsEvent) {
    // Lock states known from the start: the very first press that changes one
    // enters its event.
    KeyTranslator known;
    // Caps Lock off, Num Lock on; capsOn also reports Num Lock on so that only Caps Lock changes.
    known.setLockStates(false, true);
    KeyInput capsOn = press(keyCapsLock, true);
    capsOn.numLock = true;
    EXPECT_EQ(known.translate(capsOn).lockEvents, std::vector<int>{codeCapsLock});

    // Without them the first event only teaches the states.
    KeyTranslator unknown;
    // No setLockStates call, so the first Caps Lock input is taken as the starting state and
    // enters nothing.
    EXPECT_TRUE(unknown.translate(press(keyCapsLock, true)).lockEvents.empty());
}

TEST(KeyTranslation, OnlyThePressOfAltEnterIsKeptFromTheQueues) {
    KeyTranslator translator;
    translator.translate(press(keyLeftAlt));
    // The Alt+Enter press is ignored, yet the release of Enter is still entered as -13.
    EXPECT_EQ(translator.translate(press(keyEnter)).control, KeyOutcome::Control::ignore);
    EXPECT_EQ(translator.translate(release(keyEnter)).eventCodes, std::vector<int>{-13});
}

TEST(KeyTranslation, KeyRepeatIsAFurtherPress) {
    KeyTranslator translator;
    translator.translate(press(keyBackspace));
    // A repeat of an ordinary key gives the same code and buffer entry as a first press, unlike
    // the repeat of Shift.
    const KeyOutcome repeat = translator.translate(press(keyBackspace, false, true));
    EXPECT_EQ(repeat.eventCodes, std::vector<int>{8});
    EXPECT_EQ(repeat.bufferEntry, (BufferedKey{8, 0x0E}));
}

// keyBuffer drops new entries when full: of 16 pushes only the first 15 are kept, so 'p' is lost,
// and popping the empty buffer gives nullopt.
TEST(KeyQueues, KeyBufferKeepsTheFirst15) {
    KeyBuffer buffer;
    for (int i = 0; i < 16; ++i) buffer.push(BufferedKey{static_cast<std::uint8_t>('a' + i), 0});
    EXPECT_EQ(buffer.size(), 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(buffer.pop()->character, 'a' + i);
    EXPECT_FALSE(buffer.pop().has_value());
}

// The event queue does the opposite: at 8191 entries the oldest goes, so pushing 1 to 8192 leaves
// 2 to 8192.
TEST(KeyQueues, EventQueueHolds8191AndDropsTheOldest) {
    KeyEventQueue queue;
    for (int code = 1; code <= 8192; ++code) queue.push(code);
    EXPECT_EQ(queue.size(), 8191);
    EXPECT_EQ(queue.pop(), 2);  // the first code was pushed out
    for (int code = 3; code <= 8192; ++code) ASSERT_EQ(queue.pop(), code);
    // An empty event queue pops 0 instead of failing.
    EXPECT_EQ(queue.pop(), 0);
}

// A nonzero character gives that one byte; character 0 gives a zero byte followed by the scan
// code, and with scan code 0 as well only the single zero byte remains.
TEST(KeyQueues, PollKeyTextIsTheCharacterOrZeroAndTheExtendedCode) {
    EXPECT_EQ(keyText(BufferedKey{'g', 0x22}), "g");
    EXPECT_EQ(keyText(BufferedKey{0, 0x3B}), std::string("\0\x3b", 2));
    EXPECT_EQ(keyText(BufferedKey{0, 0}), std::string(1, '\0'));
}

}  // namespace
