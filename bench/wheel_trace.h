#pragma once
// What the game asks of the kernel while its wheel spins, read from an
// strace log: the terminal writes, the polls and the waits of each step.
#include <optional>
#include <string>

namespace bench {

struct WheelStepFigures {
    double spinSeconds = 0;     // from reading the spin key to reading the stop key
    int steps = 0;              // waits of at least a few milliseconds: one a step
    int frames = 0;             // runs of writes with no wait between them
    long long writeCalls = 0;
    long long bytesWritten = 0;
    long long zeroTimeoutPolls = 0;  // checks that return at once (ncurses' typeahead check)
    long long waitingPolls = 0;      // polls with a timeout: the game waiting for a key
};

// Reads an `strace -f -ttt -e trace=read,write,poll,ppoll,nanosleep,
// clock_nanosleep` log and sums what happened between the read of
// spinKey and the read of stopKey; none when those reads are not in it.
std::optional<WheelStepFigures> wheelStepsInTrace(const std::string& log, char spinKey, char stopKey);

}  // namespace bench
