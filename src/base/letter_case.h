#pragma once
// Letter case as the game knows it: only a-z and A-Z have a case.
#include <string>

namespace base {

constexpr bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

constexpr char upperLetter(char character) {
    return (character >= 'a' && character <= 'z') ? static_cast<char>(character - 'a' + 'A') : character;
}

constexpr char lowerLetter(char character) {
    return (character >= 'A' && character <= 'Z') ? static_cast<char>(character - 'A' + 'a') : character;
}

inline std::string upperCased(std::string text) {
    for (char& character : text) character = upperLetter(character);
    return text;
}

inline std::string lowerCased(std::string text) {
    for (char& character : text) character = lowerLetter(character);
    return text;
}

}  // namespace base
