#include "game/round_setup.h"

#include "game/board_lines.h"
#include "game/joke_file.h"
#include "base/letter_case.h"
#include "game/prompts.h"
#include "platform/seams/program_exit.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/key_wait.h"
#include "screen/text_effects.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int errorSlidePause = 500;
constexpr int jokeFileErrorStatus = 1;

int drawJokeNumber() {
    screen::seedRandom(screen::clockSeconds());
    return static_cast<int>(screen::nextRandom() * jokeCount) + 1;
}

// Reads the drawn joke into the round; false when the joke file fails.
bool readDrawnJoke(GameState& game) {
    RoundState& round = game.round;
    round.jokeIndex = static_cast<std::int16_t>(drawJokeNumber());
    setFailureRoute(FailureRoute::JokeFileError);
    std::optional<Joke> joke = readJoke(jokeFileName, round.jokeIndex);
    if (!joke) return false;
    round.clueLine = joke->clueLine;
    round.answerLine = base::upperCased(joke->answerLine);
    setFailureRoute(FailureRoute::SkipStep);
    return true;
}

void askWhetherJokeWillDo() {
    screen::clearMessageArea();
    screen::moveCursor(16, 30);
    screen::setColor(15, 1);
    screen::printText("Is this question O.K? ...");
    printBlinkingYesOrNo();
}

}  // namespace

PlayState startRound(GameState& game) {
    if (!readDrawnJoke(game)) return PlayState::JokeFileError;
    RoundState& round = game.round;
    round.revealedAnswer = showClue(game);
    round.remainingLetters = round.answerLine;
    round.consonantsFound = 0;
    round.consonantsInAnswer = static_cast<std::int16_t>(countConsonants(round.answerLine));
    askWhetherJokeWillDo();
    std::string answer = screen::waitForKeyAmong({"y", "n"});
    round.letterStrip = freshLetterStrip;
    playEffect(game, sound::splatWave);
    if (answer == "y") return PlayState::TurnMenuAfterNewJoke;
    screen::drawJokeFrame();
    screen::clearMessageArea();
    return PlayState::RoundSetUp;
}

void showJokeFileError(const GameState& game) {
    struct ErrorLine {
        int row;
        int foreground;
        std::string text;
    };
    const ErrorLine lines[] = {
        {5, 12, "        There seems to be a problem with the JOKES.DAT file        "},
        {8, 4, "     It's either corrupt or missing     "},
        {10, 2, "You can either get another full copy of this program"},
        {12, 7, "or"},
        {14, 2, "Send $10 Australian to:"},
        {17, 15, jokeFileHelpLine},
    };
    screen::clearScreen();
    for (const ErrorLine& line : lines) {
        screen::setColor(line.foreground);
        screen::titleSlide(line.text, line.row, errorSlidePause);
    }
    playEffect(game, sound::screamWave);
    playEffect(game, sound::badStuffWave);
    screen::waitForKey();
    platform::endProgram(jokeFileErrorStatus);
}

}  // namespace game
