#include "platform/host/library_diagnostics.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

bool silenced = false;
std::FILE* savedStandardError = nullptr;

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

// fd 2 itself is redirected, not just the stderr stream, because the
// libraries below SDL write to the descriptor directly.
void pointStandardErrorAtNullDevice() {
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    int nullDevice = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nullDevice < 0) {
        if (original >= 0) close(original);
        return;
    }
    std::fflush(stderr);
    dup2(nullDevice, STDERR_FILENO);
    close(nullDevice);
    if (original >= 0) savedStandardError = fdopen(original, "w");
}

}  // namespace

void silenceLibraryDiagnostics() {
    SDL_LogSetOutputFunction(&discardLogMessage, nullptr);
    if (silenced) return;
    silenced = true;
    pointStandardErrorAtNullDevice();
}

std::FILE* originalStandardError() { return savedStandardError != nullptr ? savedStandardError : stderr; }

}  // namespace platform
