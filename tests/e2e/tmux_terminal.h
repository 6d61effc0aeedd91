#pragma once
// The real binary in a real terminal: a private tmux server running one
// 80x25 window, keys sent to it and its screen read back with colours.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct ShownCell {
    char32_t glyph = U' ';
    int foreground = -1;  // ANSI colour 0-255, -1 for the terminal's default
    int background = -1;
    bool bold = false;
    bool blink = false;
};

using ShownScreen = std::vector<std::vector<ShownCell>>;  // [row - 1][column - 1]

// Parses what `tmux capture-pane -p -e` prints into cells.
ShownScreen parseCapture(const std::string& capture, int rows, int columns);

class TmuxTerminal {
public:
    // Starts command (run through sh) in folder, in a window of the given
    // size whose TERM is terminalType.
    TmuxTerminal(const std::string& command, const std::filesystem::path& folder,
                 const std::map<std::string, std::string>& environment = {}, const std::string& terminalType = "tmux-256color",
                 int columns = 80, int rows = 25);
    ~TmuxTerminal();
    TmuxTerminal(const TmuxTerminal&) = delete;
    TmuxTerminal& operator=(const TmuxTerminal&) = delete;

    // Keys in tmux send-keys notation, e.g. "y", "Enter", "Escape", "Up", "C-c".
    void sendKey(const std::string& key);
    // Several keys in one go, in tmux send-keys notation.
    void sendKeys(const std::vector<std::string>& keys);
    // Text typed literally, character by character.
    void type(const std::string& text);
    void resize(int columns, int rows);
    // Text pasted in one go, as a terminal pastes a selection.
    void paste(const std::string& text);
    // Appends everything the program writes to the terminal to the file.
    void pipeOutputTo(const std::filesystem::path& file);

    // What capture-pane shows with its colour sequences, for parseCapture.
    std::string capture();
    ShownScreen screen();
    std::string rowText(int row);  // 1-based, as UTF-8
    // Whether text is anywhere on the screen now.
    bool shows(const std::string& text);
    // The title the program may have set through the terminal.
    std::string paneTitle();
    // Waits until the program has drawn anything at all; false on timeout.
    bool waitForDrawing(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Waits until text appears anywhere on the screen; false on timeout.
    bool waitFor(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Waits until text stands at the row and column (1-based); false on timeout.
    bool waitForAt(int row, int column, const std::string& text,
                   std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // Waits until the program in the window has ended; its exit status, or -1.
    int waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    // The pid of the program in the window.
    int programPid();
    // True while the program in the window shows its own screen (the
    // terminal's alternate screen), as a full-screen program does.
    bool alternateScreenOn();
    bool cursorVisible();

private:
    std::string tmux(const std::string& arguments);
    std::string socket_;
    int rows_, columns_;
};

std::string utf8(char32_t glyph);

}  // namespace e2e
