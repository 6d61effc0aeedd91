#pragma once
// One run of the game in tmux at 80x25 for the soak: keys in, the screen
// read back as board text, and the program watched for its end and its
// memory.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "e2e/tmux_terminal.h"
#include "support/board_text.h"

namespace soak {

struct Glimpse {
    std::string capture;  // as tmux printed it, colour sequences and all
    testing_support::BoardText board;
    std::optional<int> exitStatus;  // once the program has ended
};

class SoakTerminal {
public:
    SoakTerminal(const std::string& binary, const std::filesystem::path& folder);

    // Waits for the sound question; false when it does not come.
    bool waitForStart();
    Glimpse look();
    void send(const std::vector<std::string>& gameKeys);

    // True while the program runs and shows its own (alternate) screen.
    bool programShowsItsScreen();
    // VmRSS of the program, -1 once it is gone.
    long residentKilobytes() const;

private:
    e2e::TmuxTerminal terminal_;
    int pid_ = -1;
};

// The board as a UTF-8 terminal shows it, for reports.
std::string shownInUtf8(const testing_support::BoardText& board);

}  // namespace soak
