/*
 * Loads SDL at run time and hands out a table of its functions, one for each library name. The
 * first request for a name opens the library and looks up the functions; later ones get the
 * remembered result. One mutex guards the table and the log wish together, so the wish reaches
 * libraries loaded before it and after it alike.
 */
#include "platform/host/sdl_library.h"

#include <dlfcn.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

namespace platform {
namespace {

std::atomic<bool> sdlLogDiscarded{false};

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

template <class Function>
bool lookUp(void* library, const char* name, Function& function) {
    // dlsym returns an untyped address, so the compiler cannot check that a field's type matches
    // the real function.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlFunctions> functionsOf(void* library) {
    SdlFunctions sdl{};
    // All or nothing: the first missing name ends the chain, and a library lacking even one
    // function counts as not loadable.
    bool found = lookUp(library, "SDL_InitSubSystem", sdl.initSubSystem) &&
                 lookUp(library, "SDL_QuitSubSystem", sdl.quitSubSystem) &&
                 lookUp(library, "SDL_SetHintWithPriority", sdl.setHintWithPriority) &&
                 lookUp(library, "SDL_ResetHint", sdl.resetHint) &&
                 lookUp(library, "SDL_GetCurrentAudioDriver", sdl.currentAudioDriver) &&
                 lookUp(library, "SDL_OpenAudioDevice", sdl.openAudioDevice) &&
                 lookUp(library, "SDL_CloseAudioDevice", sdl.closeAudioDevice) &&
                 lookUp(library, "SDL_PauseAudioDevice", sdl.pauseAudioDevice) &&
                 lookUp(library, "SDL_LockAudioDevice", sdl.lockAudioDevice) &&
                 lookUp(library, "SDL_UnlockAudioDevice", sdl.unlockAudioDevice) &&
                 lookUp(library, "SDL_QueueAudio", sdl.queueAudio) &&
                 lookUp(library, "SDL_GetQueuedAudioSize", sdl.queuedAudioSize) &&
                 lookUp(library, "SDL_LogSetOutputFunction", sdl.logSetOutputFunction);
    if (!found) return std::nullopt;
    return sdl;
}

std::mutex loadedLock;
std::map<std::string, std::optional<SdlFunctions>> loaded;  // by library name, failures too

void applyLogWish(const SdlFunctions& sdl) {
    if (sdlLogDiscarded) sdl.logSetOutputFunction(&discardLogMessage, nullptr);
}

}  // namespace

// The library stays loaded for good: SDL may leave threads and exit handlers
// behind it.
const SdlFunctions* loadSdl(const std::string& library) {
    std::lock_guard lock(loadedLock);
    auto known = loaded.find(library);
    if (known == loaded.end()) {
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A failure is stored as an empty entry, so asking again for the same name does not try
        // the library again.
        known = loaded.emplace(library, handle != nullptr ? functionsOf(handle) : std::nullopt).first;
        if (known->second) applyLogWish(*known->second);
    }
    // The pointer outlives the lock: std::map does not move its entries when others are added, and
    // none is erased here.
    return known->second ? &*known->second : nullptr;
}

void discardSdlLog() {
    std::lock_guard lock(loadedLock);
    // Set before the loop so that a library loaded later is silenced by loadSdl.
    sdlLogDiscarded = true;
    for (const auto& [name, sdl] : loaded)
        if (sdl) applyLogWish(*sdl);
}

}  // namespace platform
