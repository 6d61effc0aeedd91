/*
 * Borrows SDL's video functions for one error box without a parent window, and returns silently
 * when loadSdlVideo gives null.
 */
#include "platform/window/problem_box.h"

#include "platform/system/sdl_library.h"

namespace platform {

void showProblemBox(const std::string& problem, const std::string& library) {
    const SdlVideoFunctions* sdl = loadSdlVideo(library);
    if (sdl == nullptr) return;
    sdl->showSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Chortleon", problem.c_str(), nullptr);
}

}  // namespace platform
