#pragma once
// Whole runs of the program in-process, one after another, played by a
// RandomPlayer on a virtual clock until a number of keys is used up: each
// run from the sound question to the quit, with the sound effects recorded
// rather than played. Before every move the board is checked, once drawn,
// for frames out of place; every run must end with status 0.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/board_text.h"
#include "support/headless_game.h"
#include "support/play_screens.h"
#include "support/random_keyboard.h"
#include "support/random_player.h"

namespace testing_support {

class RandomGames {
public:
    // jokeFile is copied into a fresh folder that the games play in.
    RandomGames(long keyCount, std::uint64_t seed, const std::string& jokeFile);

    // Plays until the keys are used up; exceptions out of the game count as
    // faults and end the play.
    void play();

    long keysTaken() const { return keyboard_.keysTaken(); }
    long games() const { return games_; }
    const std::map<PlayScreen, long>& movesOn() const { return movesOn_; }
    long movesWithBoardOutOfPlace() const { return movesWithBoardOutOfPlace_; }
    // One line per fault, with the last keys; the board too for the first few.
    const std::vector<std::string>& faults() const { return faults_; }
    void fault(const std::string& what);

    // Called right before each run of the program starts.
    std::function<void()> onGameStart;
    // Called with each sound effect the game asks for.
    std::function<void(const std::string& waveFile)> onSound;
    // Called before each move, after the checks.
    std::function<void(const BoardText&, PlayScreen)> onMove;

private:
    bool playOneGame();
    void watch(const BoardText& board, PlayScreen shown);

    TemporaryFolder folder_;
    HeadlessGame headless_;
    RandomPlayer player_;
    RandomKeyboard keyboard_;
    bool boardDrawn_ = false;
    long games_ = 0;
    std::map<PlayScreen, long> movesOn_;
    long movesWithBoardOutOfPlace_ = 0;
    std::vector<std::string> faults_;
};

}  // namespace testing_support
