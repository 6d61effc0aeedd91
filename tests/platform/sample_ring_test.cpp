/*
 * Checks that SampleRing hands bytes back in the order they went in, first on one thread across
 * the wrap, then between a producer and a consumer thread. Both push and pop may move fewer bytes
 * than asked, so callers go by the returned count.
 */
#include "platform/audio/sample_ring.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

// Values wrap after 255, so byte 256 is 0 again.
std::vector<std::uint8_t> counting(std::size_t from, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t index = 0; index < count; ++index) bytes[index] = static_cast<std::uint8_t>(from + index);
    return bytes;
}

TEST(SampleRing, KeepsOrderAcrossTheWrapAndTakesNoMoreThanFits) {
    SampleRing ring(16);
    std::vector<std::uint8_t> out(16);
    EXPECT_EQ(ring.push(counting(0, 10).data(), 10), 10u);
    EXPECT_EQ(ring.pop(out.data(), 6), 6u);
    EXPECT_EQ(ring.push(counting(10, 20).data(), 20), 12u);  // 4 left + 12 new fill it
    EXPECT_EQ(ring.size(), 16u);
    EXPECT_EQ(ring.pop(out.data(), 16), 16u);
    // Bytes 0 to 5 left with the first pop and 22 to 29 were refused, leaving 6 to 21.
    EXPECT_EQ(out, counting(6, 16));
    EXPECT_EQ(ring.pop(out.data(), 1), 0u);
}

TEST(SampleRing, ConsumerOnAnotherThreadGetsEveryByteInOrder) {
    constexpr std::size_t total = 1 << 20;
    SampleRing ring(256);
    std::vector<std::uint8_t> received;
    received.reserve(total);
    std::thread consumer([&] {
        std::uint8_t chunk[100];
        while (received.size() < total) {
            std::size_t taken = ring.pop(chunk, sizeof chunk);
            received.insert(received.end(), chunk, chunk + taken);
        }
    });
    std::vector<std::uint8_t> all = counting(0, total);
    // A full ring takes 0 bytes and the loop simply tries again.
    for (std::size_t sent = 0; sent < total;) sent += ring.push(all.data() + sent, std::min<std::size_t>(77, total - sent));
    consumer.join();
    EXPECT_EQ(received, all);
}

}  // namespace
}  // namespace platform
