/*
 * Runs a program inside a private tmux server and turns what tmux captures back into cells with
 * glyphs and colours. Every action goes through one shell call of tmux on a socket named for this
 * object, so the object's state is little more than that name and the window's size. Keys go in
 * through send-keys, and the waiting methods poll captures until the wanted text appears or the
 * time is up. Colour captures are parsed by a pen that colour sequences change and each character
 * copies. The constructor starts the server, and the destructor ends it, waits for the program and
 * only then looks for sanitizer reports.
 */
#include "e2e/tmux_terminal.h"

#include "e2e/sanitizer_reports.h"
#include "e2e/shell_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace e2e {
namespace {

// Reads one character and moves position past it. For the bytes E2 95 94 the lead byte announces
// two more and keeps its low four bits, 2; adding six bits twice gives 0x95 and then 0x2554, which
// is '╔'.
char32_t decodeUtf8(const std::string& text, std::size_t& position) {
    auto byte = static_cast<unsigned char>(text[position++]);
    if (byte < 0x80) return byte;
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    char32_t code = byte & (0x3F >> extra);
    // A character cut off by the end of the text stops here, so position never goes beyond the
    // text.
    for (int i = 0; i < extra && position < text.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[position++]) & 0x3F);
    return code;
}

void applySgr(const std::vector<int>& codes, ShownCell& pen) {
    // A sequence without parameters, ESC[m, means the same as ESC[0m: back to the default colours
    // and no attributes.
    if (codes.empty()) {
        pen = ShownCell{};
        return;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int code = codes[i];
        // Codes work from left to right on the same pen, so a 0 in the middle clears only what
        // came before it. The bright colours follow the eight plain ones: 94 becomes 94 - 90 + 8 =
        // 12.
        if (code == 0) pen = ShownCell{};
        else if (code == 1) pen.bold = true;
        else if (code == 22) pen.bold = false;
        else if (code == 5) pen.blink = true;
        else if (code == 25) pen.blink = false;
        else if (code >= 30 && code <= 37) pen.foreground = code - 30;
        else if (code == 39) pen.foreground = -1;
        else if (code >= 40 && code <= 47) pen.background = code - 40;
        else if (code == 49) pen.background = -1;
        else if (code >= 90 && code <= 97) pen.foreground = code - 90 + 8;
        else if (code >= 100 && code <= 107) pen.background = code - 100 + 8;
        else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
            (code == 38 ? pen.foreground : pen.background) = codes[i + 2];
            // The two parameters used up are skipped. Otherwise 38;5;1 would set colour 1 and then
            // also be read as blink (5) and bold (1).
            i += 2;
        }
    }
}

// A process that has ended, reaped or not.
bool processEnded(int pid) {
    // Signal 0 sends nothing and only asks whether the process can be signalled.
    if (::kill(pid, 0) != 0) return true;
    // A process that has ended but is not yet reaped still answers the signal, so its state is
    // read from the third field of /proc/PID/stat, where Z marks a zombie.
    std::ifstream status("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    status >> pidField >> name >> state;
    return state == "Z";
}


}  // namespace

std::string utf8(char32_t glyph) {
    std::string out;
    // The reverse of decodeUtf8: the value's size decides between one and four bytes, and every
    // byte after the lead carries six bits. 0x2554 becomes E2 95 94.
    if (glyph < 0x80) {
        out += static_cast<char>(glyph);
    } else if (glyph < 0x800) {
        out += static_cast<char>(0xC0 | (glyph >> 6));
        out += static_cast<char>(0x80 | (glyph & 0x3F));
    } else if (glyph < 0x10000) {
        out += static_cast<char>(0xE0 | (glyph >> 12));
        out += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (glyph & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (glyph >> 18));
        out += static_cast<char>(0x80 | ((glyph >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (glyph & 0x3F));
    }
    return out;
}

// What a VT100's line-drawing set shows for each character while it is
// shifted in (tmux's capture keeps the shift bytes).
char32_t lineDrawingGlyph(char32_t character) {
    // Characters without an entry come back unchanged, so ordinary text is not lost while the set
    // is shifted in.
    switch (character) {
        case 'j': return U'┘';
        case 'k': return U'┐';
        case 'l': return U'┌';
        case 'm': return U'└';
        case 'n': return U'┼';
        case 'q': return U'─';
        case 't': return U'├';
        case 'u': return U'┤';
        case 'v': return U'┴';
        case 'w': return U'┬';
        case 'x': return U'│';
        case 'a': return U'▒';
        case '0': return U'█';
        default: return character;
    }
}

ShownScreen parseCapture(const std::string& capture, int rows, int columns) {
    // Every cell starts as a space in the default colours, and stays so where the capture has a
    // short line or too few rows.
    ShownScreen screen(rows, std::vector<ShownCell>(columns));
    // The pen and the shift state are not reset at a newline, so a colour set in one row holds in
    // the next until a sequence changes it.
    ShownCell pen;
    bool lineDrawing = false;
    int row = 0, column = 0;
    for (std::size_t position = 0; position < capture.size() && row < rows;) {
        char character = capture[position];
        // Byte 0x0E shifts the line-drawing set in and 0x0F shifts it out; neither takes up a
        // column.
        if (character == '\x0e' || character == '\x0f') {
            lineDrawing = character == '\x0e';
            ++position;
        } else if (character == '\n') {
            ++row;
            column = 0;
            ++position;
        } else if (character == '\x1b' && position + 1 < capture.size() && capture[position + 1] == '[') {
            // The first of these letters ends the sequence. Only those ending in m change the pen;
            // the others are skipped whole.
            std::size_t end = capture.find_first_of("ABCDEFGHJKSTfmnsu", position + 2);
            // A sequence without an end stops the parsing, and the cells read so far are kept.
            if (end == std::string::npos) break;
            if (capture[end] == 'm') {
                std::vector<int> codes;
                // An empty parameter counts as 0, so "1;;44" gives 1, 0, 44. With no parameters at
                // all the list stays empty, which applySgr takes as a reset.
                std::stringstream parameters(capture.substr(position + 2, end - position - 2));
                std::string part;
                while (std::getline(parameters, part, ';')) codes.push_back(part.empty() ? 0 : std::stoi(part));
                applySgr(codes, pen);
            }
            position = end + 1;
        } else {
            char32_t glyph = decodeUtf8(capture, position);
            if (lineDrawing) glyph = lineDrawingGlyph(glyph);
            // Characters beyond the right edge are read but not stored, so an overlong line cannot
            // write outside its row.
            if (column < columns) {
                ShownCell cell = pen;
                cell.glyph = glyph;
                screen[row][column] = cell;
            }
            ++column;
        }
    }
    return screen;
}

// The process id and the clock make up the socket's name, which keeps terminals of tests running
// side by side on separate servers.
TmuxTerminal::TmuxTerminal(const std::string& command, const std::filesystem::path& folder,
                           const std::map<std::string, std::string>& environment, const std::string& terminalType,
                           int columns, int rows)
    : socket_("chortleon-e2e-" + std::to_string(::getpid()) + "-" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())),
      rows_(rows),
      columns_(columns) {
    // The program sees only the settings given here, whatever the tests' own
    // environment holds.
    // The board is checked as a UTF-8 terminal shows it.
    // tmux sets TERM in the window from its own option, so it is set here.
    std::string exports = "unset BLASTER; export LC_ALL=C.UTF-8 TERM=" + quoted(terminalType) + "; " + sanitizerExports(socket_);
    // The values are quoted, but the names go into the shell command as they are and must be valid
    // variable names. These exports come after the defaults and so override them.
    for (const auto& [name, value] : environment) exports += "export " + name + "=" + quoted(value) + "; ";
    std::string inner = "cd " + quoted(folder.string()) + " && " + exports + command;
    // With /dev/null as its configuration, tmux ignores the user's own settings. The echo after
    // the command prints the status that waitForExit() looks for, and the sleep keeps the window
    // open so that its last screen can still be read. The inner command is quoted twice because
    // two shells take it apart.
    tmux("-f /dev/null new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
         quoted("sh -c " + quoted(inner + "; echo exited:$?; sleep 60")));
    // The status line would take a row away from the program.
    tmux("set-option -g status off");
    tmux("set-window-option -g aggressive-resize off");
}

// Ending the server hangs up on the program; it is waited for, so that what
// it leaves behind as it ends is there to check.
TmuxTerminal::~TmuxTerminal() {
    int pid = -1;
    try {
        // The pid has to be asked for before the server is killed, since it is found through the
        // window. With no window tmux answers with an error message, from which std::stoi throws.
        pid = programPid();
    } catch (const std::exception&) {
        // No window any more: nothing to wait for.
    }
    tmux("kill-server");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The wait ends after ten seconds at the latest, so a program that ignores the hangup cannot
    // block the test run for ever.
    while (pid > 0 && !processEnded(pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    failOnSanitizerReports(socket_);
}

std::string TmuxTerminal::tmux(const std::string& arguments) {
    // Error messages are merged into the output, so a failed tmux command does not throw here; its
    // message comes back as if it were the answer.
    return run("LC_ALL=C.UTF-8 tmux -u -L " + socket_ + " " + arguments + " 2>&1");
}

// Unlike in sendKeys(), the key reaches the shell unquoted, so it must not hold characters the
// shell interprets.
void TmuxTerminal::sendKey(const std::string& key) { tmux("send-keys -t 0 " + key); }

void TmuxTerminal::sendKeys(const std::vector<std::string>& keys) {
    std::string arguments;
    for (const std::string& key : keys) arguments += " " + quoted(key);
    tmux("send-keys -t 0" + arguments);
}

void TmuxTerminal::type(const std::string& text) {
    // With -l tmux takes each character as itself and not as the name of a key.
    for (char character : text) tmux("send-keys -t 0 -l " + quoted(std::string(1, character)));
}

void TmuxTerminal::resize(int columns, int rows) {
    // screen() parses captures by these sizes, so they have to follow the window.
    columns_ = columns;
    rows_ = rows;
    tmux("resize-window -t 0 -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

void TmuxTerminal::paste(const std::string& text) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / (socket_ + "-paste");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // tmux loads it.
    std::ofstream(file, std::ios::binary) << text;
    tmux("load-buffer -b paste " + quoted(file.string()));
    tmux("paste-buffer -d -b paste -t 0");
    std::filesystem::remove(file);
}

bool TmuxTerminal::shows(const std::string& text) { return tmux("capture-pane -t 0 -p").find(text) != std::string::npos; }

std::string TmuxTerminal::paneTitle() {
    std::string title = tmux("display-message -p -t 0 '#{pane_title}'");
    if (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
}

void TmuxTerminal::pipeOutputTo(const std::filesystem::path& file) {
    tmux("pipe-pane -O -t 0 " + quoted("cat >> " + quoted(file.string())));
}

// -e keeps the colour sequences and -N the spaces at the end of each line, whose background
// colours would otherwise be lost.
std::string TmuxTerminal::capture() { return tmux("capture-pane -t 0 -p -e -N"); }

ShownScreen TmuxTerminal::screen() { return parseCapture(capture(), rows_, columns_); }

std::string TmuxTerminal::rowText(int row) {
    ShownScreen shown = screen();
    std::string text;
    // The row counts from 1, and at() throws for one outside the screen. The result's length is in
    // bytes, so it exceeds the number of columns where glyphs are not ASCII.
    for (const ShownCell& cell : shown.at(row - 1)) text += utf8(cell.glyph);
    return text;
}

bool TmuxTerminal::waitForDrawing(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (tmux("capture-pane -t 0 -p").find_first_not_of(" \n") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool TmuxTerminal::waitFor(const std::string& text, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (tmux("capture-pane -t 0 -p").find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "waited in vain for \"%s\"; the screen shows:\n%s\n", text.c_str(),
                 tmux("capture-pane -t 0 -p").c_str());
    return false;
}

bool TmuxTerminal::waitForAt(int row, int column, const std::string& text, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string shown = rowText(row);
        std::size_t offset = 0;
        // Turns the column into a byte offset by stepping over whole characters, each as long as
        // its lead byte says. Behind two box-drawing glyphs of three bytes, column 3 starts at
        // offset 6.
        for (int skipped = 1; skipped < column && offset < shown.size(); ++skipped) {
            auto lead = static_cast<unsigned char>(shown[offset]);
            offset += lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        }
        if (shown.compare(offset, text.size(), text) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "waited in vain for \"%s\" at row %d column %d; the row shows:\n%s\n", text.c_str(), row,
                 column, rowText(row).c_str());
    return false;
}

int TmuxTerminal::waitForExit(std::chrono::milliseconds timeout) {
    if (!waitFor("exited:", timeout)) return -1;
    std::string capture = tmux("capture-pane -t 0 -p");
    std::size_t at = capture.find("exited:");
    // 7 is the length of "exited:", and std::stoi stops at the first character after the number.
    return std::stoi(capture.substr(at + 7));
}

int TmuxTerminal::programPid() {
    // The pane's own process is the shell, so the program is looked for among that shell's
    // children; -1 means it has none.
    std::string shellPid = tmux("display-message -p -t 0 '#{pane_pid}'");
    std::string children = run("pgrep -P " + std::to_string(std::stoi(shellPid)));
    return children.empty() ? -1 : std::stoi(children);
}

// tmux prints the flag as 1 or 0 with a newline behind it, so only the start of the answer is
// compared.
bool TmuxTerminal::alternateScreenOn() { return tmux("display-message -p -t 0 '#{alternate_on}'").rfind("1", 0) == 0; }

bool TmuxTerminal::cursorVisible() { return tmux("display-message -p -t 0 '#{cursor_flag}'").rfind("1", 0) == 0; }

}  // namespace e2e
