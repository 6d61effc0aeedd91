/*
 * Runs a program as the child of a pseudo-terminal and times its output from the master side. All
 * reading goes through readSome, which stamps the arrival and counts the bytes; the timing methods
 * build on it. waitForFirstByte measures from the start, so it must be the first call that reads.
 * Before echoSeconds the output should have been drained with readUntilQuiet, since any output
 * still waiting would be taken for the echo.
 */
#include "pty_game.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

// How long the game may take to end after SIGTERM before it is killed.
constexpr auto endGrace = std::chrono::seconds(5);

// The pointers lead into the strings themselves, so texts must outlive them and stay unchanged.
// The closing null is how execve finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

PtyGame::PtyGame(const std::string& binary, const std::filesystem::path& folder,
                 const std::vector<std::string>& environment, int columns, int rows) {
    std::vector<std::string> arguments{binary};
    std::vector<std::string> variables = environment;
    // Made before the fork, so the child has nothing to allocate before it calls execve.
    std::vector<char*> argv = pointersTo(arguments), envp = pointersTo(variables);
    std::string where = folder.string();
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    // Taken before the fork, so process creation and program loading count towards the first byte.
    started_ = std::chrono::steady_clock::now();
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("cannot open a pseudo-terminal");
    if (pid_ == 0) {
        // The folder is changed first, so a relative binary path is looked up from there. Should
        // either call fail, _exit ends the child without running the parent's destructors or
        // flushing its copied buffers.
        if (::chdir(where.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
}

// The game restores the terminal as it ends, so its output is drained
// until it has gone.
PtyGame::~PtyGame() {
    ::kill(pid_, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + endGrace;
    // With WNOHANG, waitpid gives 0 while the child still runs, and it reaps the child once it has
    // ended.
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        readSome(std::chrono::milliseconds(10));
    }
    ::close(master_);
}

std::optional<std::chrono::steady_clock::time_point> PtyGame::readSome(std::chrono::milliseconds timeout) {
    pollfd output{master_, POLLIN, 0};
    if (::poll(&output, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
    // Stamped before the read, so the time spent copying the bytes is left out.
    auto arrived = std::chrono::steady_clock::now();
    std::array<char, 65536> buffer{};
    ssize_t count = ::read(master_, buffer.data(), buffer.size());
    if (count <= 0) {
        // The game has closed its side: wait as if nothing came.
        std::this_thread::sleep_for(timeout);
        // Without the sleep above, a closed terminal would make poll return at once and a waiting
        // loop would spin.
        return std::nullopt;
    }
    bytesRead_ += count;
    return arrived;
}

std::optional<double> PtyGame::waitForFirstByte(std::chrono::milliseconds timeout) {
    auto arrived = readSome(timeout);
    if (!arrived) return std::nullopt;
    atFirstByte_ = sampleCpu(pid_);
    return std::chrono::duration<double>(*arrived - started_).count();
}

OutputEnd PtyGame::readUntilQuiet(std::chrono::milliseconds quiet) {
    OutputEnd end;
    // Each read starts the quiet time afresh, so the loop lasts as long as output keeps coming
    // with shorter gaps.
    while (readSome(quiet)) {
        // Which read is the last is known only afterwards, so the CPU is sampled after each one.
        end.last = sampleCpu(pid_);
        end.arrived = true;
    }
    return end;
}

std::chrono::steady_clock::time_point PtyGame::send(std::string_view bytes) {
    auto before = std::chrono::steady_clock::now();
    // A partial write counts as a failure too; the rest is not sent again.
    if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write to the pseudo-terminal");
    return before;
}

std::optional<double> PtyGame::echoSeconds(std::string_view key, std::chrono::milliseconds timeout) {
    auto sent = send(key);
    auto arrived = readSome(timeout);
    if (!arrived) return std::nullopt;
    return std::chrono::duration<double>(*arrived - sent).count();
}

}  // namespace bench
