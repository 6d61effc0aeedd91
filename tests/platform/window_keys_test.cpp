/*
 * Checks how window events become the key strings the game reads. A key press goes through
 * gameKeyForKeyCode, which answers for named keys and gives an empty string for keys that arrive
 * as text; gameKeysForText turns such UTF-8 text into single code page 437 bytes. The three chord
 * predicates judge a key together with its modifiers.
 */
#include "platform/window/window_keys.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The braces choose the initializer-list constructor, so the zero byte is kept and the string has
// length two; a C literal without a length would end at that zero.
std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

TEST(WindowKeys, NamedKeysGiveTheTerminalsCodes) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        std::string expected;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, "\r"},      {SDLK_KP_ENTER, KMOD_NONE, "\r"},
        {SDLK_ESCAPE, KMOD_NONE, "\x1b"},    {SDLK_BACKSPACE, KMOD_NONE, "\b"},
        {SDLK_TAB, KMOD_NONE, "\t"},         {SDLK_TAB, KMOD_LSHIFT, extended(15)},
        {SDLK_UP, KMOD_NONE, extended(72)},  {SDLK_DOWN, KMOD_NONE, extended(80)},
        {SDLK_LEFT, KMOD_NONE, extended(75)}, {SDLK_RIGHT, KMOD_NONE, extended(77)},
        {SDLK_HOME, KMOD_NONE, extended(71)}, {SDLK_END, KMOD_NONE, extended(79)},
        {SDLK_PAGEUP, KMOD_NONE, extended(73)}, {SDLK_PAGEDOWN, KMOD_NONE, extended(81)},
        {SDLK_INSERT, KMOD_NONE, extended(82)}, {SDLK_DELETE, KMOD_NONE, extended(83)},
        {SDLK_F1, KMOD_NONE, extended(59)},  {SDLK_F10, KMOD_NONE, extended(68)},
        {SDLK_F11, KMOD_NONE, extended(133)}, {SDLK_F12, KMOD_NONE, extended(134)},
        {SDLK_KP_8, KMOD_NONE, extended(72)}, {SDLK_KP_8, KMOD_NUM, ""},  // with Num Lock a digit, typed as text
        {SDLK_a, KMOD_NONE, ""},             {SDLK_LSHIFT, KMOD_LSHIFT, ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(gameKeyForKeyCode(each.key, each.modifiers), each.expected) << "key " << each.key;
}

TEST(WindowKeys, TextBecomesCodePage437CharactersAndDropsTheRest) {
    EXPECT_EQ(gameKeysForText("Hi!"), "Hi!");
    EXPECT_EQ(gameKeysForText("\xC3\xA9\xC3\xB1\xC2\xA3"), "\x82\xA4\x9C");  // é ñ £
    // The literals are split because a hex escape takes in as many hex digits as follow, and a and
    // b are hex digits.
    EXPECT_EQ(gameKeysForText("\xE2\x82\xAC" "a\xFF" "b"), "ab");            // €, a stray byte
}

TEST(WindowKeys, ChordsThatTheWindowTakes) {
    // Left and right Alt both count and the lock keys are ignored, but a further Ctrl cancels the
    // chord.
    EXPECT_TRUE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(isFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_LALT | KMOD_LCTRL));
    EXPECT_FALSE(isFullScreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_TRUE(isShapeToggle(SDLK_a, KMOD_LALT | KMOD_CAPS));
    EXPECT_FALSE(isShapeToggle(SDLK_a, KMOD_NONE));
    EXPECT_FALSE(isShapeToggle(SDLK_a, KMOD_LALT | KMOD_LSHIFT));
    EXPECT_TRUE(isInterrupt(SDLK_c, KMOD_RCTRL | KMOD_CAPS));
    EXPECT_FALSE(isInterrupt(SDLK_c, KMOD_NONE));
    EXPECT_FALSE(isInterrupt(SDLK_c, KMOD_LCTRL | KMOD_LALT));
}

}  // namespace
}  // namespace platform
