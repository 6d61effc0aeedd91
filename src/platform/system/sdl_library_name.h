#pragma once
// SDL's shared library, which the sound and the window load when they are
// first used.
namespace platform {

inline constexpr const char* sdlLibraryName = "libSDL2-2.0.so.0";

}  // namespace platform
