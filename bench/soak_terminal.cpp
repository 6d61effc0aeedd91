/*
 * Runs the program in an 80x25 tmux terminal and turns each captured screen into a CP437 board
 * and, where the shell's mark is present, an exit status. Keys go the other way, translated to
 * tmux names before they are sent. waitForStart must succeed first, because it stores the pid that
 * programShowsItsScreen and residentKilobytes use to find the program under /proc.
 */
#include "soak_terminal.h"

#include <fstream>

#include "platform/vga/cp437.h"
#include "tmux_keys.h"

namespace soak {
namespace {

constexpr int columns = 80, rows = 25;
constexpr char unknownGlyph = '?';
const std::string exitMark = "exited:";

testing_support::BoardText boardOf(const std::string& capture) {
    e2e::ShownScreen shown = e2e::parseCapture(capture, rows, columns);
    testing_support::BoardText board;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // A glyph without a CP437 byte becomes '?', the same as a real question mark on the
            // board; only the raw capture still tells them apart.
            std::optional<std::uint8_t> byte = platform::unicodeToCp437(shown[row][column].glyph);
            board.rows[row][column] = byte ? static_cast<char>(*byte) : unknownGlyph;
        }
    return board;
}

// The window's shell prints "exited:STATUS" when the program ends.
std::optional<int> exitStatusIn(const std::string& capture) {
    std::size_t at = capture.find(exitMark);
    if (at == std::string::npos) return std::nullopt;
    try {
        // stoi stops at the first character that is not a digit, so "exited:139" followed by a
        // line break gives 139.
        return std::stoi(capture.substr(at + exitMark.size()));
    } catch (const std::exception&) {
        return std::nullopt;  // the status is still being printed
    }
}

std::string procFile(int pid, const std::string& name) { return "/proc/" + std::to_string(pid) + "/" + name; }

}  // namespace

SoakTerminal::SoakTerminal(const std::string& binary, const std::filesystem::path& folder)
    : terminal_(binary, folder, {}, "tmux-256color", columns, rows) {}

bool SoakTerminal::waitForStart() {
    if (!terminal_.waitForAt(14, 38, "Y or N")) return false;
    pid_ = terminal_.programPid();
    return pid_ > 0;
}

Glimpse SoakTerminal::look() {
    Glimpse glimpse;
    glimpse.capture = terminal_.capture();
    glimpse.board = boardOf(glimpse.capture);
    glimpse.exitStatus = exitStatusIn(glimpse.capture);
    return glimpse;
}

void SoakTerminal::send(const std::vector<std::string>& gameKeys) {
    std::vector<std::string> tmuxKeys;
    for (const std::string& key : gameKeys) tmuxKeys.push_back(tmuxKeyFor(key));
    terminal_.sendKeys(tmuxKeys);
}

bool SoakTerminal::programShowsItsScreen() {
    std::ifstream comm(procFile(pid_, "comm"));
    std::string name;
    // getline fails once the process is gone, or while pid_ is still -1, so both cases give false
    // without asking tmux.
    return std::getline(comm, name) && name == "chortleon" && terminal_.alternateScreenOn();
}

long SoakTerminal::residentKilobytes() const {
    std::ifstream status(procFile(pid_, "status"));
    std::string line;
    // For "VmRSS:    5120 kB", stol skips the blanks, stops before the unit and returns 5120.
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

std::string shownInUtf8(const testing_support::BoardText& board) {
    std::string shown;
    for (const std::string& row : board.rows) {
        for (char character : row) shown += e2e::utf8(platform::cp437ToUnicode(static_cast<std::uint8_t>(character)));
        shown += "\n";
    }
    return shown;
}

}  // namespace soak
