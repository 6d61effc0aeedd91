/*
 * Measures what a busy-polling DOS program costs under DOSBox, by running it as a child process.
 * The polling program and a configuration that starts it go into a temporary folder, then DOSBox
 * is forked, given time to settle, sampled over the window and killed. A child that could not
 * start or ended early gives no figure.
 */
#include "dosbox_idle.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "process_figures.h"
#include "support/headless_game.h"

namespace bench {
namespace {

// mov ah,1; int 16h; jmp short back to the mov: "is a key waiting?" forever.
constexpr unsigned char keyboardPoll[] = {0xB4, 0x01, 0xCD, 0x16, 0xEB, 0xFA};
// Keeps DOSBox's own start-up work out of the measured window.
constexpr auto settle = std::chrono::seconds(2);

std::string configFor(const std::filesystem::path& drive) {
    std::ostringstream config;
    config << "[sdl]\nfullscreen=false\n"
           << "[autoexec]\nmount c " << drive.string() << "\nc:\nPOLL.COM\n";
    return config.str();
}

// DOSBox with its output thrown away and its home in the folder, where it
// may leave its own settings file.
int startDosbox(const std::filesystem::path& dosbox, const std::filesystem::path& folder) {
    // These strings must outlive the exec call, since argv and envp hold only pointers into them.
    std::string program = dosbox.string(), config = (folder / "dosbox.conf").string();
    std::string home = "HOME=" + folder.string();
    std::vector<char*> argv{program.data(), const_cast<char*>("-conf"), config.data(), nullptr};
    // This list replaces the inherited environment entirely, so nothing else set for the bench
    // reaches DOSBox.
    std::vector<char*> envp{home.data(), const_cast<char*>("SDL_VIDEODRIVER=dummy"),
                            const_cast<char*>("SDL_AUDIODRIVER=dummy"), nullptr};
    int pid = ::fork();
    if (pid == 0) {
        int nothing = ::open("/dev/null", O_RDWR);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    return pid;
}

// SIGKILL cannot be ignored, so the wait ends, and it reaps the child.
void stop(int pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

std::optional<std::filesystem::path> findDosbox() {
    const char* path = std::getenv("PATH");
    // An unset PATH reads as empty: the loop never runs.
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::filesystem::path candidate = std::filesystem::path(folder) / "dosbox";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::optional<double> dosboxPollingPercent(const std::filesystem::path& dosbox, std::chrono::duration<double> window) {
    testing_support::TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "drive");
    // The temporary stream closes at the semicolon, so the program is complete before DOSBox
    // starts.
    std::ofstream(folder.path() / "drive" / "POLL.COM", std::ios::binary)
        .write(reinterpret_cast<const char*>(keyboardPoll), sizeof keyboardPoll);
    folder.write("dosbox.conf", configFor(folder.path() / "drive"));
    int pid = startDosbox(dosbox, folder.path());
    if (pid < 0) return std::nullopt;
    std::this_thread::sleep_for(settle);
    // Zero means still running; otherwise, as after a failed exec (exit 127), there is nothing
    // left to stop.
    if (::waitpid(pid, nullptr, WNOHANG) != 0) return std::nullopt;
    double percent = percentOfCoreOver(pid, window);
    stop(pid);
    return percent;
}

}  // namespace bench
