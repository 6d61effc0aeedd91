#include "platform/window/lost_display.h"

#include <dlfcn.h>
#include <unistd.h>

namespace platform {
namespace {

// Xlib's I/O error handler takes the connection, which is not looked at
// here, and must not return: Xlib ends the program when it does.
using IoErrorHandler = int (*)(void* connection);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

constexpr const char* x11Library = "libX11.so.6";

std::FILE* lostErrors = nullptr;
const char* lostLine = "";
int lostStatus = 1;

int endTheGame(void*) {
    std::fputs(lostLine, lostErrors);
    std::fputc('\n', lostErrors);
    std::fflush(lostErrors);
    ::_exit(lostStatus);
}

}  // namespace

void endOnLostDisplay(std::FILE* errors, const char* line, int status) {
    void* library = dlopen(x11Library, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return;
    auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(library, "XSetIOErrorHandler"));
    if (setHandler != nullptr) {
        lostErrors = errors;
        lostLine = line;
        lostStatus = status;
        setHandler(&endTheGame);
    }
    dlclose(library);  // only the count the look-up added: SDL keeps it loaded
}

}  // namespace platform
