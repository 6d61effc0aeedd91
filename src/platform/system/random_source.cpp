/*
 * Spreads the bits of a double over four 32-bit words of state, then steps that state once per
 * draw and scales the result to a fraction.
 */
#include "platform/seams/random_source.h"

#include <bit>
#include <cstring>

namespace platform {
namespace {

std::uint64_t splitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// Seeds at once, so that next() has a defined state even if seed() is never called.
XoshiroRandom::XoshiroRandom() { seed(0.0); }

void XoshiroRandom::seed(double value) {
    // The seed's bits (memcpy rather than std::bit_cast: the web build's
    // library has no bit_cast).
    std::uint64_t mix = 0;
    static_assert(sizeof mix == sizeof value);
    std::memcpy(&mix, &value, sizeof mix);
    // Each 64-bit word fills two entries, low half first.
    for (int i = 0; i < 4; i += 2) {
        std::uint64_t word = splitMix64(mix);
        state_[i] = static_cast<std::uint32_t>(word);
        state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
}

double XoshiroRandom::next() {
    std::uint32_t result = std::rotl(state_[1] * 5, 7) * 9;
    std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = std::rotl(state_[3], 11);
    // The largest result, 4294967295, still gives a quotient below 1.
    return result / 4294967296.0;
}

}  // namespace platform
