#pragma once
// Characters from the bytes a terminal sends, in the locale's encoding (UTF-8
// or a single-byte one). A byte that cannot go on the character begun drops
// what came before it and starts afresh, so no byte after a bad one is lost.
#include <cwchar>
#include <optional>

namespace platform {

class CharacterAssembly {
public:
    // The character this byte completes, or nothing while it is unfinished
    // or when the byte begins no character.
    std::optional<char32_t> add(unsigned char byte);
    // Forgets an unfinished character, as when a key without one comes.
    void drop();

private:
    std::mbstate_t state_{};
    bool unfinished_ = false;
};

}  // namespace platform
