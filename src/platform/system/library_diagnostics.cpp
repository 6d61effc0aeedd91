#include "platform/system/library_diagnostics.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/system/sdl_library.h"

namespace platform {
namespace {

// fd 2 itself is redirected, not just the stderr stream, because the
// libraries below SDL write to the descriptor directly.
// Returns a stream on where fd 2 led before, or nullptr.
std::FILE* pointStandardErrorAtNullDevice() {
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    int nullDevice = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nullDevice < 0) {
        if (original >= 0) close(original);
        return nullptr;
    }
    std::fflush(stderr);
    dup2(nullDevice, STDERR_FILENO);
    close(nullDevice);
    return original >= 0 ? fdopen(original, "w") : nullptr;
}

}  // namespace

std::FILE* silenceLibraryDiagnostics() {
    discardSdlLog();
    std::FILE* original = pointStandardErrorAtNullDevice();
    return original != nullptr ? original : stderr;
}

}  // namespace platform
