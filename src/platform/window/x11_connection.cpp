#include "platform/window/x11_connection.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

namespace platform {
namespace {

// Xlib's I/O error handler must not return: Xlib ends the program when it
// does.
using IoErrorHandler = int (*)(Display* connection);

constexpr const char* x11Library = "libX11.so.6";

std::FILE* lostErrors = nullptr;
const char* lostLine = "";
int lostStatus = 1;

int endTheGame(Display*) {
    std::fputs(lostLine, lostErrors);
    std::fputc('\n', lostErrors);
    std::fflush(lostErrors);
    ::_exit(lostStatus);
}

// A function of the X library SDL has loaded, or nullptr. The look-up's
// own count on the library is given back: SDL keeps it loaded.
template <class Function>
Function* x11Function(const char* name) {
    void* library = dlopen(x11Library, RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return nullptr;
    auto* function = reinterpret_cast<Function*>(dlsym(library, name));
    dlclose(library);
    return function;
}

}  // namespace

void endOnLostDisplay(std::FILE* errors, const char* line, int status) {
    auto* setHandler = x11Function<IoErrorHandler(IoErrorHandler)>("XSetIOErrorHandler");
    if (setHandler == nullptr) return;
    lostErrors = errors;
    lostLine = line;
    lostStatus = status;
    setHandler(&endTheGame);
}

std::optional<PixelSize> sizeOnXServer(const SdlVideoFunctions& sdl, SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (sdl.windowWmInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    auto* geometry = x11Function<decltype(XGetGeometry)>("XGetGeometry");
    if (geometry == nullptr) return std::nullopt;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (geometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth) == 0)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace platform
