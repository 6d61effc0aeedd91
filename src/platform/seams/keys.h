#pragma once
// The game's keys as a PC keyboard gives them, whichever front end reads
// them (see keyboard.h): the bytes of the keys with a character, and for the
// keys without one, byte 0 followed by the PC scan code.
#include <cstdint>
#include <string>

namespace platform {

inline constexpr char enterKey = '\x0d';
inline constexpr char escapeKey = '\x1b';
inline constexpr char backspaceKey = '\x08';
inline constexpr char tabKey = '\x09';

inline constexpr std::uint8_t upScanCode = 72, downScanCode = 80, leftScanCode = 75, rightScanCode = 77;
inline constexpr std::uint8_t homeScanCode = 71, endScanCode = 79, pageUpScanCode = 73, pageDownScanCode = 81;
inline constexpr std::uint8_t insertScanCode = 82, deleteScanCode = 83, shiftTabScanCode = 15;
inline constexpr std::uint8_t firstFunctionKeyScanCode = 59;  // F1; F2-F10 follow it
inline constexpr int functionKeysInARow = 10;
inline constexpr std::uint8_t f11ScanCode = 133, f12ScanCode = 134;

// The key string of a key without a character.
inline std::string extendedKey(std::uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

}  // namespace platform
