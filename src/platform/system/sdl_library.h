#pragma once
// The SDL2 functions the host audio and the window use, looked up in SDL's
// library when the sound or the window first needs them instead of linked
// into the program: a game in the terminal that plays no sound never loads
// SDL, nor the dozens of libraries it pulls in (X11, Wayland, PulseAudio and
// more). SDL's own headers give the types.
#include <SDL.h>

#include <string>

struct SDL_SysWMinfo;

namespace platform {

struct SdlFunctions {
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_SetHintWithPriority) setHintWithPriority;
    decltype(&SDL_ResetHint) resetHint;
    decltype(&SDL_GetCurrentAudioDriver) currentAudioDriver;
    decltype(&SDL_OpenAudioDevice) openAudioDevice;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&SDL_LockAudioDevice) lockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) unlockAudioDevice;
    decltype(&SDL_QueueAudio) queueAudio;
    decltype(&SDL_GetQueuedAudioSize) queuedAudioSize;
    decltype(&SDL_LogSetOutputFunction) logSetOutputFunction;
};

// What the window draws and reads its keys with.
struct SdlVideoFunctions {
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_GetError) getError;
    decltype(&SDL_GetCurrentVideoDriver) currentVideoDriver;
    decltype(&SDL_GetDisplayUsableBounds) displayUsableBounds;
    decltype(&SDL_GetCurrentDisplayMode) currentDisplayMode;
    decltype(&SDL_CreateWindow) createWindow;
    decltype(&SDL_DestroyWindow) destroyWindow;
    decltype(&SDL_SetWindowMinimumSize) setWindowMinimumSize;
    decltype(&SDL_SetWindowSize) setWindowSize;
    decltype(&SDL_GetWindowSize) windowSizeOf;
    decltype(&SDL_GetWindowFlags) windowFlags;
    decltype(&SDL_GetWindowDisplayIndex) windowDisplayIndex;
    decltype(&SDL_SetWindowFullscreen) setWindowFullscreen;
    decltype(&SDL_GetWindowSurface) windowSurface;
    decltype(&SDL_UpdateWindowSurface) updateWindowSurface;
    decltype(&SDL_UpdateWindowSurfaceRects) updateWindowSurfaceRects;
    decltype(&SDL_FillRect) fillRect;
    decltype(&SDL_MapRGB) mapRgb;
    decltype(&SDL_GetRGB) getRgb;
    decltype(&SDL_LockSurface) lockSurface;
    decltype(&SDL_UnlockSurface) unlockSurface;
    decltype(&SDL_ConvertPixels) convertPixels;
    decltype(&SDL_PeepEvents) peepEvents;
    decltype(&SDL_WaitEventTimeout) waitEventTimeout;
    decltype(&SDL_PumpEvents) pumpEvents;
    decltype(&SDL_StartTextInput) startTextInput;
    decltype(&SDL_StopTextInput) stopTextInput;
    decltype(&SDL_ShowCursor) showCursor;
    decltype(&SDL_ShowSimpleMessageBox) showSimpleMessageBox;
    decltype(&SDL_CreateRGBSurfaceWithFormatFrom) createRgbSurfaceWithFormatFrom;
    decltype(&SDL_SetWindowIcon) setWindowIcon;
    decltype(&SDL_FreeSurface) freeSurface;
    // SDL_GetWindowWMInfo, whose header brings the X library's along.
    SDL_bool (*windowWmInfo)(SDL_Window* window, SDL_SysWMinfo* info);
};

// The functions of the library of that name, loaded on the first call and
// kept for the rest of the program; nullptr when the library cannot be
// loaded or lacks one of them.
const SdlFunctions* loadSdl(const std::string& library);
const SdlVideoFunctions* loadSdlVideo(const std::string& library);

// SDL's log goes nowhere, from now on or from when SDL is loaded.
void discardSdlLog();

}  // namespace platform
