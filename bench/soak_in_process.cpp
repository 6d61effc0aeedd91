// A headless game played with random keys (a million unless a count is
// given): whole runs from the sound question to the quit, started again each
// time the game ends, on a virtual clock. Prints keys, seconds, stack depth
// and heap figures. Exits non-zero on a fault, never on a time: an exception
// out of the game, an exit status other than 0, a board piece out of place,
// a stack deeper late in the run than early, or heap in use that grows.
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "soak_arguments.h"
#include "game/sound_problems.h"
#include "support/random_games.h"

namespace {

using testing_support::BoardText;
using testing_support::PlayScreen;

constexpr long defaultKeys = 1'000'000;
constexpr long heapSampleEvery = 10'000;
constexpr long heapGrowthAllowed = 64 * 1024;

// Where the stack stands in the caller: the frame of this very call, kept
// out of line so that it always sits just below its caller's frame.
[[gnu::noinline]] std::uintptr_t stackHere() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

struct StackFigures {
    std::uintptr_t base = 0;  // where the program's start is called
    std::uintptr_t deepestFirstHalf = 0;
    std::uintptr_t deepestSecondHalf = 0;
    std::set<std::uintptr_t> missATurnFrames;  // one sound, one call path: one depth
    long missATurnCount = 0;
};

struct HeapFigures {
    long first = -1;
    long last = 0;
    long most = 0;
    long nextSampleAt = heapSampleEvery;
};

class InProcessSoak {
public:
    InProcessSoak(long keyCount, std::uint64_t seed)
        : keyCount_(keyCount), games_(keyCount, seed, std::string(CHORTLEON_DATA) + "/jokes.dat") {
        games_.onGameStart = [this] { stack_.base = stackHere(); };
        games_.onMove = [this](const BoardText&, PlayScreen) { watch(); };
        game::installWavePlayer([this](const std::string& file) {
            heard(file);
            return sound::PlayOutcome{};
        });
    }

    int run() {
        auto started = std::chrono::steady_clock::now();
        games_.play();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        judge();
        for (const std::string& fault : games_.faults()) std::fprintf(stderr, "fault %s\n", fault.c_str());
        report(seconds);
        return games_.faults().empty() ? 0 : 1;
    }

private:
    void watch() {
        std::uintptr_t depth = stack_.base - stackHere();
        bool firstHalf = games_.keysTaken() < keyCount_ / 2;
        std::uintptr_t& deepest = firstHalf ? stack_.deepestFirstHalf : stack_.deepestSecondHalf;
        deepest = std::max(deepest, depth);
        if (games_.keysTaken() >= heap_.nextSampleAt) sampleHeap();
    }

    void heard(const std::string& file) {
        if (file != "wavs\\glassbrk.wav") return;
        ++stack_.missATurnCount;
        stack_.missATurnFrames.insert(stackHere());
    }

    void sampleHeap() {
        long inUse = static_cast<long>(mallinfo2().uordblks);
        if (heap_.first < 0) heap_.first = inUse;
        heap_.last = inUse;
        heap_.most = std::max(heap_.most, inUse);
        heap_.nextSampleAt += heapSampleEvery;
    }

    void judge() {
        if (stack_.deepestSecondHalf > stack_.deepestFirstHalf) games_.fault("the stack went deeper in the second half");
        if (stack_.missATurnFrames.size() > 1) games_.fault("the MISS A TURN sound played at more than one stack depth");
        if (heap_.last - heap_.first > heapGrowthAllowed) games_.fault("heap in use grew");
    }

    void report(double seconds) const {
        long keys = games_.keysTaken();
        std::printf("in-process soak: %ld keys in %.1f s (%.0f keys a second), %ld games (%ld restarts)\n", keys,
                    seconds, keys / seconds, games_.games() + 1, games_.games());
        std::printf("moves by screen:");
        for (const auto& [shown, count] : games_.movesOn())
            std::printf(" %s %ld,", std::string(testing_support::playScreenName(shown)).c_str(), count);
        std::printf("\nstack: deepest %zu bytes below the program's start in the first half of the keys, %zu in the "
                    "second; MISS A TURN sound %ld times at %zu depth(s)\n",
                    static_cast<std::size_t>(stack_.deepestFirstHalf), static_cast<std::size_t>(stack_.deepestSecondHalf),
                    stack_.missATurnCount, stack_.missATurnFrames.size());
        std::printf("heap in use: %ld bytes at %ld keys, %ld at the end, %ld at most (growth %ld bytes)\n", heap_.first,
                    heapSampleEvery, heap_.last, heap_.most, heap_.last - heap_.first);
        std::printf("moves with board pieces out of place: %ld\nfaults: %zu\n", games_.movesWithBoardOutOfPlace(),
                    games_.faults().size());
    }

    long keyCount_;
    testing_support::RandomGames games_;
    StackFigures stack_;
    HeapFigures heap_;
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<soak::SoakArguments> arguments = soak::soakArguments(argc, argv, defaultKeys);
    if (!arguments) return 2;
    return InProcessSoak(arguments->keys, arguments->seed).run();
}
