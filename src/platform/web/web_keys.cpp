#include "platform/web/web_keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/seams/keys.h"
#include "platform/vga/cp437.h"
#include "platform/vga/utf8_decoding.h"

namespace platform::web {
namespace {

struct NamedKey {
    std::string_view name;
    std::uint8_t scanCode;
};

// The DOM's names of the keys without a character, with the scan code a PC
// keyboard gives them. The keypad's keys with Num Lock off arrive under the
// names of the cursor keys printed on them.
constexpr std::array<NamedKey, 10> scanCodeKeys = {{
    {"ArrowUp", upScanCode},
    {"ArrowDown", downScanCode},
    {"ArrowLeft", leftScanCode},
    {"ArrowRight", rightScanCode},
    {"Home", homeScanCode},
    {"End", endScanCode},
    {"PageUp", pageUpScanCode},
    {"PageDown", pageDownScanCode},
    {"Insert", insertScanCode},
    {"Delete", deleteScanCode},
}};

constexpr int lastFunctionKey = 12;

PageKey gameKey(std::string key) { return {KeyUse::Game, std::move(key)}; }

// F1 to F12: F1-F10 in a row of scan codes, F11 and F12 apart.
std::optional<std::uint8_t> functionKeyScanCode(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return std::nullopt;
    int number = 0;
    for (char digit : name.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    if (number < 1 || number > lastFunctionKey || name[1] == '0') return std::nullopt;
    if (number <= functionKeysInARow) return static_cast<std::uint8_t>(firstFunctionKeyScanCode + number - 1);
    return number == 11 ? f11ScanCode : f12ScanCode;
}

std::optional<PageKey> namedKey(std::string_view name, unsigned modifiers) {
    if (name == "Enter") {
        bool altAlone = (modifiers & (altHeld | controlHeld | shiftHeld | metaHeld)) == altHeld;
        return altAlone ? PageKey{KeyUse::ToggleFullScreen, {}} : gameKey(std::string(1, enterKey));
    }
    if (name == "Escape") return gameKey(std::string(1, escapeKey));
    if (name == "Backspace") return gameKey(std::string(1, backspaceKey));
    if (name == "Tab")
        return gameKey((modifiers & shiftHeld) ? extendedKey(shiftTabScanCode) : std::string(1, tabKey));
    if (std::optional<std::uint8_t> scanCode = functionKeyScanCode(name)) return gameKey(extendedKey(*scanCode));
    for (const NamedKey& key : scanCodeKeys)
        if (key.name == name) return gameKey(extendedKey(key.scanCode));
    return std::nullopt;
}

// The one character a key value holds, none for a name ("Shift", "Dead").
std::optional<char32_t> singleCharacter(std::string_view keyValue) {
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(keyValue.data()), keyValue.size());
    std::size_t at = 0;
    std::optional<char32_t> character = decodeUtf8(bytes, at);
    if (!character || at != bytes.size()) return std::nullopt;
    return character;
}

}  // namespace

PageKey pageKey(std::string_view keyValue, unsigned modifiers) {
    // Ctrl and the Command key make the browser's shortcuts (Ctrl-C copies,
    // Ctrl-R reloads); AltGr, which some systems report as Ctrl+Alt, types.
    bool shortcut = (modifiers & (controlHeld | metaHeld)) != 0 && (modifiers & altGraphHeld) == 0;
    if (shortcut) return {};
    if (std::optional<char32_t> character = singleCharacter(keyValue)) {
        bool altChord = (modifiers & altHeld) != 0 && (modifiers & altGraphHeld) == 0;
        if (altChord) return {};  // the browser's menus
        if (*character < ' ') return {KeyUse::Swallowed, {}};
        std::optional<std::uint8_t> cp437 = unicodeToCp437(*character);
        if (!cp437) return {KeyUse::Swallowed, {}};
        return gameKey(std::string(1, static_cast<char>(*cp437)));
    }
    if (std::optional<PageKey> key = namedKey(keyValue, modifiers)) return *key;
    return {};
}

}  // namespace platform::web
