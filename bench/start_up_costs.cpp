/*
 * Starts the game on a pseudo-terminal, in a temporary folder of its own for each measurement, and
 * adds the figures to the caller's tables. One path times the first byte and then follows the two
 * animations up to the players prompt. The other goes on to the name field and times single keys
 * there. Both move from screen to screen by waiting for a quiet second, not by looking for text.
 */
#include "start_up_costs.h"

#include <thread>

#include "game_folder.h"
#include "pty_game.h"

namespace bench {
namespace {

// The longest pause inside the animation is a tenth of a second; a second
// without output means the game waits at its prompt.
constexpr auto animationOver = std::chrono::seconds(1);
constexpr auto firstByteTimeout = std::chrono::seconds(10);
constexpr auto echoTimeout = std::chrono::seconds(2);
constexpr auto shortWaitBeforeKey = std::chrono::milliseconds(30);
constexpr auto longWaitBeforeKey = std::chrono::milliseconds(300);
constexpr char backspace = '\x7f';

std::unique_ptr<PtyGame> startGame(const testing_support::TemporaryFolder& folder) {
    std::vector<std::string> environment{"TERM=" + terminalType, "LC_ALL=C.UTF-8", "HOME=" + folder.path().string()};
    return std::make_unique<PtyGame>(CHORTLEON_BINARY, folder.path(), environment, screenColumns, screenRows);
}

double secondsBetween(const CpuSample& from, const CpuSample& to) {
    return std::chrono::duration<double>(to.at - from.at).count();
}

// From the first byte to the sound question, and from its answer to the
// players prompt; false when an animation did not end.
bool measureAnimations(PtyGame& game, StartUpRows rows) {
    // The figures below end at the sample in questionShown.last, not at one taken after this call,
    // when the quiet second has already passed.
    OutputEnd questionShown = game.readUntilQuiet(animationOver);
    if (!questionShown.arrived) return false;
    rows.cpu.add("start-up animation: sound question typed out, Y or N slid in", percentOfCore(game.atFirstByte(), questionShown.last));
    rows.seconds.add("start-up animation: sound question", secondsBetween(game.atFirstByte(), questionShown.last));
    // Sampled before the key is sent, so that all the work the answer sets off falls inside the
    // interval.
    CpuSample answered = sampleCpu(game.pid());
    game.send("n");
    OutputEnd promptShown = game.readUntilQuiet(animationOver);
    if (!promptShown.arrived) return false;
    rows.cpu.add("start-up animation: board, banner slid in, notice typed out", percentOfCore(answered, promptShown.last));
    rows.seconds.add("start-up animation: board, banner and notice", secondsBetween(answered, promptShown.last));
    rows.counts.add("bytes to the terminal from exec to the players prompt", static_cast<double>(game.bytesRead()));
    return true;
}

}  // namespace

bool measureStartUp(StartUpRows rows) {
    testing_support::TemporaryFolder folder;
    writeJokes(folder);
    auto game = startGame(folder);
    std::optional<double> firstByte = game->waitForFirstByte(firstByteTimeout);
    if (!firstByte) return false;
    rows.seconds.add("exec to the first byte, sound off", *firstByte);
    return measureAnimations(*game, rows);
}

// Rows already added stay in the table when a later key gets no echo and the result is false.
bool measureKeyEchoes(StartUpRows rows, int keys) {
    testing_support::TemporaryFolder folder;
    writeJokes(folder);
    auto game = startGame(folder);
    if (!game->waitForFirstByte(firstByteTimeout)) return false;
    game->readUntilQuiet(animationOver);
    game->send("n");
    game->readUntilQuiet(animationOver);
    game->send("1");
    game->readUntilQuiet(animationOver);
    for (int key = 0; key < keys; ++key) {
        // Even keys type a letter and odd keys delete it, so the field does not fill up however
        // many keys are asked for.
        std::optional<double> echo = game->echoSeconds(std::string(1, key % 2 == 0 ? 'a' : backspace), echoTimeout);
        if (!echo) return false;
        rows.seconds.add("key to echo in the name field", *echo);
        // The wait comes before the next key. Keys 0 and 1 are followed by the short one, keys 2
        // and 3 by the long one, so backspace 1 and letter 2 come after 30 ms, backspace 3 and
        // letter 4 after 300 ms. Both kinds of key thus meet both waits.
        std::this_thread::sleep_for(key % 4 < 2 ? shortWaitBeforeKey : longWaitBeforeKey);
        // Takes in what is left of this key's output, which could otherwise be mistaken for the
        // next key's echo.
        game->readUntilQuiet(std::chrono::milliseconds(0));
    }
    return true;
}

}  // namespace bench
