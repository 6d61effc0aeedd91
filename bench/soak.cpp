// The real game in tmux at 80x25, played with random keys weighted towards
// the ones that act on each screen, for 100,000 keys unless a count is given,
// in a fresh folder holding a copy of data/jokes.dat. The sound question is
// answered "n" (no sound files, no audio device). When the game quits it is
// started again. On the way it samples the game's RSS every 10 s, checks
// after every batch of keys that the board's frames stand where they were
// drawn, and every few seconds, on a screen that waits still, sends a key
// that must change it and times the answer.
//
// Prints the figures; exits non-zero on a fault, never on a time: a game
// that ends with a status other than 0, a board out of place, or a game
// stuck (a key left unanswered, or no screen of the game, for 30 s).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "soak_arguments.h"
#include "soak_terminal.h"
#include "support/fixed_frames.h"
#include "support/headless_game.h"
#include "support/random_keyboard.h"
#include "support/random_player.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::BoardText;
using testing_support::PlayScreen;

constexpr long defaultKeys = 100'000;
constexpr double rssSampleSeconds = 10;
constexpr int samplesPerProgressLine = 6;
constexpr double probeEverySeconds = 5;
constexpr double stillSeconds = 0.2;
constexpr double answerWantedSeconds = 2;
constexpr double unansweredSeconds = 30;
constexpr int mostMovesPerBatch = 4;
constexpr int faultReportsShown = 3;
constexpr int faultsBeforeGivingUp = 9;
constexpr std::size_t recentKeysKept = 64;
const std::string spinningPrompt = "Press any key to select";

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct MemoryFigures {
    long first = -1, last = -1, most = -1;
    long gameFirst = -1;  // of the game now running
};

struct LongestGame {
    double minutes = 0;
    long keys = 0, firstRss = -1, lastRss = -1;
};

struct AnswerFigures {
    long probes = 0, late = 0, unanswered = 0;
    double slowest = 0, total = 0;
};

class TerminalSoak {
public:
    TerminalSoak(long keyCount, std::uint64_t seed)
        : keyCount_(keyCount),
          player_(seed, testing_support::KnownAnswers::fromJokeFile(copyJokes())),
          random_(seed + 1) {}

    int run() {
        started_ = Clock::now();
        if (!startGame()) return 1;
        while (keysSent_ < keyCount_ && faults_ < faultsBeforeGivingUp) step();
        report();
        return faults_ == 0 ? 0 : 1;
    }

private:
    std::string copyJokes() {
        std::filesystem::copy_file(std::filesystem::path(CHORTLEON_DATA) / "jokes.dat", folder_.path() / "jokes.dat");
        return "jokes.dat";
    }

    bool startGame() {
        terminal_.reset();  // one tmux server at a time
        terminal_ = std::make_unique<soak::SoakTerminal>(CHORTLEON_BINARY, folder_.path());
        if (!terminal_->waitForStart()) {
            fault("the game did not reach its sound question", terminal_->look().board);
            return false;
        }
        gameStarted_ = knownScreenSeen_ = Clock::now();
        gameKeysAtStart_ = keysSent_;
        boardDrawn_ = false;
        memory_.gameFirst = -1;
        sampleMemory();
        send({"n"});
        return true;
    }

    void step() {
        soak::Glimpse glimpse = terminal_->look();
        if (glimpse.exitStatus) return gameEnded(glimpse);
        PlayScreen shown = testing_support::readPlayScreen(glimpse.board);
        ++movesOn_[shown];
        if (stuckOnUnknownScreen(shown, glimpse)) return;
        if (shown == PlayScreen::PlayerCount || shown == PlayScreen::KeepScores) boardDrawn_ = true;
        if (boardDrawn_) checkFrames(glimpse);
        if (secondsSince(lastSample_) >= rssSampleSeconds) sampleMemory();
        if (secondsSince(lastProbe_) >= probeEverySeconds && probe(glimpse, shown)) return;
        std::vector<std::string> keys;
        int moves = std::uniform_int_distribution<int>(1, mostMovesPerBatch)(random_);
        for (int move = 0; move < moves; ++move)
            for (std::string& key : player_.nextMove(shown, glimpse.board)) keys.push_back(std::move(key));
        send(keys);
    }

    void send(const std::vector<std::string>& keys) {
        terminal_->send(keys);
        keysSent_ += static_cast<long>(keys.size());
        for (const std::string& key : keys) recentKeys_.push_back(key);
        while (recentKeys_.size() > recentKeysKept) recentKeys_.erase(recentKeys_.begin());
    }

    void gameEnded(const soak::Glimpse& glimpse) {
        if (*glimpse.exitStatus != 0)
            fault("the game ended with status " + std::to_string(*glimpse.exitStatus), glimpse.board);
        restartGame();
    }

    // A new game in place of one that ended or got stuck; when even that
    // fails, the soak stops.
    void restartGame() {
        noteGameLength();
        ++restarts_;
        if (!startGame()) keyCount_ = keysSent_;
    }

    void noteGameLength() {
        double minutes = secondsSince(gameStarted_) / 60;
        if (minutes <= longest_.minutes) return;
        longest_ = {minutes, keysSent_ - gameKeysAtStart_, memory_.gameFirst, memory_.last};
    }

    void sampleMemory() {
        lastSample_ = Clock::now();
        long kilobytes = terminal_->residentKilobytes();
        if (kilobytes < 0) return;
        if (memory_.first < 0) memory_.first = kilobytes;
        if (memory_.gameFirst < 0) memory_.gameFirst = kilobytes;
        memory_.last = kilobytes;
        memory_.most = std::max(memory_.most, kilobytes);
        if (++samples_ % samplesPerProgressLine == 0)
            std::printf("%5.1f min: %ld keys, %ld restarts, RSS %ld kB, %ld answers (slowest %.0f ms)\n",
                        secondsSince(started_) / 60, keysSent_, restarts_, kilobytes, answers_.probes,
                        1000 * answers_.slowest);
        std::fflush(stdout);
    }

    // A screen the player cannot read for as long as a key may go
    // unanswered: the game is stuck between screens (or left its screen
    // without ending).
    bool stuckOnUnknownScreen(PlayScreen shown, const soak::Glimpse& glimpse) {
        if (shown != PlayScreen::Unknown) {
            knownScreenSeen_ = Clock::now();
            return false;
        }
        if (secondsSince(knownScreenSeen_) <= unansweredSeconds) return false;
        fault("no screen of the game for " + std::to_string(static_cast<int>(unansweredSeconds)) + " s", glimpse.board);
        restartGame();
        return true;
    }

    // A frame out of place counts only while the program still shows its
    // own screen: not in the moment it hands the terminal back on quitting.
    void checkFrames(const soak::Glimpse& glimpse) {
        if (testing_support::misplacedFramePieces(glimpse.board).empty()) return;
        std::this_thread::sleep_for(std::chrono::duration<double>(stillSeconds));
        if (!terminal_->programShowsItsScreen()) return;
        soak::Glimpse again = terminal_->look();
        std::vector<std::string> misplaced = testing_support::misplacedFramePieces(again.board);
        if (misplaced.empty() || again.exitStatus || !terminal_->programShowsItsScreen()) return;
        ++frameViolations_;
        std::string pieces;
        for (const std::string& piece : misplaced) pieces += "  " + piece + "\n";
        fault("board pieces out of place:\n" + pieces, again.board);
    }

    // Sends a key that must change the screen, once the screen waits still
    // (a spinning wheel: while it spins), and times the change. False when
    // this screen takes no probe.
    bool probe(const soak::Glimpse& glimpse, PlayScreen shown) {
        std::optional<std::string> key = player_.probeKey(shown, glimpse.board);
        if (!key) return false;
        lastProbe_ = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(stillSeconds));
        soak::Glimpse before = terminal_->look();
        bool spinning = shown == PlayScreen::Spinning;
        if (spinning ? !before.board.rowHas(17, spinningPrompt) : before.capture != glimpse.capture) return false;
        send({*key});
        auto sent = Clock::now();
        for (;;) {
            soak::Glimpse now = terminal_->look();
            bool answered = spinning ? !now.board.rowHas(17, spinningPrompt) : now.capture != before.capture;
            if (answered || now.exitStatus) break;
            if (secondsSince(sent) > unansweredSeconds) {
                ++answers_.unanswered;
                fault("no answer to the key " + testing_support::keyName(*key), now.board);
                restartGame();
                return true;
            }
        }
        double seconds = secondsSince(sent);
        ++answers_.probes;
        answers_.total += seconds;
        answers_.slowest = std::max(answers_.slowest, seconds);
        if (seconds > answerWantedSeconds) ++answers_.late;
        return true;
    }

    void fault(const std::string& what, const BoardText& board) {
        if (++faults_ > faultReportsShown) return;
        std::string keys;
        for (const std::string& key : recentKeys_) keys += " " + testing_support::keyName(key);
        std::fprintf(stderr, "fault after %ld keys: %s\nthe screen:\n%slast keys:%s\n", keysSent_, what.c_str(),
                     soak::shownInUtf8(board).c_str(), keys.c_str());
    }

    void report() {
        noteGameLength();
        double minutes = secondsSince(started_) / 60;
        std::printf("tmux soak: %ld keys in %.1f minutes (%.0f keys a second), %ld games (%ld restarts)\n", keysSent_,
                    minutes, keysSent_ / (60 * minutes), restarts_ + 1, restarts_);
        std::printf("RSS of the game: %ld kB at the start, %ld kB at the end, %ld kB at most; longest game: %ld keys "
                    "over %.1f minutes, RSS %ld kB to %ld kB\n",
                    memory_.first, memory_.last, memory_.most, longest_.keys, longest_.minutes, longest_.firstRss,
                    longest_.lastRss);
        std::printf("answers to probe keys: %ld, mean %.0f ms, slowest %.0f ms, over %.0f s: %ld, none in %.0f s: %ld\n",
                    answers_.probes, answers_.probes ? 1000 * answers_.total / answers_.probes : 0.0,
                    1000 * answers_.slowest, answerWantedSeconds, answers_.late, unansweredSeconds,
                    answers_.unanswered);
        std::printf("screens seen before a batch of keys:");
        for (const auto& [shown, count] : movesOn_)
            std::printf(" %s %ld,", std::string(testing_support::playScreenName(shown)).c_str(), count);
        std::printf("\nboard frame violations: %ld\nfaults: %d\n", frameViolations_, faults_);
    }

    long keyCount_;
    testing_support::TemporaryFolder folder_;
    testing_support::RandomPlayer player_;
    std::mt19937_64 random_;
    std::unique_ptr<soak::SoakTerminal> terminal_;
    Clock::time_point started_, gameStarted_, lastSample_, lastProbe_, knownScreenSeen_;
    long keysSent_ = 0, gameKeysAtStart_ = 0, restarts_ = 0, samples_ = 0, frameViolations_ = 0;
    bool boardDrawn_ = false;
    MemoryFigures memory_;
    LongestGame longest_;
    AnswerFigures answers_;
    std::map<PlayScreen, long> movesOn_;
    std::vector<std::string> recentKeys_;
    int faults_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<soak::SoakArguments> arguments = soak::soakArguments(argc, argv, defaultKeys);
    if (!arguments) return 2;
    return TerminalSoak(arguments->keys, arguments->seed).run();
}
