/*
 * Starts a round: a joke number is drawn, the joke is read into the session's round, its clue is
 * shown and the players accept or refuse it. A refusal returns the same state, so the play loop
 * comes back here for another draw. A failed read leads to the error screen, which ends the
 * program by throwing.
 */
#include "game/round_setup.h"

#include "game/board_lines.h"
#include "game/joke_file.h"
#include "base/letter_case.h"
#include "game/prompts.h"
#include "platform/seams/program_end.h"
#include "screen/text_effects.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int errorSlidePause = 500;
constexpr int jokeFileErrorStatus = 1;

int drawJokeNumber(screen::Console& console) {
    console.seedRandom(console.clockSeconds());
    // The cast drops the fraction before 1 is added, so a random fraction from 0 up to but not
    // including 1 gives 1 to jokeCount. With 0.5 and a count of 100, it would give 50 + 1 = 51.
    return static_cast<int>(console.nextRandom() * jokeCount) + 1;
}

// Reads the drawn joke into the round; false when the joke file fails.
bool readDrawnJoke(Session& session) {
    GameState& game = session.game;
    RoundState& round = game.round;
    round.jokeIndex = static_cast<std::int16_t>(drawJokeNumber(session.console));
    // Names the route before the file is touched. After a failed read it stays in force, so the
    // error screen's own sounds are played under JokeFileError; a good read puts SkipStep back.
    session.files.failureRoute = FailureRoute::JokeFileError;
    std::optional<Joke> joke = readJoke(session.files.files, session.files.jokeFile, round.jokeIndex);
    if (!joke) return false;
    round.clueLine = joke->clueLine;
    // The answer is held in capitals whatever the file's case, and the counts and copies in
    // startRound are taken from this form.
    round.answerLine = base::upperCased(joke->answerLine);
    session.files.failureRoute = FailureRoute::SkipStep;
    return true;
}

void askWhetherJokeWillDo(screen::Console& console) {
    screen::clearMessageArea(console);
    console.moveCursor(16, 30);
    console.setColor(15, 1);
    console.printText("Is this question O.K? ...");
    printBlinkingYesOrNo(console);
}

}  // namespace

// The round's fields depend on one another: the answer line must be read before the remaining
// letters are copied from it and its consonants counted. The fields are filled before the question
// is asked, so a refused joke leaves its values behind until the next draw overwrites them.
PlayState startRound(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    if (!readDrawnJoke(session)) return PlayState::JokeFileError;
    RoundState& round = game.round;
    round.revealedAnswer = showClue(session);
    round.remainingLetters = round.answerLine;
    round.consonantsFound = 0;
    round.consonantsInAnswer = static_cast<std::int16_t>(countConsonants(round.answerLine));
    askWhetherJokeWillDo(console);
    std::string answer = console.waitForKeyAmong({"y", "n"});
    round.letterStrip = freshLetterStrip;
    playEffect(session, sound::splatWave);
    if (answer == "y") return PlayState::TurnMenuAfterNewJoke;
    // Clears the refused joke's frame and question from the screen before the next joke is drawn.
    screen::drawJokeFrame(console);
    screen::clearMessageArea(console);
    return PlayState::RoundSetUp;
}

void showJokeFileError(Session& session) {
    screen::Console& console = session.console;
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
    console.clearScreen();
    for (const ErrorLine& line : lines) {
        console.setColor(line.foreground);
        screen::titleSlide(console, line.text, line.row, errorSlidePause);
    }
    playEffect(session, sound::screamWave);
    playEffect(session, sound::badStuffWave);
    // Holds the screen until a key is pressed, because the throw that follows ends the program
    // with status 1.
    console.waitForKey();
    throw platform::ProgramEnd{jokeFileErrorStatus};
}

}  // namespace game
