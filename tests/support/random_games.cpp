#include "support/random_games.h"

#include <exception>
#include <filesystem>

#include "game/start_up.h"
#include "screen/console.h"
#include "support/fixed_frames.h"

namespace testing_support {
namespace {

constexpr std::size_t boardsReported = 3;

std::string copiedInto(const std::filesystem::path& folder, const std::string& jokeFile) {
    std::filesystem::copy_file(jokeFile, folder / "jokes.dat");
    return "jokes.dat";
}

}  // namespace

RandomGames::RandomGames(long keyCount, std::uint64_t seed, const std::string& jokeFile)
    : player_(seed, KnownAnswers::fromJokeFile(copiedInto(folder_.path(), jokeFile)), true),
      keyboard_(headless_.clock, headless_.console.cells(), player_, seed + 1, keyCount,
                [this](const BoardText& board, PlayScreen shown) { watch(board, shown); }) {
    headless_.session.playWave = [this](const std::string& file) {
        if (onSound) onSound(file);
        return sound::PlayOutcome{};
    };
}

void RandomGames::play() {
    try {
        while (playOneGame()) ++games_;
    } catch (const std::exception& failure) {
        fault(std::string("exception out of the game: ") + failure.what());
    }
}

// One run of the program from its start; false once the keys ran out.
bool RandomGames::playOneGame() {
    headless_.game = game::newGameState();
    headless_.keysFrom.target = &keyboard_;
    headless_.session.files.failureRoute = game::FailureRoute::None;
    boardDrawn_ = false;
    if (onGameStart) onGameStart();
    Ending ending = headless_.runStartUp();
    if (ending == Ending::ScriptEnded) return false;
    if (ending == Ending::Returned) fault("the program's start returned");
    else if (headless_.exitStatus != 0) fault("the game ended with status " + std::to_string(headless_.exitStatus));
    return true;
}

void RandomGames::watch(const BoardText& board, PlayScreen shown) {
    ++movesOn_[shown];
    // The board stands from the first question after the start-up on.
    if (shown == PlayScreen::PlayerCount || shown == PlayScreen::KeepScores) boardDrawn_ = true;
    if (boardDrawn_) {
        std::vector<std::string> misplaced = misplacedFramePieces(board);
        if (!misplaced.empty() && ++movesWithBoardOutOfPlace_ <= static_cast<long>(boardsReported)) {
            std::string what = "board pieces out of place:";
            for (const std::string& piece : misplaced) what += "\n  " + piece;
            fault(what + "\nthe screen:\n" + board.shown());
        }
    }
    if (onMove) onMove(board, shown);
}

void RandomGames::fault(const std::string& what) {
    std::string keys;
    for (const std::string& key : keyboard_.recentKeys()) keys += " " + keyName(key);
    faults_.push_back("after " + std::to_string(keysTaken()) + " keys: " + what + "\nlast keys:" + keys);
}

}  // namespace testing_support
