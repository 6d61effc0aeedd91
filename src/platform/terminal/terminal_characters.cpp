/*
 * Feeds bytes singly to mbrtowc, whose conversion state carries a begun character from one call to
 * the next.
 */
#include "platform/terminal/terminal_characters.h"

namespace platform {

namespace {
constexpr std::size_t unfinished = static_cast<std::size_t>(-2), invalid = static_cast<std::size_t>(-1);
}

std::optional<char32_t> CharacterAssembly::add(unsigned char byte) {
    char input = static_cast<char>(byte);
    wchar_t character = 0;
    std::size_t result = std::mbrtowc(&character, &input, 1, &state_);
    if (result == unfinished) {
        unfinished_ = true;
        return std::nullopt;
    }
    if (result == invalid) {
        bool startedBefore = unfinished_;
        drop();
        // Retried only once, as drop() has cleared unfinished_: in UTF-8, 0xC3 followed by 'A'
        // drops the 0xC3 and returns 'A'.
        return startedBefore ? add(byte) : std::nullopt;
    }
    unfinished_ = false;
    return static_cast<char32_t>(character);
}

void CharacterAssembly::drop() {
    state_ = {};
    unfinished_ = false;
}

}  // namespace platform
