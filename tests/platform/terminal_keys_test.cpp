/*
 * Checks how terminal input becomes the key strings the game reads: one byte for a key with a
 * character, a NUL and a scan code for a key without one, and an empty string for input to ignore.
 * The first tests pass single inputs straight to gameKeyFor through expectKeys. The last group
 * sends raw bytes through a piped terminal, so that the terminal library's decoding and recovery
 * from broken characters are covered too.
 */
#include "platform/terminal/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/piped_terminal.h"

namespace platform {
namespace {

// The flag tells a character from a curses key code, as their numbers overlap: 263 is
// KEY_BACKSPACE in ncurses but also the character U+0107.
TerminalInput typed(char32_t character) { return {false, static_cast<std::uint32_t>(character)}; }
TerminalInput keyCode(int code) { return {true, static_cast<std::uint32_t>(code)}; }
// Built from a list of characters, because a string made from a C literal would stop at the
// leading NUL. Scan codes above 127, such as 133 for F11, still fit as one byte.
std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct Case {
    const char* name;
    TerminalInput input;
    std::string key;
};

void expectKeys(const std::vector<Case>& cases) {
    for (const Case& entry : cases) EXPECT_EQ(gameKeyFor(entry.input), entry.key) << entry.name;
}

TEST(TerminalKeys, KeysWithACharacterByEveryWayTerminalsSendThem) {
    expectKeys({
        {"carriage return", typed(U'\r'), "\x0d"},
        {"line feed", typed(U'\n'), "\x0d"},
        {"keypad enter", keyCode(KEY_ENTER), "\x0d"},
        {"backspace key code", keyCode(KEY_BACKSPACE), "\x08"},
        {"DEL byte", typed(U'\x7F'), "\x08"},
        {"Ctrl-H", typed(U'\x08'), "\x08"},
        {"tab", typed(U'\t'), "\x09"},
        {"escape", typed(U'\x1B'), "\x1b"},
    });
}

// F1 to F10 run on from 59 to 68, but F11 and F12 are 133 and 134, so one formula cannot serve all
// twelve. The keypad's own codes give the same result as the plain keys.
TEST(TerminalKeys, KeysWithoutACharacterBecomeScanCodes) {
    expectKeys({
        {"up", keyCode(KEY_UP), extended(72)},
        {"down", keyCode(KEY_DOWN), extended(80)},
        {"left", keyCode(KEY_LEFT), extended(75)},
        {"right", keyCode(KEY_RIGHT), extended(77)},
        {"home", keyCode(KEY_HOME), extended(71)},
        {"end", keyCode(KEY_END), extended(79)},
        {"page up", keyCode(KEY_PPAGE), extended(73)},
        {"page down", keyCode(KEY_NPAGE), extended(81)},
        {"insert", keyCode(KEY_IC), extended(82)},
        {"delete", keyCode(KEY_DC), extended(83)},
        {"keypad home", keyCode(KEY_A1), extended(71)},
        {"keypad page down", keyCode(KEY_C3), extended(81)},
        {"F1", keyCode(KEY_F(1)), extended(59)},
        {"F5", keyCode(KEY_F(5)), extended(63)},
        {"F10", keyCode(KEY_F(10)), extended(68)},
        {"F11", keyCode(KEY_F(11)), extended(133)},
        {"F12", keyCode(KEY_F(12)), extended(134)},
    });
}

// Above ASCII the character number is no guide to the byte: e acute is U+00E9 but 0x82 in code
// page 437, so cutting the number down to a byte would give a different letter.
TEST(TerminalKeys, TypedCharactersBecomeCodePage437Bytes) {
    expectKeys({
        {"letter", typed(U'a'), "a"},
        {"space", typed(U' '), " "},
        {"tilde", typed(U'~'), "~"},
        {"e acute", typed(U'é'), "\x82"},
        {"N tilde", typed(U'Ñ'), "\xA5"},
        {"sharp s", typed(U'ß'), "\xE1"},
        {"pound sign", typed(U'£'), "\x9C"},
    });
}

// The smiling face is what code page 437 draws for byte 1, but passing that byte on would look
// like Ctrl-A.
TEST(TerminalKeys, InputTheGameHasNoKeyForIsIgnored) {
    expectKeys({
        {"euro sign", typed(U'€'), ""},
        {"emoji", typed(U'\U0001F600'), ""},
        {"picture of a control byte", typed(U'☺'), ""},
        {"C1 control", typed(U'\x85'), ""},
        {"NUL, which would read as an extended key", typed(U'\0'), ""},
        {"F13", keyCode(KEY_F(13)), ""},
        {"mouse", keyCode(KEY_MOUSE), ""},
        {"resize", keyCode(KEY_RESIZE), ""},
    });
    // Code page 437 has letters at 0x80-0x9F, so none of these may pass as its byte.
    for (char32_t control = U'\x80'; control <= U'\x9F'; ++control)
        EXPECT_EQ(gameKeyFor(typed(control)), "") << "C1 control U+" << std::hex << static_cast<int>(control);
}

TEST(TerminalKeys, OtherControlCharactersPassThroughAsTheirByte) {
    EXPECT_EQ(gameKeyFor(typed(U'\x03')), std::string(1, interruptCharacter));
    expectKeys({
        {"Ctrl-A", typed(U'\x01'), "\x01"},
        {"Ctrl-Z", typed(U'\x1A'), "\x1a"},
        {"Ctrl-backslash", typed(U'\x1C'), "\x1c"},
    });
}

struct BytesCase {
    const char* name;
    const char* terminalType;
    std::string bytes;
    std::vector<std::string> keys;
};

// GoogleTest finds this by the type's namespace and uses it to show a failing case by name instead
// of dumping its fields.
void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

class TerminalBytes : public ::testing::TestWithParam<BytesCase> {
protected:
    // Multi-byte characters are decoded by the current locale, which has to be UTF-8 before the
    // terminal is opened. The locale belongs to the whole process, so the destructor sets it back
    // to "C" for the tests that run after.
    TerminalBytes() { std::setlocale(LC_ALL, "C.UTF-8"); }
    ~TerminalBytes() override { std::setlocale(LC_ALL, "C"); }
};

// Bytes as terminals send them, through the terminal library's decoding, to
// the keys the console hands the game.
TEST_P(TerminalBytes, ReachTheGameAsTheseKeys) {
    const BytesCase& c = GetParam();
    PipedTerminal terminal(c.terminalType);
    EXPECT_EQ(terminal.keysFor(c.bytes), c.keys);
    // Right keys alone are not enough: a key still held in the library would reach the game only
    // with the next key press.
    EXPECT_FALSE(terminal.keyLeftBehind());
}

// The terminal type decides which sequences count as keys, so Up is ESC O A on xterm but ESC [ A
// on the Linux console. Some literals are split because a hex escape takes in every hex digit
// after it: "\x80b" would be read as one escape and lose the letter b. The names become part of
// the test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminalBytes,
    ::testing::Values(
        BytesCase{"TypingOnXterm", "xterm-256color", "ann\r", {"a", "n", "n", "\x0d"}},
        BytesCase{"ArrowsOnXterm", "xterm-256color", "\x1bOA\x1bOD", {extended(72), extended(75)}},
        BytesCase{"ArrowsOnTheLinuxConsole", "linux", "\x1b[A\x1b[B", {extended(72), extended(80)}},
        BytesCase{"DeleteAndF1OnTmux", "tmux-256color", "\x1b[3~\x1bOP", {extended(83), extended(59)}},
        BytesCase{"Utf8Letter", "tmux-256color", "\xc3\xa9", {"\x82"}},
        BytesCase{"PastedC1ControlsBetweenLetters", "tmux-256color", "a\xc2\x80" "b\xc2\x9f" "c", {"a", "b", "c"}},
        BytesCase{"BackspaceAsDel", "tmux-256color", "\x7f", {"\x08"}},
        // A key that cuts a character's bytes short was left in the terminal
        // library, unread until the next key came.
        BytesCase{"BackspaceAfterAnUnfinishedCharacter", "tmux-256color", "\xc6\x7f", {"\x08"}},
        BytesCase{"ArrowAfterAnUnfinishedCharacter", "xterm-256color", "\xc3\x1bOA", {extended(72)}},
        // A byte that begins no character is dropped alone, not with the
        // keys after it.
        BytesCase{"LetterAfterAnUnfinishedCharacter", "tmux-256color", "\xc6" "A", {"A"}},
        BytesCase{"LettersAfterBytesThatBeginNoCharacter", "linux", "\xff\xfeok\x1b[C", {"o", "k", extended(77)}}),
    [](const ::testing::TestParamInfo<BytesCase>& shown) { return std::string(shown.param.name); });

}  // namespace
}  // namespace platform
