#pragma once
// A ring of sample bytes between one producer thread (the card's side) and
// one consumer thread (the audio device's callback), without locks.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class SampleRing {
public:
    // Holds at least minimumCapacity bytes.
    explicit SampleRing(std::size_t minimumCapacity);

    // Producer side: appends as many bytes as fit and says how many did.
    std::size_t push(const std::uint8_t* bytes, std::size_t count);
    // Consumer side: takes up to count of the oldest bytes.
    std::size_t pop(std::uint8_t* bytes, std::size_t count);

    std::size_t size() const;
    std::size_t capacity() const { return buffer_.size(); }
    // Only while no consumer runs.
    void clear();

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t indexMask_;
    // Bytes ever written and ever read; their difference is what the ring holds.
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace platform
