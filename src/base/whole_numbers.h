#pragma once
// The game's whole numbers are signed 16-bit: sums wrap without error, and
// halving goes to the nearest whole number, a tie to the even one.
#include <cstdint>

namespace base {

constexpr std::int16_t wrap16(int value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(value)));
}

// value / 2, rounded to the nearest whole number, a tie to the even one.
constexpr int halfToEven(int value) {
    int floorHalf = value >= 0 ? value / 2 : -((-value + 1) / 2);
    bool isTie = value - 2 * floorHalf != 0;
    if (isTie && floorHalf % 2 != 0) return floorHalf + 1;
    return floorHalf;
}

// The column at which a text of the given length starts when centred on
// the given column: centre - length / 2, a tie going to the even column.
constexpr int centredStart(int centreColumn, int length) { return halfToEven(2 * centreColumn - length); }

}  // namespace base
