#include "platform/window/window_console.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/seams/program_end.h"
#include "platform/system/host_clock.h"
#include "platform/system/sdl_library.h"
#include "platform/vga/blink_timing.h"
#include "platform/vga/vga_font.h"
#include "platform/vga/vga_renderer.h"
#include "platform/window/pointer_visibility.h"
#include "platform/window/scaled_pixels.h"
#include "platform/window/window_icon.h"
#include "platform/window/window_keys.h"
#include "platform/window/x11_connection.h"

namespace platform {
namespace {

constexpr const char* windowTitle = "Chortleon";
constexpr int interruptExitStatus = 130;  // as the terminal ends on Ctrl-C
// Closing the window ends the game as a terminal that hangs up does.
constexpr int closedExitStatus = signalExitBase + SIGHUP;
// The window shrinks to a quarter of the board at the least.
constexpr int smallestWindowPart = 4;
// When the display does not say how often it refreshes.
constexpr int assumedRefreshHertz = 60;

constexpr const char* lostDisplayLine = "chortleon: the window's display connection was lost";
constexpr const char* noDisplayProblem = "cannot open a window: no display found";

// SDL falls back on drivers whose windows no one sees; they serve only
// when SDL_VIDEODRIVER asks for them, as the tests do.
bool showsNothing(const char* driver) {
    std::string_view name = driver != nullptr ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = name == "offscreen" || name == "dummy" || name == "evdev";
    return invisible && (asked == nullptr || name != asked);
}

[[noreturn]] void interrupt(int status) { throw ProgramEnd{status, {}, {}, false}; }

// Whole milliseconds, rounded up so that a wait never wakes before its time.
Sint32 waitMilliseconds(double seconds) {
    double milliseconds = std::ceil(std::max(0.0, seconds) * 1000);
    return static_cast<Sint32>(std::min(milliseconds, static_cast<double>(std::numeric_limits<Sint32>::max())));
}

}  // namespace

struct WindowConsole::Impl {
    explicit Impl(WindowOptions chosen);
    ~Impl();

    void openWindow();
    PixelSize sizeForScreen() const;
    void close();
    void toggleFullScreen();
    void toggleShape();
    PixelSize boardSize() const { return {renderer->width(), renderer->height()}; }
    double now() const { return options.steadySeconds(); }

    // ---- events
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleAllEvents();
    void queueKey(std::string key);

    // ---- drawing
    bool drawingDue(double at) const;
    double secondsUntilDrawing(double at) const;
    void drawIfDue();
    void draw(BlinkPhase phase);
    PixelSize shownArea(SDL_Surface* surface) const;
    void drawWhole(SDL_Surface* surface);
    void drawChangedCells(SDL_Surface* surface);
    void copyToSurface(SDL_Surface* surface, PixelRect boardPart, std::vector<SDL_Rect>* updated);
    void logEvent(const char* what, double at) const;

    WindowOptions options;
    BoardShape shape = BoardShape::SquarePixels;
    std::optional<Cp437Font> font;
    std::optional<VgaTextRenderer> renderer;
    const SdlVideoFunctions* sdl = nullptr;
    SDL_Window* window = nullptr;
    double framePeriod = 1.0 / assumedRefreshHertz;

    ScreenCells latest{};
    bool cellsPending = true;  // latest differs from what was last drawn
    bool wholePending = true;  // the window needs every pixel again
    bool shownHasBlink = false;
    BlinkPhase shownPhase = BlinkPhase::On;
    double lastFrameAt = -std::numeric_limits<double>::infinity();
    long frames = 0;
    BoardPlacement shownPlacement;
    PixelSize windowedSize;  // while the full screen is on
    std::vector<std::uint32_t> scaled;
    std::deque<std::string> keys;
    // Alt+A may also type its letter, as text that comes right after it.
    bool dropChordText = false;
    PointerVisibility pointer;
    std::FILE* frameLog = nullptr;
};

WindowConsole::Impl::Impl(WindowOptions chosen) : options(std::move(chosen)), shape(options.shape) {
    if (!options.steadySeconds) options.steadySeconds = &HostClock::steadyNow;
    VgaFontLoading loading = loadVgaFont(options.fonts);
    if (!loading.font) throw WindowUnavailable(loading.problem);
    font = std::move(loading.font);
    renderer.emplace(*font, options.cellWidth);
    sdl = loadSdlVideo(options.library);
    if (sdl == nullptr) throw WindowUnavailable("cannot open a window: SDL2 (" + options.library + ") cannot be loaded");
    try {
        openWindow();
    } catch (...) {
        close();
        throw;
    }
    if (!options.frameLog.empty()) frameLog = std::fopen(options.frameLog.c_str(), "a");
}

void WindowConsole::Impl::openWindow() {
    // Signals keep their usual effect (SDL would turn Ctrl-C in the starting
    // terminal into a close), and a game waiting at a prompt lets the screen
    // saver start.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->setHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's pixels are the driver's own framebuffer (shared memory on
    // X): no GPU renderer is started for a text screen, and the window is
    // not made again for one.
    sdl->setHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (sdl->initSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(std::string("cannot open a window: ") + sdl->getError());
    if (showsNothing(sdl->currentVideoDriver())) throw NoDisplay(noDisplayProblem);
    endOnLostDisplay(options.errors, lostDisplayLine, closedExitStatus);
    PixelSize size = sizeForScreen();
    window = sdl->createWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE);
    if (window == nullptr) throw WindowUnavailable(std::string("cannot open a window: ") + sdl->getError());
    giveWindowItsIcon(*sdl, window);
    sdl->setWindowMinimumSize(window, boardSize().width / smallestWindowPart, boardSize().height / smallestWindowPart);
    SDL_DisplayMode mode{};
    int display = sdl->windowDisplayIndex(window);
    if (sdl->currentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod = 1.0 / mode.refresh_rate;
    sdl->startTextInput();
    sdl->showCursor(SDL_DISABLE);  // hidden over the window, as on a DOS screen
}

// The board as it would stand on the whole of the screen's usable area.
PixelSize WindowConsole::Impl::sizeForScreen() const {
    SDL_Rect usable{0, 0, boardSize().width, boardSize().height};
    sdl->displayUsableBounds(0, &usable);
    return initialWindowSize({usable.w, usable.h}, boardSize(), shape);
}

WindowConsole::Impl::~Impl() { close(); }

// The window goes; SDL's video stays up until the program ends. Quitting it
// here, right before the program ends, now and then ended the program with
// status 1 instead of its own (from the X connection's close, as far as can
// be seen).
void WindowConsole::Impl::close() {
    if (frameLog != nullptr) std::fclose(frameLog);
    frameLog = nullptr;
    if (window != nullptr) {
        sdl->stopTextInput();
        sdl->destroyWindow(window);
    }
    window = nullptr;
}

void WindowConsole::Impl::logEvent(const char* what, double at) const {
    if (frameLog == nullptr) return;
    std::fprintf(frameLog, "%s %.6f\n", what, at);
    std::fflush(frameLog);
}

// ---- events

// The full screen keeps the desktop's resolution: the board is magnified
// there as in a window. Back in a window, the window takes its size again
// itself: not every video driver (nor X without a window manager) gives it
// back.
void WindowConsole::Impl::toggleFullScreen() {
    wholePending = true;
    if (sdl->windowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        sdl->setWindowFullscreen(window, 0);
        sdl->setWindowSize(window, windowedSize.width, windowedSize.height);
        return;
    }
    sdl->windowSizeOf(window, &windowedSize.width, &windowedSize.height);
    sdl->setWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// In a window the window takes the size of the new shape on the screen; the
// full screen keeps its size.
void WindowConsole::Impl::toggleShape() {
    shape = shape == BoardShape::SquarePixels ? BoardShape::FourByThree : BoardShape::SquarePixels;
    wholePending = true;
    if (sdl->windowFlags(window) & SDL_WINDOW_FULLSCREEN) return;
    PixelSize size = sizeForScreen();
    sdl->setWindowSize(window, size.width, size.height);
}

void WindowConsole::Impl::queueKey(std::string key) {
    if (key.empty()) return;
    logEvent("key", now());
    keys.push_back(std::move(key));
}

void WindowConsole::Impl::handleKey(const SDL_KeyboardEvent& key) {
    SDL_Keycode code = key.keysym.sym;
    Uint16 modifiers = key.keysym.mod;
    if (isInterrupt(code, modifiers)) interrupt(interruptExitStatus);
    dropChordText = false;
    if (isFullScreenToggle(code, modifiers)) {
        if (key.repeat == 0) toggleFullScreen();
        return;
    }
    if (isShapeToggle(code, modifiers)) {
        if (key.repeat == 0) toggleShape();
        dropChordText = true;
        return;
    }
    queueKey(gameKeyForKeyCode(code, modifiers));
}

void WindowConsole::Impl::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: interrupt(closedExitStatus);
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT:
        if (std::exchange(dropChordText, false)) break;
        for (char key : gameKeysForText(event.text.text)) queueKey(std::string(1, key));
        break;
    case SDL_MOUSEMOTION:
        if (pointer.moved(now())) sdl->showCursor(SDL_ENABLE);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) interrupt(closedExitStatus);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
            wholePending = true;
        break;
    default: break;
    }
}

// The display is asked once for what it has: each of SDL's polls would ask
// it again, dozens of reads for a game that waits at a prompt.
void WindowConsole::Impl::handleAllEvents() {
    sdl->pumpEvents();
    SDL_Event event;
    while (sdl->peepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
}

// ---- drawing

// Something to draw: new cells, a window to fill again, or a blink phase
// that changes how the board looks.
bool WindowConsole::Impl::drawingDue(double at) const {
    return cellsPending || wholePending || (shownHasBlink && blinkPhaseAt(at) != shownPhase);
}

// How long until drawing is due and a display frame has passed since the
// last one, or the pointer is to go; infinite while neither is to come.
double WindowConsole::Impl::secondsUntilDrawing(double at) const {
    double untilPointerGoes = pointer.secondsUntilHidden(at);
    double untilFrame = std::max(0.0, lastFrameAt + framePeriod - at);
    if (cellsPending || wholePending) return std::min(untilFrame, untilPointerGoes);
    if (!shownHasBlink) return untilPointerGoes;
    return std::min(untilPointerGoes, std::max(untilFrame, nextBlinkChangeAfter(at) - at));
}

void WindowConsole::Impl::drawIfDue() {
    double at = now();
    if (pointer.hideIfStill(at)) sdl->showCursor(SDL_DISABLE);
    if (!drawingDue(at) || at < lastFrameAt + framePeriod) return;
    draw(blinkPhaseAt(at));
    lastFrameAt = at;
}

void WindowConsole::Impl::draw(BlinkPhase phase) {
    SDL_Surface* surface = sdl->windowSurface(window);
    if (surface == nullptr) return;
    bool anyCellChanged = renderer->render(latest, phase);
    cellsPending = false;
    shownHasBlink = renderer->anyBlinkShows(latest);
    shownPhase = phase;
    if (wholePending) {
        drawWhole(surface);
    } else if (anyCellChanged) {
        drawChangedCells(surface);
    } else {
        return;
    }
    ++frames;
    logEvent("frame", now());
}

// The part of the surface the window shows: all of it, but for a full
// screen that was never granted (X without a window manager), where the
// window kept its size.
PixelSize WindowConsole::Impl::shownArea(SDL_Surface* surface) const {
    PixelSize area{surface->w, surface->h};
    if (!(sdl->windowFlags(window) & SDL_WINDOW_FULLSCREEN)) return area;
    std::optional<PixelSize> real = sizeOnXServer(*sdl, window);
    if (!real) return area;
    return {std::min(area.width, real->width), std::min(area.height, real->height)};
}

void WindowConsole::Impl::drawWhole(SDL_Surface* surface) {
    wholePending = false;
    shownPlacement = placeBoard(shownArea(surface), boardSize(), shape);
    sdl->fillRect(surface, nullptr, sdl->mapRgb(surface->format, 0, 0, 0));  // the borders are black
    copyToSurface(surface, {0, 0, renderer->width(), renderer->height()}, nullptr);
    sdl->updateWindowSurface(window);
}

// Each row of cells that changed is copied from its first changed cell to
// its last. A smoothed board mixes neighbouring cells' pixels: it is
// smoothed again as a whole.
void WindowConsole::Impl::drawChangedCells(SDL_Surface* surface) {
    std::vector<SDL_Rect> updated;
    if (shownPlacement.smoothed()) {
        copyToSurface(surface, {0, 0, renderer->width(), renderer->height()}, &updated);
    } else {
        const CellMask& changed = renderer->changedCells();
        const int cellWidth = renderer->width() / screenColumns;
        const int cellHeight = renderer->height() / screenRows;
        for (int row = 0; row < screenRows; ++row) {
            const auto& cells = changed[row];
            auto first = std::find(cells.begin(), cells.end(), true);
            if (first == cells.end()) continue;
            auto last = std::find(cells.rbegin(), cells.rend(), true).base();
            int left = static_cast<int>(first - cells.begin());
            int count = static_cast<int>(last - first);
            copyToSurface(surface, {left * cellWidth, row * cellHeight, count * cellWidth, cellHeight}, &updated);
        }
    }
    if (!updated.empty()) sdl->updateWindowSurfaceRects(window, updated.data(), static_cast<int>(updated.size()));
}

// The part of the board, magnified (or the whole board, smoothed) and
// placed, into the window's pixels where it falls inside the window.
void WindowConsole::Impl::copyToSurface(SDL_Surface* surface, PixelRect boardPart, std::vector<SDL_Rect>* updated) {
    const BoardPlacement& placed = shownPlacement;
    PixelRect target{placed.left, placed.top, placed.size.width, placed.size.height};
    if (placed.smoothed()) {
        smoothPixels(renderer->pixels(), renderer->width(), renderer->height(), target.width, target.height, scaled);
    } else {
        target = {placed.left + boardPart.left * placed.across, placed.top + boardPart.top * placed.down,
                  boardPart.width * placed.across, boardPart.height * placed.down};
        scalePixels(renderer->pixels(), renderer->width(), boardPart, placed.across, placed.down, scaled);
    }
    PixelRect shown = clippedTo(target, surface->w, surface->h);
    if (shown.width == 0 || shown.height == 0) return;
    const int scaledPitch = target.width * static_cast<int>(sizeof(std::uint32_t));
    const std::uint32_t* from = scaled.data() + static_cast<std::ptrdiff_t>(shown.top - target.top) * target.width +
                                (shown.left - target.left);
    bool locked = SDL_MUSTLOCK(surface) && sdl->lockSurface(surface) == 0;
    auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(shown.top) * surface->pitch +
               static_cast<std::ptrdiff_t>(shown.left) * surface->format->BytesPerPixel;
    sdl->convertPixels(shown.width, shown.height, SDL_PIXELFORMAT_RGB888, from, scaledPitch, surface->format->format, to,
                       surface->pitch);
    if (locked) sdl->unlockSurface(surface);
    if (updated != nullptr) updated->push_back({shown.left, shown.top, shown.width, shown.height});
}

// ---------------------------------------------------------------------------

WindowConsole::WindowConsole(WindowOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

WindowConsole::~WindowConsole() = default;

void WindowConsole::present(const ScreenCells& cells, ScreenChange change) {
    impl_->handleAllEvents();
    if (change == ScreenChange::Drawn && std::memcmp(&cells, &impl_->latest, sizeof cells) != 0) {
        impl_->latest = cells;
        impl_->cellsPending = true;
    }
    impl_->drawIfDue();
}

std::string WindowConsole::takeKey() {
    impl_->handleAllEvents();
    impl_->drawIfDue();
    if (impl_->keys.empty()) return {};
    std::string key = std::move(impl_->keys.front());
    impl_->keys.pop_front();
    return key;
}

// Sleeps in SDL until an event, a frame still to be drawn, the next blink
// change of a board that blinks, or the end of the wait.
void WindowConsole::waitForKey(double maxSeconds) {
    Impl& impl = *impl_;
    impl.handleAllEvents();
    impl.drawIfDue();
    if (!impl.keys.empty() || maxSeconds <= 0) return;
    double seconds = std::min(maxSeconds, impl.secondsUntilDrawing(impl.now()));
    SDL_Event event;
    if (impl.sdl->waitEventTimeout(&event, waitMilliseconds(seconds))) impl.handle(event);
    impl.handleAllEvents();
    impl.drawIfDue();
}

void WindowConsole::endIfInterrupted() {
    impl_->handleAllEvents();
    impl_->drawIfDue();
}

PixelSize WindowConsole::windowSize() const {
    SDL_Surface* surface = impl_->sdl->windowSurface(impl_->window);
    return surface ? PixelSize{surface->w, surface->h} : PixelSize{};
}

Rgb WindowConsole::pixelAt(int x, int y) const {
    SDL_Surface* surface = impl_->sdl->windowSurface(impl_->window);
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
    const auto* at = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
                     static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel;
    Uint32 pixel = 0;
    std::memcpy(&pixel, at, surface->format->BytesPerPixel);
    Rgb colour;
    impl_->sdl->getRgb(pixel, surface->format, &colour.red, &colour.green, &colour.blue);
    return colour;
}

BoardPlacement WindowConsole::placement() const { return impl_->shownPlacement; }

long WindowConsole::framesDrawn() const { return impl_->frames; }

bool WindowConsole::pointerShown() const { return impl_->sdl->showCursor(SDL_QUERY) == SDL_ENABLE; }

bool WindowConsole::fullScreen() const { return impl_->sdl->windowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN; }

void WindowConsole::resize(PixelSize size) {
    impl_->sdl->setWindowSize(impl_->window, size.width, size.height);
    impl_->handleAllEvents();
}

void WindowConsole::toggleFullScreen() {
    impl_->toggleFullScreen();
    impl_->handleAllEvents();
}

void WindowConsole::toggleShape() {
    impl_->toggleShape();
    impl_->handleAllEvents();
}

}  // namespace platform
