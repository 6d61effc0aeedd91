#pragma once
// The few SDL2 functions the host audio uses, looked up in SDL's library when
// the sound first needs them instead of linked into the program: a game that
// plays no sound never loads SDL, nor the dozens of libraries it pulls in
// (X11, Wayland, PulseAudio and more). SDL's own headers give the types.
#include <SDL.h>

#include <string>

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

// The functions of the library of that name, loaded on the first call and
// kept for the rest of the program; nullptr when the library cannot be
// loaded or lacks one of them.
const SdlFunctions* loadSdl(const std::string& library);

// SDL's log goes nowhere, from now on or from when SDL is loaded.
void discardSdlLog();

}  // namespace platform
