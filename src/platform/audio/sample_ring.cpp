/*
 * Passes bytes between two threads using two counters that only grow, apart from wrapping at the
 * type's limit. Each side advances its own counter after copying, with a release store that the
 * other side's acquire load pairs with, so neither touches bytes the other is still using.
 */
#include "platform/audio/sample_ring.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

// A power-of-two size lets a mask replace the remainder: 100 becomes 128 with mask 127.
SampleRing::SampleRing(std::size_t minimumCapacity)
    : buffer_(std::bit_ceil(std::max<std::size_t>(minimumCapacity, 1))), indexMask_(buffer_.size() - 1) {}

std::size_t SampleRing::push(const std::uint8_t* bytes, std::size_t count) {
    std::size_t written = written_.load(std::memory_order_relaxed);
    std::size_t read = read_.load(std::memory_order_acquire);
    count = std::min(count, buffer_.size() - (written - read));
    // With capacity 8, written 14 and read 9, 3 bytes fit: two go to places 6 and 7, one to place
    // 0.
    std::size_t start = written & indexMask_;
    std::size_t firstPart = std::min(count, buffer_.size() - start);
    std::memcpy(buffer_.data() + start, bytes, firstPart);
    std::memcpy(buffer_.data(), bytes + firstPart, count - firstPart);
    written_.store(written + count, std::memory_order_release);
    return count;
}

std::size_t SampleRing::pop(std::uint8_t* bytes, std::size_t count) {
    std::size_t read = read_.load(std::memory_order_relaxed);
    std::size_t written = written_.load(std::memory_order_acquire);
    count = std::min(count, written - read);
    std::size_t start = read & indexMask_;
    std::size_t firstPart = std::min(count, buffer_.size() - start);
    std::memcpy(bytes, buffer_.data() + start, firstPart);
    std::memcpy(bytes + firstPart, buffer_.data(), count - firstPart);
    read_.store(read + count, std::memory_order_release);
    return count;
}

std::size_t SampleRing::size() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

void SampleRing::clear() { read_.store(written_.load(std::memory_order_relaxed), std::memory_order_release); }

}  // namespace platform
