#pragma once
// The real binary on a terminal of its own that is not its controlling
// terminal: the program runs in a session with none, so that when the
// terminal goes away no hang-up signal reaches it, as when whatever leads
// the session ignores SIGHUP (nohup, a shell with trap '' HUP) and stays.
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>

namespace e2e {

class DetachedTerminal {
public:
    // Starts the program in folder on a new 80x25 terminal of type
    // tmux-256color, with BLASTER unset and the environment's settings.
    DetachedTerminal(const std::string& program, const std::filesystem::path& folder,
                     const std::map<std::string, std::string>& environment = {});
    // Ends the program if it still runs.
    ~DetachedTerminal();
    DetachedTerminal(const DetachedTerminal&) = delete;
    DetachedTerminal& operator=(const DetachedTerminal&) = delete;

    // Reads what the program writes until text has come; false on timeout.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Bytes as typed on the terminal.
    void type(const std::string& bytes);
    // The terminal goes away: its other side is closed.
    void close();

    struct Ending {
        int status;         // the exit status, or 128 + N for an end by signal N
        double cpuSeconds;  // processor time the program used in all
    };
    // Waits for the program's end; nothing when it has not ended in time.
    std::optional<Ending> waitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Processor time the running program has used so far.
    double cpuSecondsSoFar() const;
    pid_t programPid() const { return pid_; }

private:
    std::string name_;
    pid_t pid_ = -1;
    int terminal_ = -1;
    std::string output_;
};

}  // namespace e2e
