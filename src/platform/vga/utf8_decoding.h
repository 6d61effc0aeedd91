#pragma once
// Reading UTF-8, the encoding of console fonts' Unicode tables and of the
// text SDL reports typed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// One UTF-8 character at bytes[at], advancing at past it; none when the
// bytes there are not UTF-8 (at then stays where it was).
std::optional<char32_t> decodeUtf8(std::span<const std::uint8_t> bytes, std::size_t& at);

}  // namespace platform
