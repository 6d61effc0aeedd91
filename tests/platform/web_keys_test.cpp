/*
 * Checks how pageKey sorts a browser's key name and held modifiers into a key for the game, a key
 * left to the browser, one swallowed, or the full-screen switch. Each test hands a table to
 * expectKeys, which compares both the use and the bytes the game would receive.
 */
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

// The braces build the string from two characters, so the leading zero byte counts; a string made
// from a C literal would end at it. The cast is needed for codes above 127, such as F12's 134.
std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

struct Case {
    const char* key;
    unsigned modifiers;
    KeyUse use;
    std::string gameKey;
};

// Failures do not stop the loop, so one run reports every wrong case with its key and modifiers.
void expectKeys(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        PageKey key = pageKey(each.key, each.modifiers);
        EXPECT_EQ(key.use, each.use) << each.key << " with modifiers " << each.modifiers;
        EXPECT_EQ(key.gameKey, each.gameKey) << each.key << " with modifiers " << each.modifiers;
    }
}

TEST(WebKeys, NamedKeysGiveTheTerminalsCodes) {
    // F1 to F10 run from 59 to 68, but F11 and F12 jump to 133 and 134, so both ends of each run
    // are listed.
    expectKeys({
        {"Enter", 0, KeyUse::Game, "\r"},           {"Escape", 0, KeyUse::Game, "\x1b"},
        {"Backspace", 0, KeyUse::Game, "\b"},       {"Tab", 0, KeyUse::Game, "\t"},
        {"Tab", shiftHeld, KeyUse::Game, extended(15)},
        {"ArrowUp", 0, KeyUse::Game, extended(72)}, {"ArrowDown", 0, KeyUse::Game, extended(80)},
        {"ArrowLeft", 0, KeyUse::Game, extended(75)}, {"ArrowRight", 0, KeyUse::Game, extended(77)},
        {"Home", 0, KeyUse::Game, extended(71)},    {"End", 0, KeyUse::Game, extended(79)},
        {"PageUp", 0, KeyUse::Game, extended(73)},  {"PageDown", 0, KeyUse::Game, extended(81)},
        {"Insert", 0, KeyUse::Game, extended(82)},  {"Delete", 0, KeyUse::Game, extended(83)},
        {"F1", 0, KeyUse::Game, extended(59)},      {"F10", 0, KeyUse::Game, extended(68)},
        {"F11", 0, KeyUse::Game, extended(133)},    {"F12", 0, KeyUse::Game, extended(134)},
        // Alt with a named key is still the game's: Alt+Left would go back a page.
        {"ArrowLeft", altHeld, KeyUse::Game, extended(75)},
    });
}

TEST(WebKeys, TextIsTheLayoutsCharacterInCodePage437) {
    // Keys arrive as UTF-8 and leave as one byte: C2 A3 becomes 9C. With AltGr held, Ctrl and Alt
    // no longer mark a browser shortcut.
    expectKeys({
        {"a", 0, KeyUse::Game, "a"},
        {"A", shiftHeld, KeyUse::Game, "A"},
        {" ", 0, KeyUse::Game, " "},
        {"\xC3\xA9", 0, KeyUse::Game, "\x82"},            // é
        {"\xC2\xA3", shiftHeld, KeyUse::Game, "\x9C"},    // £
        {"@", controlHeld | altHeld | altGraphHeld, KeyUse::Game, "@"},  // AltGr, reported as Ctrl+Alt
        {"\xE2\x82\xAC", altGraphHeld, KeyUse::Swallowed, ""},  // €: code page 437 lacks it
    });
}

TEST(WebKeys, TheBrowserKeepsItsShortcutsAndTheKeysTheGameHasNoneFor) {
    // Whatever goes to the browser has an empty gameKey. Function key names must match exactly, so
    // F0, F01 and F13 are not the game's, and neither is text of more than one character.
    expectKeys({
        {"c", controlHeld, KeyUse::Browser, ""},   // Ctrl-C copies; the game goes on
        {"r", metaHeld, KeyUse::Browser, ""},
        {"F5", controlHeld, KeyUse::Browser, ""},
        {"f", altHeld, KeyUse::Browser, ""},       // the browser's menu
        {"Shift", shiftHeld, KeyUse::Browser, ""},
        {"Dead", 0, KeyUse::Browser, ""},
        {"Unidentified", 0, KeyUse::Browser, ""},
        {"F13", 0, KeyUse::Browser, ""},
        {"F0", 0, KeyUse::Browser, ""},
        {"F01", 0, KeyUse::Browser, ""},
        {"ab", 0, KeyUse::Browser, ""},
        {"\xFF", 0, KeyUse::Browser, ""},           // not UTF-8
    });
}

TEST(WebKeys, AltEnterAloneTogglesTheFullScreen) {
    // Alt must be the only modifier: with Shift as well, Enter goes to the game as a plain return.
    expectKeys({
        {"Enter", altHeld, KeyUse::ToggleFullScreen, ""},
        {"Enter", altHeld | shiftHeld, KeyUse::Game, "\r"},
        {"Enter", shiftHeld, KeyUse::Game, "\r"},
    });
}

}  // namespace
}  // namespace platform::web
