// A long scripted game: control passes through thousands of states of play,
// and neither the stack nor the heap grows with them.
#include <malloc.h>

#include <gtest/gtest.h>

#include "sound/card_problem.h"
#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;

struct Sample {
    std::uintptr_t frame;
    std::size_t heapInUse;
};

TEST_F(RoundTest, ThousandsOfActionsKeepStackAndHeapFlat) {
    constexpr int cycles = 1500;
    useJoke("Clue?", "Tot");
    headless.keys.type("y");
    for (int cycle = 0; cycle < cycles; ++cycle) {
        spinsLandOn({5});               // MISS A TURN
        headless.keys.type("qn");        // quit? no
        headless.keys.type("r k");       // spin, miss the turn
        headless.keys.type("sc");        // solve? cancel
        headless.keys.type("i123456");   // six pages of instructions
        headless.keys.type("sgtot\rk");  // solve it: a new round...
        headless.random.values.push_back(testing_support::jokeDrawFor(1));
        headless.keys.type("y");         // ...which is accepted
    }
    std::vector<Sample> glassBreaks;
    std::size_t soundCount = 0;
    headless.session.playWave = [&](const std::string& file) {
        ++soundCount;
        if (file == "wavs\\glassbrk.wav")
            glassBreaks.push_back({reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)), mallinfo2().uordblks});
        return sound::PlayOutcome{};
    };
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_TRUE(headless.keys.empty()) << "the whole script was played";
    ASSERT_EQ(glassBreaks.size(), static_cast<std::size_t>(cycles));
    EXPECT_GT(soundCount, 20u * cycles);
    for (const Sample& sample : glassBreaks) ASSERT_EQ(sample.frame, glassBreaks.front().frame) << "the stack grew";
    long heapGrowth = static_cast<long>(glassBreaks.back().heapInUse) - static_cast<long>(glassBreaks[10].heapInUse);
    EXPECT_LT(heapGrowth, 64 * 1024) << "heap in use grew by " << heapGrowth << " bytes";
    // The players take turns to solve, so each won half the bonuses; the
    // scores wrapped at 16 bits on the way.
    EXPECT_EQ(score(1), static_cast<std::int16_t>(200 * cycles / 2));
    EXPECT_EQ(score(2), static_cast<std::int16_t>(200 * cycles / 2));
}

}  // namespace
