#include "wheel_trace.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

namespace bench {
namespace {

// A wait this long or longer is the pause between two wheel steps; the
// game's shorter waits are its key polls.
constexpr long long stepWaitNanoseconds = 5'000'000;

struct TracedCall {
    double time = 0;
    std::string name;
    std::string arguments;  // as strace prints them, up to the result
    long long result = -1;
};

// "PID SECONDS name(arguments) = result ..." or the resumed half of a call
// another thread interrupted, "PID SECONDS <... name resumed>...) = result".
std::optional<TracedCall> parseLine(const std::string& line) {
    std::istringstream fields(line);
    std::string pid;
    TracedCall call;
    if (!(fields >> pid >> call.time)) return std::nullopt;
    std::string rest;
    std::getline(fields, rest);
    std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string::npos || rest.find("<unfinished ...>") != std::string::npos) return std::nullopt;
    rest = rest.substr(start);
    if (rest.starts_with("<... ")) rest = rest.substr(5);
    std::size_t nameEnd = rest.find_first_of("( ");
    std::size_t resultAt = rest.rfind(") = ");
    if (nameEnd == std::string::npos || resultAt == std::string::npos) return std::nullopt;
    call.name = rest.substr(0, nameEnd);
    call.arguments = rest.substr(nameEnd, resultAt - nameEnd);
    call.result = std::atoll(rest.c_str() + resultAt + 4);
    return call;
}

long long numberAfter(const std::string& text, std::string_view label) {
    std::size_t at = text.find(label);
    return at == std::string::npos ? 0 : std::atoll(text.c_str() + at + label.size());
}

constexpr long long noTimeout = -1;

// The timeout a sleep or ppoll gives as its first timespec, or poll as its
// last argument in milliseconds; noTimeout for a wait without one.
long long timeoutNanoseconds(const TracedCall& call) {
    if (call.name == "poll") {
        std::size_t comma = call.arguments.rfind(", ");
        long long milliseconds = comma == std::string::npos ? 0 : std::atoll(call.arguments.c_str() + comma + 2);
        return milliseconds < 0 ? noTimeout : milliseconds * 1'000'000;
    }
    if (call.arguments.find("tv_sec=") == std::string::npos) return noTimeout;
    return numberAfter(call.arguments, "tv_sec=") * 1'000'000'000 + numberAfter(call.arguments, "tv_nsec=");
}

bool isPoll(const TracedCall& call) { return call.name == "poll" || call.name == "ppoll"; }
bool isSleep(const TracedCall& call) { return call.name == "nanosleep" || call.name == "clock_nanosleep"; }

bool readsKey(const TracedCall& call, char key) {
    return call.name == "read" && call.arguments.starts_with("(0, \"" + std::string(1, key) + "\"");
}

void count(const TracedCall& call, WheelStepFigures& figures, bool& inFrame) {
    if (call.name == "write") {
        ++figures.writeCalls;
        if (call.result > 0) figures.bytesWritten += call.result;
        if (!inFrame) ++figures.frames;
        inFrame = true;
        return;
    }
    if (!isPoll(call) && !isSleep(call)) return;
    long long timeout = timeoutNanoseconds(call);
    if (isPoll(call)) ++(timeout == 0 ? figures.zeroTimeoutPolls : figures.waitingPolls);
    if (timeout != 0) inFrame = false;
    if (timeout == noTimeout || timeout >= stepWaitNanoseconds) ++figures.steps;
}

}  // namespace

std::optional<WheelStepFigures> wheelStepsInTrace(const std::string& log, char spinKey, char stopKey) {
    std::istringstream lines(log);
    std::string line;
    WheelStepFigures figures;
    std::optional<double> spinStart;
    bool inFrame = false;
    while (std::getline(lines, line)) {
        std::optional<TracedCall> call = parseLine(line);
        if (!call) continue;
        if (!spinStart) {
            if (readsKey(*call, spinKey)) spinStart = call->time;
            continue;
        }
        if (readsKey(*call, stopKey)) {
            figures.spinSeconds = call->time - *spinStart;
            return figures;
        }
        count(*call, figures, inFrame);
    }
    return std::nullopt;
}

}  // namespace bench
