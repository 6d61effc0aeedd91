#include "platform/window/window_icon.h"

#include "platform/window/icon_pixels.h"

namespace platform {

constexpr int iconBitsPerPixel = 32;

// SDL copies the pixels: the surface around them goes at once. A window
// without its icon is still a window, so a failure is let pass.
void giveWindowItsIcon(const SdlVideoFunctions& sdl, SDL_Window* window) {
    SDL_Surface* icon = sdl.createRgbSurfaceWithFormatFrom(const_cast<std::uint8_t*>(iconRgba.data()), iconWidth, iconHeight,
                                                           iconBitsPerPixel, iconWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    sdl.setWindowIcon(window, icon);
    sdl.freeSurface(icon);
}

}  // namespace platform
