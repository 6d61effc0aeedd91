/*
 * Decodes one UTF-8 character: the lead byte sets the length, each following byte adds six bits,
 * and the caller's position moves only after every check has passed.
 */
#include "platform/vga/utf8_decoding.h"

namespace platform {

std::optional<char32_t> decodeUtf8(std::span<const std::uint8_t> bytes, std::size_t& at) {
    std::uint8_t lead = bytes[at];
    int following = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                  : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
    if (following < 0 || bytes.size() - at <= static_cast<std::size_t>(following)) return std::nullopt;
    constexpr char32_t smallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    // For 0xE2, with two bytes following, the mask is 0x0F and leaves 2.
    char32_t codePoint = following == 0 ? lead : lead & (0x3F >> following);
    for (int index = 1; index <= following; ++index) {
        std::uint8_t next = bytes[at + static_cast<std::size_t>(index)];
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes start at.
    if (codePoint < smallestOfLength[following] || codePoint > 0x10FFFF) return std::nullopt;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return std::nullopt;
    at += static_cast<std::size_t>(following) + 1;
    return codePoint;
}

}  // namespace platform
