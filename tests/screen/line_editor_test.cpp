/*
 * Drives the line editor with scripted keys and checks the text it returns, its field on the
 * screen and the colours it leaves. A table of key sequences covers the returned text. Two further
 * tests let the keys run out, catch the exception that ends the wait, look at the field in
 * mid-edit, and then call the editor again with a starting text.
 */
#include "screen/line_editor.h"

#include <gtest/gtest.h>

#include "screen/console.h"
#include "support/headless_game.h"

namespace {

using testing_support::HeadlessGame;

const std::string enter = "\r", escape = "\x1b", backspace = "\b", upArrow = std::string("\0H", 2);

struct EditCase {
    const char* name;
    int maxLength;
    std::vector<std::string> keys;
    std::string result;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of raw
// bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class EditLineKeys : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditLineKeys, GivesTheExpectedText) {
    const EditCase& c = GetParam();
    HeadlessGame headless;
    for (const std::string& key : c.keys) headless.keys.press(key);
    EXPECT_EQ(screen::editLine(headless.console, 20, 20, c.maxLength, ""), c.result);
    // Ignored keys must be taken from the queue as well, or they would reach whatever reads next.
    EXPECT_TRUE(headless.keys.empty());
}

std::vector<std::string> letters(const std::string& text, const std::string& last) {
    std::vector<std::string> keys;
    for (char character : text) keys.emplace_back(1, character);
    keys.push_back(last);
    return keys;
}

// Letter case in a field of 10: nine typed letters give "ABCDEFGHi", the ninth as typed; a tenth
// brings the whole text to upper case, and a Backspace after it leaves "ABCDEFGHI". An eleventh
// letter is dropped and does not replace the tenth. The arrow, Tab and the characters from {
// upwards add no text, so "1" is what remains.
INSTANTIATE_TEST_SUITE_P(
    Table, EditLineKeys,
    ::testing::Values(
        EditCase{"EnterOnEmpty", 10, {enter}, ""},
        EditCase{"EscapeKeepsTyped", 10, {"a", "b", escape}, "AB"},
        EditCase{"LowerCaseShownUpper", 10, letters("abc", enter), "ABC"},
        EditCase{"NineLettersKeepTheLastCase", 10, letters("abcdefghi", enter), "ABCDEFGHi"},
        EditCase{"TenLettersAllUpper", 10, letters("abcdefghij", enter), "ABCDEFGHIJ"},
        EditCase{"EleventhDropped", 10, letters("abcdefghijk", enter), "ABCDEFGHIJ"},
        EditCase{"BackspaceOnEmpty", 10, {backspace, backspace, "x", enter}, "X"},
        EditCase{"BackspaceRemovesLast", 10, {"a", "b", backspace, "c", enter}, "AC"},
        EditCase{"BackspaceToNineUpperCasesAgain", 10, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", backspace, enter}, "ABCDEFGHI"},
        EditCase{"IgnoredKeys", 10, {upArrow, "\t", "{", "|", "}", "~", "\x82", "\x7f", "1", enter}, "1"},
        EditCase{"PunctuationAndBlanksKept", 57, {" ", "o", "k", "?", " ", enter}, " OK? "},
        EditCase{"FieldOfOne", 1, {"q", "z", enter}, "Q"}),
    [](const ::testing::TestParamInfo<EditCase>& shown) { return std::string(shown.param.name); });

TEST(EditLine, CursorMarkBlinksAfterTheTextAndIsWipedOnFinish) {
    HeadlessGame headless;
    headless.keys.press("a").press("b");
    // Once both letters are taken, a virtual second of waiting raises ScriptEnded. The screen
    // stays as it was during editing, with the mark in column 45 + 2 = 47.
    headless.keys.idleLimitSeconds = 1;
    EXPECT_THROW(screen::editLine(headless.console, 17, 45, 10, ""), testing_support::ScriptEnded);
    EXPECT_EQ(headless.text(17, 45, 4), "AB_ ");
    EXPECT_EQ(headless.cell(17, 45).foreground, 15);
    EXPECT_FALSE(headless.cell(17, 45).blink);
    EXPECT_EQ(headless.cell(17, 47).foreground, 15);
    EXPECT_TRUE(headless.cell(17, 47).blink);
    EXPECT_EQ(headless.cell(17, 47).background, 1);

    headless.keys.press(enter);
    // The starting text is brought to upper case too, though no letter is typed.
    EXPECT_EQ(screen::editLine(headless.console, 17, 45, 10, "ab"), "AB");
    EXPECT_EQ(headless.text(17, 45, 4), "AB  ");
    EXPECT_FALSE(headless.cell(17, 47).blink);
    EXPECT_EQ(headless.console.currentForeground(), 15);
    EXPECT_EQ(headless.console.currentBackground(), 1);
}

TEST(EditLine, FullFieldShowsNoCursorMarkAndFinishesOneColumnBeyond) {
    HeadlessGame headless;
    headless.console.moveCursor(18, 55);
    // Column 55 is 45 + 10, the first one after the field. The # survives while the full field is
    // edited and is wiped by the blank written on finishing.
    headless.console.printText("#");
    for (char letter : std::string("abcdefghij")) headless.keys.press(std::string(1, letter));
    headless.keys.idleLimitSeconds = 1;
    EXPECT_THROW(screen::editLine(headless.console, 18, 45, 10, ""), testing_support::ScriptEnded);
    EXPECT_EQ(headless.text(18, 45, 11), "ABCDEFGHIJ#");
    for (int column = 45; column <= 55; ++column) EXPECT_FALSE(headless.cell(18, column).blink) << column;

    headless.keys.press(enter);
    EXPECT_EQ(screen::editLine(headless.console, 18, 45, 10, "ABCDEFGHIJ"), "ABCDEFGHIJ");
    EXPECT_EQ(headless.text(18, 45, 11), "ABCDEFGHIJ ") << "the final blank lands after the field";
}

}  // namespace
