/*
 * Loads a library by name at run time and hands out tables of pointers to its functions, one table
 * for sound and one for video. A request goes through functionsFrom, which answers from a map or
 * else gets the handle, looks up every name and keeps the outcome, failure included. Both tables
 * of one library share a single handle. The wish to discard the log may come before or after
 * loading: it is kept in a flag that later lookups read, and is applied at once to the handles
 * already open. One mutex covers all of this.
 */
#include "platform/system/sdl_library.h"

#include <dlfcn.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

namespace platform {
namespace {

std::atomic<bool> sdlLogDiscarded{false};

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

// The pointer's type is deduced from the table member passed in, so the cast always fits the
// member. Nothing ties the name to the member, though: a name paired with the wrong member still
// compiles and goes wrong only when called.
template <class Function>
bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlFunctions> functionsOf(void* library) {
    SdlFunctions sdl{};
    // The chain stops at the first name that is missing, leaving the members after it null, which
    // is why an incomplete table is never handed out.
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

std::optional<SdlVideoFunctions> videoFunctionsOf(void* library) {
    SdlVideoFunctions sdl{};
    // A function added to the video table needs its line here too; without one its pointer stays
    // null while the table still counts as complete.
    bool found = lookUp(library, "SDL_InitSubSystem", sdl.initSubSystem) &&
                 lookUp(library, "SDL_SetHint", sdl.setHint) &&
                 lookUp(library, "SDL_GetError", sdl.getError) &&
                 lookUp(library, "SDL_GetCurrentVideoDriver", sdl.currentVideoDriver) &&
                 lookUp(library, "SDL_GetDisplayUsableBounds", sdl.displayUsableBounds) &&
                 lookUp(library, "SDL_GetCurrentDisplayMode", sdl.currentDisplayMode) &&
                 lookUp(library, "SDL_CreateWindow", sdl.createWindow) &&
                 lookUp(library, "SDL_DestroyWindow", sdl.destroyWindow) &&
                 lookUp(library, "SDL_SetWindowMinimumSize", sdl.setWindowMinimumSize) &&
                 lookUp(library, "SDL_SetWindowSize", sdl.setWindowSize) &&
                 lookUp(library, "SDL_GetWindowSize", sdl.windowSizeOf) &&
                 lookUp(library, "SDL_GetWindowFlags", sdl.windowFlags) &&
                 lookUp(library, "SDL_GetWindowDisplayIndex", sdl.windowDisplayIndex) &&
                 lookUp(library, "SDL_SetWindowFullscreen", sdl.setWindowFullscreen) &&
                 lookUp(library, "SDL_GetWindowSurface", sdl.windowSurface) &&
                 lookUp(library, "SDL_UpdateWindowSurface", sdl.updateWindowSurface) &&
                 lookUp(library, "SDL_UpdateWindowSurfaceRects", sdl.updateWindowSurfaceRects) &&
                 lookUp(library, "SDL_FillRect", sdl.fillRect) &&
                 lookUp(library, "SDL_MapRGB", sdl.mapRgb) &&
                 lookUp(library, "SDL_GetRGB", sdl.getRgb) &&
                 lookUp(library, "SDL_LockSurface", sdl.lockSurface) &&
                 lookUp(library, "SDL_UnlockSurface", sdl.unlockSurface) &&
                 lookUp(library, "SDL_ConvertPixels", sdl.convertPixels) &&
                 lookUp(library, "SDL_PeepEvents", sdl.peepEvents) &&
                 lookUp(library, "SDL_WaitEventTimeout", sdl.waitEventTimeout) &&
                 lookUp(library, "SDL_PumpEvents", sdl.pumpEvents) &&
                 lookUp(library, "SDL_StartTextInput", sdl.startTextInput) &&
                 lookUp(library, "SDL_StopTextInput", sdl.stopTextInput) &&
                 lookUp(library, "SDL_ShowCursor", sdl.showCursor) &&
                 lookUp(library, "SDL_ShowSimpleMessageBox", sdl.showSimpleMessageBox) &&
                 lookUp(library, "SDL_CreateRGBSurfaceWithFormatFrom", sdl.createRgbSurfaceWithFormatFrom) &&
                 lookUp(library, "SDL_SetWindowIcon", sdl.setWindowIcon) &&
                 lookUp(library, "SDL_FreeSurface", sdl.freeSurface) &&
                 lookUp(library, "SDL_GetWindowWMInfo", sdl.windowWmInfo);
    if (!found) return std::nullopt;
    return sdl;
}

// Held by the public functions for their whole run; the helpers below take it for granted and do
// not lock it themselves.
std::mutex loadedLock;
std::map<std::string, void*> handles;  // by library name, nullptr for one that would not load
// Callers keep pointers into these two maps. Entries are never erased, and a std::map does not
// move its elements when others are added, so those pointers stay good.
std::map<std::string, std::optional<SdlFunctions>> loaded;  // by library name, failures too
std::map<std::string, std::optional<SdlVideoFunctions>> loadedVideo;

// The library stays loaded for good: SDL may leave threads and exit handlers
// behind it.
void* handleOf(const std::string& library) {
    auto known = handles.find(library);
    // RTLD_NOW makes a library with unresolved symbols fail here rather than in the middle of a
    // later call. A failed load is stored as nullptr, so it is not tried again.
    if (known == handles.end()) known = handles.emplace(library, dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL)).first;
    return known->second;
}

void applyLogWish(const SdlFunctions& sdl) {
    if (sdlLogDiscarded) sdl.logSetOutputFunction(&discardLogMessage, nullptr);
}

// The set of functions of the library, looked up once; every set found
// also hears whether SDL's log is to be discarded.
template <class Functions, class Finder>
const Functions* functionsFrom(std::map<std::string, std::optional<Functions>>& sets, const std::string& library,
                               Finder find) {
    auto known = sets.find(library);
    if (known == sets.end()) {
        void* handle = handleOf(library);
        // An empty table is stored as well, so a library that failed once answers nullptr from
        // then on without a new search.
        known = sets.emplace(library, handle != nullptr ? find(handle) : std::nullopt).first;
        // The sound table is looked up even when the video one was asked for, since only it holds
        // the function that redirects the log. Doing this for both tables of one library merely
        // sets the same output twice.
        if (std::optional<SdlFunctions> audio = handle != nullptr ? functionsOf(handle) : std::nullopt) applyLogWish(*audio);
    }
    return known->second ? &*known->second : nullptr;
}

}  // namespace

const SdlFunctions* loadSdl(const std::string& library) {
    std::lock_guard lock(loadedLock);
    return functionsFrom(loaded, library, functionsOf);
}

const SdlVideoFunctions* loadSdlVideo(const std::string& library) {
    std::lock_guard lock(loadedLock);
    return functionsFrom(loadedVideo, library, videoFunctionsOf);
}

void discardSdlLog() {
    std::lock_guard lock(loadedLock);
    sdlLogDiscarded = true;
    // The flag is set before this walk, so libraries loaded later pick it up in functionsFrom.
    // Names that would not load have a null handle and are passed over.
    for (const auto& [name, handle] : handles)
        if (std::optional<SdlFunctions> sdl = handle != nullptr ? functionsOf(handle) : std::nullopt) applyLogWish(*sdl);
}

}  // namespace platform
