// The joke file on any bytes: the game's line reader, the draw of a joke by
// number, the clue and hidden answer drawn into the joke frame, and the joke
// checker's rules over the whole file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/board_lines.h"
#include "game/joke_file.h"
#include "base/letter_case.h"
#include "joke_checker.h"
#include "screen/cp437_glyphs.h"
#include "support/fuzz_check.h"
#include "support/headless_screen.h"
#include "support/memory_files.h"

namespace {

constexpr int firstBoardColumn = 19, lastBoardColumn = 78;

// The lines as the game reads them, up to the first one it refuses.
struct ReadLines {
    std::vector<std::string> lines;
    bool stoppedAtALongLine = false;
};

ReadLines allLines(fuzzing::MemoryFiles& files, const std::string& bytes) {
    files.put(game::jokeFileName, bytes);
    std::unique_ptr<platform::InputFile> file = files.openForReading(game::jokeFileName);
    ReadLines read;
    for (;;) {
        game::JokeLine line = game::readBoundedJokeLine(*file);
        if (line.outcome != game::LineOutcome::Read) {
            read.stoppedAtALongLine = line.outcome == game::LineOutcome::TooLong;
            return read;
        }
        read.lines.push_back(std::move(line.text));
    }
}

// The same bytes cut into lines independently: every carriage return ends a
// line and is dropped with a line feed right after it; every other byte stays
// in a line, and bytes after the last line end make a last line.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (bytes[index] != '\r') {
            line += bytes[index];
            continue;
        }
        lines.push_back(std::move(line));
        line.clear();
        if (index + 1 < bytes.size() && bytes[index + 1] == '\n') ++index;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The game reads exactly the lines before the first one longer than the
// board can show, and stops there.
void checkLinesRead(const ReadLines& read, const std::string& bytes) {
    std::vector<std::string> expected = linesOf(bytes);
    auto tooLong = [](const std::string& line) { return line.size() > static_cast<std::size_t>(game::longestJokeLine); };
    auto firstTooLong = std::find_if(expected.begin(), expected.end(), tooLong);
    FUZZ_CHECK(read.stoppedAtALongLine == (firstTooLong != expected.end()));
    expected.erase(firstTooLong, expected.end());
    FUZZ_CHECK(read.lines == expected);
}

bool isBoardRow(int row) { return row == 2 || row == 3 || row == 5 || row == 6; }

// Only the clue and answer rows inside the frame may change.
void expectOnlyBoardRowsChanged(fuzzing::HeadlessScreen& headless, const platform::ScreenCells& before) {
    const platform::ScreenCells& after = headless.console.cells();
    for (int row = 1; row <= platform::screenRows; ++row) {
        const auto& rowBefore = before[row - 1];
        const auto& rowAfter = after[row - 1];
        if (!isBoardRow(row)) {
            FUZZ_CHECK(rowBefore == rowAfter);
            continue;
        }
        for (int column = 1; column <= platform::screenColumns; ++column)
            if (column < firstBoardColumn || column > lastBoardColumn)
                FUZZ_CHECK(rowBefore[column - 1] == rowAfter[column - 1]);
    }
}

int hiddenLettersShown(fuzzing::HeadlessScreen& headless) {
    int count = 0;
    for (int row = 2; row <= 6; ++row)
        for (int column = firstBoardColumn; column <= lastBoardColumn; ++column)
            count += testing_support::cellAt(headless.console.cells(), row, column).character == static_cast<std::uint8_t>(screen::hiddenLetter);
    return count;
}

// Draws the joke as a round does: clue and hidden answer, then the answer
// with every letter found. Gives back how many hidden letters the board showed.
int drawJoke(fuzzing::HeadlessScreen& headless, const game::Joke& joke) {
    headless.console.clearScreen();
    game::GameState& game = headless.session.game;
    game = game::newGameState();
    game.round.clueLine = joke.clueLine;
    game.round.answerLine = base::upperCased(joke.answerLine);
    platform::ScreenCells before = headless.console.cells();
    std::string hidden = game::showClue(headless.session);
    int shown = hiddenLettersShown(headless);
    FUZZ_CHECK(hidden.size() == game.round.answerLine.size());
    game.round.revealedAnswer = hidden;
    game::showRevealedAnswer(headless.session);
    game.round.revealedAnswer = game.round.answerLine;
    game::showRevealedAnswer(headless.session);
    expectOnlyBoardRowsChanged(headless, before);
    return shown;
}

void checkDraw(fuzzing::HeadlessScreen& headless, const std::vector<std::string>& lines, int jokeIndex,
               const tools::JokeCheck& check) {
    std::optional<game::Joke> joke = game::readJoke(headless.files, game::jokeFileName, jokeIndex);
    bool present = static_cast<std::size_t>(2 * jokeIndex) <= lines.size();
    FUZZ_CHECK(joke.has_value() == present);
    if (!joke) return;
    FUZZ_CHECK(joke->clueLine == lines[2 * jokeIndex - 2] && joke->answerLine == lines[2 * jokeIndex - 1]);
    int shown = drawJoke(headless, *joke);
    bool checkerFoundNothing = true;
    for (const tools::JokeProblem& problem : check.problems) checkerFoundNothing &= problem.jokeNumber != jokeIndex;
    // A joke the checker passes shows every letter of its answer on the board.
    if (checkerFoundNothing) {
        int letters = 0;
        for (char character : joke->answerLine) letters += base::isLetter(character);
        FUZZ_CHECK(shown == letters);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::HeadlessScreen headless;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadLines read = allLines(headless.files, bytes);
    checkLinesRead(read, bytes);
    const std::vector<std::string>& lines = read.lines;

    tools::JokeCheck check = tools::checkJokeFile(headless.files, game::jokeFileName);
    int jokes = static_cast<int>(lines.size() / 2);
    FUZZ_CHECK(check.jokeCount == jokes);
    FUZZ_CHECK(!check.playable() || jokes >= tools::requiredJokes);
    FUZZ_CHECK(!tools::report(check).empty());

    checkDraw(headless, lines, 1, check);
    if (jokes > 1) checkDraw(headless, lines, jokes, check);
    checkDraw(headless, lines, jokes + 1, check);
    return 0;
}
