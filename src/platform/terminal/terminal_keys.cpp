#include "platform/terminal/terminal_keys.h"

#include <curses.h>

#include <optional>

#include "platform/seams/keys.h"
#include "platform/vga/cp437.h"

namespace platform {
namespace {

// How long an Escape waits for the rest of a key's escape sequence.
constexpr int escapeDelayMilliseconds = 25;
constexpr char deleteCharacter = '\x7f';
constexpr std::uint32_t firstPrintable = 0x20;
constexpr std::uint32_t firstNonAscii = 0x80;

struct ScanCodeKey {
    int keyCode;
    std::uint8_t scanCode;
};

// Keys without a character, with the scan code a PC keyboard gives them. The
// keypad corners come from terminals that report them apart from the
// cursor block.
constexpr ScanCodeKey scanCodeKeys[] = {
    {KEY_UP, upScanCode},       {KEY_DOWN, downScanCode},   {KEY_LEFT, leftScanCode},
    {KEY_RIGHT, rightScanCode}, {KEY_HOME, homeScanCode},   {KEY_END, endScanCode},
    {KEY_PPAGE, pageUpScanCode}, {KEY_NPAGE, pageDownScanCode}, {KEY_IC, insertScanCode},
    {KEY_DC, deleteScanCode},   {KEY_A1, homeScanCode},     {KEY_A3, pageUpScanCode},
    {KEY_C1, endScanCode},      {KEY_C3, pageDownScanCode}, {KEY_BTAB, shiftTabScanCode},
    {KEY_F(11), f11ScanCode},   {KEY_F(12), f12ScanCode},
};

std::string keyForKeyCode(int keyCode) {
    if (keyCode == KEY_ENTER) return std::string(1, enterKey);
    if (keyCode == KEY_BACKSPACE) return std::string(1, backspaceKey);
    if (keyCode >= KEY_F(1) && keyCode <= KEY_F(functionKeysInARow))
        return extendedKey(static_cast<std::uint8_t>(firstFunctionKeyScanCode + keyCode - KEY_F(1)));
    for (const ScanCodeKey& key : scanCodeKeys)
        if (key.keyCode == keyCode) return extendedKey(key.scanCode);
    return {};
}

std::string keyForControlCharacter(char character) {
    switch (character) {
    case '\r':
    case '\n': return std::string(1, enterKey);
    case deleteCharacter:
    case backspaceKey: return std::string(1, backspaceKey);
    case '\0': return {};  // would read as the start of an extended key
    default: return std::string(1, character);  // Tab, Escape, Ctrl-C and the rest
    }
}

std::string keyForCharacter(std::uint32_t character) {
    if (character < firstNonAscii) {
        auto byte = static_cast<char>(character);
        bool isControl = character < firstPrintable || byte == deleteCharacter;
        return isControl ? keyForControlCharacter(byte) : std::string(1, byte);
    }
    std::optional<std::uint8_t> cp437 = unicodeToCp437(static_cast<char32_t>(character));
    if (!cp437) return {};
    return std::string(1, static_cast<char>(*cp437));
}

}  // namespace

std::string gameKeyFor(TerminalInput input) {
    if (input.isKeyCode) return keyForKeyCode(static_cast<int>(input.value));
    return keyForCharacter(input.value);
}

void setKeyReadingModes() {
    raw();  // Ctrl-C arrives as a key, to end the game in an orderly way
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(escapeDelayMilliseconds);
}

std::optional<std::string> readTerminalKey(CharacterAssembly& characters) {
    int input = wgetch(stdscr);
    if (input == ERR) return std::nullopt;
    if (input < KEY_MIN) {
        std::optional<char32_t> character = characters.add(static_cast<unsigned char>(input));
        return character ? gameKeyFor({false, static_cast<std::uint32_t>(*character)}) : std::string();
    }
    characters.drop();
    // Resizes are handled when their signal arrives; this is the terminal
    // library's own notice of one.
    if (input == KEY_RESIZE) return std::string();
    return gameKeyFor({true, static_cast<std::uint32_t>(input)});
}

}  // namespace platform
