/*
 * Turns SDL input into the byte strings the game reads, by two routes that share no state. Typed
 * text goes through gameKeysForText, which can return several keys at once; a pressed key goes
 * through gameKeyForKeyCode, which returns an empty string for keys that arrive as text. The
 * latter still answers Enter while Alt is held, so a caller has to ask isFullScreenToggle before
 * it.
 */
#include "platform/window/window_keys.h"

#include <cstdint>
#include <optional>
#include <span>

#include "platform/seams/keys.h"
#include "platform/vga/cp437.h"
#include "platform/vga/utf8_decoding.h"

namespace platform {
namespace {


struct ScanCodeKey {
    SDL_Keycode key;
    std::uint8_t scanCode;
};

// Keys without a character, with the scan code a PC keyboard gives them.
constexpr ScanCodeKey scanCodeKeys[] = {
    {SDLK_UP, upScanCode},         {SDLK_DOWN, downScanCode},       {SDLK_LEFT, leftScanCode},
    {SDLK_RIGHT, rightScanCode},   {SDLK_HOME, homeScanCode},       {SDLK_END, endScanCode},
    {SDLK_PAGEUP, pageUpScanCode}, {SDLK_PAGEDOWN, pageDownScanCode}, {SDLK_INSERT, insertScanCode},
    {SDLK_DELETE, deleteScanCode}, {SDLK_F11, f11ScanCode},         {SDLK_F12, f12ScanCode},
};

// The keypad's digits and point while Num Lock is off: they are the cursor
// keys printed on them.
constexpr ScanCodeKey keypadCursorKeys[] = {
    {SDLK_KP_8, upScanCode},     {SDLK_KP_2, downScanCode},     {SDLK_KP_4, leftScanCode},
    {SDLK_KP_6, rightScanCode},  {SDLK_KP_7, homeScanCode},     {SDLK_KP_1, endScanCode},
    {SDLK_KP_9, pageUpScanCode}, {SDLK_KP_3, pageDownScanCode}, {SDLK_KP_0, insertScanCode},
    {SDLK_KP_PERIOD, deleteScanCode},
};

std::optional<std::uint8_t> scanCodeIn(std::span<const ScanCodeKey> keys, SDL_Keycode key) {
    for (const ScanCodeKey& entry : keys)
        if (entry.key == key) return entry.scanCode;
    return std::nullopt;
}

// Num Lock and Caps Lock lie outside chordModifiers and do not spoil a chord, while a second chord
// key does: Alt with Num Lock on passes for KMOD_ALT, Alt with Shift fails. Either the left or the
// right key is enough.
bool only(Uint16 modifiers, Uint16 wanted) {
    constexpr Uint16 chordModifiers = KMOD_CTRL | KMOD_ALT | KMOD_SHIFT | KMOD_GUI;
    return (modifiers & chordModifiers & ~wanted) == 0 && (modifiers & wanted) != 0;
}

bool isEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_RETURN2; }

}  // namespace

std::string gameKeysForText(std::string_view utf8) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    std::string keys;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // decodeUtf8 has to move at past a character it returns: the loop itself steps on only
        // after a failure.
        std::optional<char32_t> character = decodeUtf8(bytes, at);
        if (!character) {
            ++at;  // a stray byte: none of the keys
            continue;
        }
        if (std::optional<std::uint8_t> cp437 = unicodeToCp437(*character)) keys += static_cast<char>(*cp437);
    }
    return keys;
}

std::string gameKeyForKeyCode(SDL_Keycode key, Uint16 modifiers) {
    if (isEnter(key)) return std::string(1, enterKey);
    if (key == SDLK_ESCAPE) return std::string(1, escapeKey);
    if (key == SDLK_BACKSPACE) return std::string(1, backspaceKey);
    if (key == SDLK_TAB) return (modifiers & KMOD_SHIFT) ? extendedKey(shiftTabScanCode) : std::string(1, tabKey);
    // F3 becomes firstFunctionKeyScanCode + 2; F11 and F12 do not continue this run and are found
    // in scanCodeKeys.
    if (key >= SDLK_F1 && key < SDLK_F1 + functionKeysInARow)
        return extendedKey(static_cast<std::uint8_t>(firstFunctionKeyScanCode + (key - SDLK_F1)));
    if (std::optional<std::uint8_t> scanCode = scanCodeIn(scanCodeKeys, key)) return extendedKey(*scanCode);
    // With Num Lock on, the keypad's digits fall through to the empty result and come as text; a
    // key from here as well would enter them twice.
    if (!(modifiers & KMOD_NUM))
        if (std::optional<std::uint8_t> scanCode = scanCodeIn(keypadCursorKeys, key)) return extendedKey(*scanCode);
    return {};
}

bool isFullScreenToggle(SDL_Keycode key, Uint16 modifiers) { return isEnter(key) && only(modifiers, KMOD_ALT); }

bool isShapeToggle(SDL_Keycode key, Uint16 modifiers) { return key == SDLK_a && only(modifiers, KMOD_ALT); }

bool isInterrupt(SDL_Keycode key, Uint16 modifiers) { return key == SDLK_c && only(modifiers, KMOD_CTRL); }

}  // namespace platform
