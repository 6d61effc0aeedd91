#pragma once
// The game in a window of its own: the screen buffer drawn as a VGA text
// screen (its font, its sixteen colours, its blink) through SDL's video,
// magnified by the largest whole numbers that fit the window (smoothed where
// none does), and the keys read from SDL and mapped to the codes the
// terminal gives. Alt+Enter switches between the window and the full
// screen, Alt+A between square pixels and the 4:3 picture. SDL is loaded
// when the window opens.
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/seams/display.h"
#include "platform/seams/keyboard.h"
#include "platform/system/sdl_library_name.h"
#include "platform/vga/vga_cell_dots.h"
#include "platform/vga/vga_font_files.h"
#include "platform/vga/vga_palette.h"
#include "platform/window/window_layout.h"

namespace platform {

// Why no window could be opened: no font, no SDL, no display. One line.
struct WindowUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// There is no display to open a window on: the game was started with none.
struct NoDisplay : WindowUnavailable {
    using WindowUnavailable::WindowUnavailable;
};

struct WindowOptions {
    std::string library = sdlLibraryName;
    std::span<const FontFile> fonts = vgaFontFiles;
    CellWidth cellWidth = CellWidth::NineDots;  // VGA's text mode: 720x400
    BoardShape shape = BoardShape::SquarePixels;
    // The steady clock that blink and the frame pacing read; the host's by
    // default.
    std::function<double()> steadySeconds;
    // Where the line goes when the display is lost.
    std::FILE* errors = stderr;
    // Where each key and each drawn frame is logged with its steady time,
    // for the benchmark; none when empty.
    std::string frameLog;
};

class WindowConsole : public Display, public Keyboard {
public:
    // Throws WindowUnavailable.
    explicit WindowConsole(WindowOptions options = {});
    ~WindowConsole() override;
    WindowConsole(const WindowConsole&) = delete;
    WindowConsole& operator=(const WindowConsole&) = delete;

    void present(const ScreenCells& cells, ScreenChange change) override;
    std::string takeKey() override;
    void waitForKey(double maxSeconds) override;
    void endIfInterrupted() override;

    // What the window shows, for the tests and the screenshot.
    PixelSize windowSize() const;
    Rgb pixelAt(int x, int y) const;
    BoardPlacement placement() const;
    long framesDrawn() const;
    bool fullScreen() const;
    bool pointerShown() const;
    void resize(PixelSize size);
    void toggleFullScreen();
    void toggleShape();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
