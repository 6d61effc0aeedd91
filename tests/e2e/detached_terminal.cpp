/*
 * Runs a program on a pseudo-terminal of its own, in a session that has no controlling terminal.
 * The constructor opens the pair, writes a shell command from folder, environment and program, and
 * forks; the child puts the far side on its standard streams, and the shell then replaces itself
 * with the program, so pid_ is the program's own. Output gathers in output_ as waitForOutput reads
 * it. close drops the near side while the program may go on, waitForEnd reaps it, and the
 * destructor kills what is left before it looks at the sanitizer reports.
 */
#include "e2e/detached_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "e2e/sanitizer_reports.h"
#include "e2e/shell_commands.h"

namespace e2e {
namespace {

constexpr unsigned short terminalColumns = 80;
constexpr unsigned short terminalRows = 25;
constexpr int shellFailedStatus = 127;

double seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Opens the side the test holds, and sizes it before the program starts, so that its first look
// finds 25 rows by 80 columns. O_NOCTTY keeps it from becoming the test runner's controlling
// terminal.
int openTerminalSide() {
    int side = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (side < 0 || ::grantpt(side) != 0 || ::unlockpt(side) != 0) throw std::runtime_error("cannot make a terminal");
    winsize size{terminalRows, terminalColumns, 0, 0};
    ::ioctl(side, TIOCSWINSZ, &size);
    return side;
}

// In the child: a new session without a controlling terminal, the
// program's standard streams on the terminal all the same.
[[noreturn]] void runDetached(const std::string& terminalPath, const std::string& command) {
    ::setsid();
    // After setsid the child leads a session without a terminal, and on Linux a plain open would
    // make this one its controlling terminal; O_NOCTTY prevents that, so closing the other side
    // sends no SIGHUP.
    int program = ::open(terminalPath.c_str(), O_RDWR | O_NOCTTY);
    if (program < 0) ::_exit(shellFailedStatus);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(program, stream);
    // A descriptor that is itself one of the three streams must stay open.
    if (program > STDERR_FILENO) ::close(program);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(shellFailedStatus);
}

}  // namespace

DetachedTerminal::DetachedTerminal(const std::string& program, const std::filesystem::path& folder,
                                   const std::map<std::string, std::string>& environment)
    : name_("chortleon-detached-" + std::to_string(::getpid()) + "-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())) {
    terminal_ = openTerminalSide();
    std::string terminalPath = ::ptsname(terminal_);
    std::string exports = "unset BLASTER; export LC_ALL=C.UTF-8 TERM=tmux-256color; " + sanitizerExports(name_);
    // Values are quoted but names are not, so each key must be a plain shell variable name.
    for (const auto& [variable, value] : environment) exports += "export " + variable + "=" + quoted(value) + "; ";
    std::string command = "cd " + quoted(folder.string()) + " && " + exports + "exec " + quoted(program);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the program");
    if (pid_ == 0) {
        ::close(terminal_);
        runDetached(terminalPath, command);
    }
}

DetachedTerminal::~DetachedTerminal() {
    // waitForEnd sets pid_ to -1 once it has reaped the program, so a number the system may have
    // given to another process is not killed here.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    close();
    failOnSanitizerReports(name_);
}

// Searches all output since the start, so text that came earlier succeeds at once. These are raw
// bytes: text drawn in pieces with cursor moves between them is not found.
bool DetachedTerminal::waitForOutput(const std::string& text, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (output_.find(text) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || terminal_ < 0) return false;
        pollfd side{terminal_, POLLIN, 0};
        if (::poll(&side, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        ssize_t count = ::read(terminal_, buffer, sizeof buffer);
        // On Linux the read fails once the program's side is closed, which ends the wait before
        // the timeout.
        if (count <= 0) return false;
        output_.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

void DetachedTerminal::type(const std::string& bytes) {
    if (::write(terminal_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot type on the terminal");
}

void DetachedTerminal::close() {
    if (terminal_ >= 0) ::close(terminal_);
    terminal_ = -1;
}

std::optional<DetachedTerminal::Ending> DetachedTerminal::waitForEnd(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        rusage usage{};
        if (::wait4(pid_, &status, WNOHANG, &usage) == pid_) {
            pid_ = -1;
            // An end by SIGHUP, signal 1, gives 129.
            int ending = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
            return Ending{ending, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
        }
        // Checked after the wait, so even a timeout of zero looks once.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Fields 14 and 15 of /proc/PID/stat, in clock ticks; the name in field 2
// is in parentheses and may hold blanks, so counting starts after it.
double DetachedTerminal::cpuSecondsSoFar() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t afterName = line.rfind(')');
    if (afterName == std::string::npos) throw std::runtime_error("cannot read the program's processor time");
    // Skips the parenthesis and the blank, so the next word is field 3; the loop then drops fields
    // 3 to 13.
    std::istringstream fields(line.substr(afterName + 2));
    std::string field;
    for (int skipped = 3; skipped < 14; ++skipped) fields >> field;
    long userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace e2e
