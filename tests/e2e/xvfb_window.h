#pragma once
// The real binary in a window on a private X server (Xvfb): keys typed with
// xdotool, the window grabbed with xwd and read back as cells, the window
// closed as a window manager closes it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/window_screen.h"
#include "e2e/xwd_image.h"

namespace e2e {

// Xvfb, xdotool and xwd are all there; else why not, for a skip.
std::string missingWindowTools();

// A window at the top of the server's tree: its title and the kind of
// window it says it is (the end of _NET_WM_WINDOW_TYPE: "DIALOG", "NORMAL",
// or empty when it says none).
struct TopWindow {
    unsigned long id = 0;
    std::string title;
    std::string type;
};
std::vector<TopWindow> topWindows(const std::string& display);

// The icon a window gives task bars (_NET_WM_ICON): its first image, each
// pixel as 0xAARRGGBB.
struct WindowIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
WindowIcon iconOf(const std::string& display, unsigned long window);

// Asks the window to close, as a window manager's close button does.
void closeWindow(const std::string& display, unsigned long window);

class XvfbServer {
public:
    XvfbServer(int width = 1920, int height = 1080);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    int pid_ = -1;
    std::string display_;
};

class GameInWindow {
public:
    // Runs binary with the arguments in folder on the display, standard
    // input from /dev/null and its output in files: no terminal anywhere.
    GameInWindow(const std::string& display, const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment = {});
    ~GameInWindow();
    GameInWindow(const GameInWindow&) = delete;
    GameInWindow& operator=(const GameInWindow&) = delete;

    // Waits until the window titled Chortleon is there and takes the keys.
    bool waitForWindow(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    unsigned long windowId() const { return window_; }

    std::optional<RgbImage> grab();
    WindowCells cells();
    // Waits until the game has drawn anything at all.
    bool waitForDrawing(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Waits until the text shows anywhere, or at the 1-based row and column.
    bool waitFor(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(15));
    bool waitForAt(int row, int column, const std::string& text,
                   std::chrono::milliseconds timeout = std::chrono::seconds(15));

    // Keys by their X names ("Return", "n", "ctrl+c", "alt+Return").
    void key(const std::string& keys);
    void type(const std::string& text);
    // Asks the window to close, as a window manager's close button does.
    void close();
    // Cuts the game's connection to the X server (xdotool windowkill).
    void kill();

    // The program's exit status once it ended, -1 on timeout.
    int waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    std::string errorOutput() const;
    int pid() const { return pid_; }

private:
    bool waitForCells(const std::function<bool(const WindowCells&)>& done, std::chrono::milliseconds timeout);

    std::string display_;
    std::filesystem::path output_;
    int pid_ = -1;
    std::optional<int> status_;
    unsigned long window_ = 0;
    platform::Cp437Font font_;
    std::optional<WindowScreenReader> reader_;
};

}  // namespace e2e
