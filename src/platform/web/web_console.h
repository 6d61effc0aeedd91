#pragma once
// The game in a browser tab: the screen buffer drawn as a VGA text screen
// (the window's renderer: its font, its sixteen colours, its blink) into the
// page's canvas, magnified by whole numbers of the screen's pixels, and the
// page's key events mapped to the codes the terminal gives. Waiting for a key
// gives the tab back to the browser until a key, a resize or the next blink.
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/seams/display.h"
#include "platform/seams/keyboard.h"
#include "platform/vga/blink_timing.h"
#include "platform/vga/vga_font.h"
#include "platform/vga/vga_renderer.h"
#include "platform/web/canvas_layout.h"

namespace platform::web {

// What the page does with a key event, as bits.
enum KeyEventAnswer : int {
    preventBrowserUse = 1,
    wakeTheGame = 2,
    toggleFullScreen = 4,
};

class WebConsole : public Display, public Keyboard {
public:
    // The page reaches the one console there is through the exported
    // functions of web_console.cpp.
    explicit WebConsole(const Cp437Font& font);
    ~WebConsole() override;
    WebConsole(const WebConsole&) = delete;
    WebConsole& operator=(const WebConsole&) = delete;

    void present(const ScreenCells& cells, ScreenChange change) override;
    std::string takeKey() override;
    void waitForKey(double maxSeconds) override;
    void endIfInterrupted() override { drawIfDue(); }

    // A key event of the page (see web_keys.h); a KeyEventAnswer. In the
    // Worker build the page calls it on its own thread, beside the game's.
    int acceptKey(std::string_view keyValue, unsigned modifiers);

private:
    void drawIfDue();
    void followTabSize();
    void showChangedRows();
    void showRect(int top, int height, int left, int width);
    double secondsUntilBlinkChange(double now) const;

    VgaTextRenderer renderer_;
    ScreenCells latest_{};
    bool cellsPending_ = true;
    bool shownHasBlink_ = false;
    BlinkPhase shownPhase_ = BlinkPhase::On;
    CanvasLayout layout_;
    double viewport_[3] = {0, 0, 0};
    std::vector<std::uint8_t> rgba_;
    std::mutex keysLock_;
    std::deque<std::string> keys_;
};

}  // namespace platform::web
