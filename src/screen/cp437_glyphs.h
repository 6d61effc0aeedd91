#pragma once
// The code page 437 characters the board is drawn with.

namespace screen {

inline constexpr char hiddenLetter = static_cast<char>(176);

inline constexpr char singleTopLeft = static_cast<char>(218);
inline constexpr char singleTopRight = static_cast<char>(191);
inline constexpr char singleBottomLeft = static_cast<char>(192);
inline constexpr char singleBottomRight = static_cast<char>(217);
inline constexpr char singleHorizontal = static_cast<char>(196);
inline constexpr char singleVertical = static_cast<char>(179);

inline constexpr char doubleTopLeft = static_cast<char>(201);
inline constexpr char doubleTopRight = static_cast<char>(187);
inline constexpr char doubleBottomLeft = static_cast<char>(200);
inline constexpr char doubleBottomRight = static_cast<char>(188);
inline constexpr char doubleHorizontal = static_cast<char>(205);
inline constexpr char doubleVertical = static_cast<char>(186);

// Ends of a single separator line inside a double frame.
inline constexpr char separatorLeftEnd = static_cast<char>(199);
inline constexpr char separatorRightEnd = static_cast<char>(182);

}  // namespace screen
