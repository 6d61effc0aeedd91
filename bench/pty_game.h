#pragma once
// The real binary on a pseudo-terminal the bench opens itself: nothing
// stands between the game's writes and the bench's reads, so the times of
// its first byte and of each echo are taken to the microsecond.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "process_figures.h"

namespace bench {

// The last byte of a burst of output, and the game's CPU when it was read.
struct OutputEnd {
    CpuSample last;
    bool arrived = false;  // false: nothing came at all
};

class PtyGame {
public:
    // Starts binary in folder at the given size with exactly this
    // environment ("NAME=value" each).
    PtyGame(const std::string& binary, const std::filesystem::path& folder, const std::vector<std::string>& environment,
            int columns, int rows);
    ~PtyGame();
    PtyGame(const PtyGame&) = delete;
    PtyGame& operator=(const PtyGame&) = delete;

    int pid() const { return pid_; }
    // Seconds from just before the fork to the first byte the game wrote,
    // or none when nothing came in time. Its CPU at that byte is kept.
    std::optional<double> waitForFirstByte(std::chrono::milliseconds timeout);
    const CpuSample& atFirstByte() const { return atFirstByte_; }
    // Reads until nothing has come for `quiet`.
    OutputEnd readUntilQuiet(std::chrono::milliseconds quiet);
    // Writes the bytes and gives the time just before the write.
    std::chrono::steady_clock::time_point send(std::string_view bytes);
    // Writes the key and gives the seconds until the first byte came back,
    // or none after the timeout.
    std::optional<double> echoSeconds(std::string_view key, std::chrono::milliseconds timeout);
    long long bytesRead() const { return bytesRead_; }

private:
    // Waits up to the timeout for output and reads what there is; when it
    // came, or none.
    std::optional<std::chrono::steady_clock::time_point> readSome(std::chrono::milliseconds timeout);
    int master_ = -1;
    int pid_ = -1;
    long long bytesRead_ = 0;
    CpuSample atFirstByte_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace bench
