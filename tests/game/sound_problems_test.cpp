/*
 * Checks how the game answers the outcome a sound player reports. An outcome without a problem
 * lets play go on, while a card or wave file problem prints its message at the cursor and ends the
 * program with status 1. The tests build outcomes by hand and give them to answerCardProblem, or
 * have a scripted session.playWave return them to playEffect. A missing wave folder has two
 * possible endings, and the session's failureRoute decides between them.
 */
#include "game/sound_problems.h"

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "screen/console.h"
#include "support/headless_game.h"

namespace {

using sound::CardProblem;
using testing_support::Ending;

sound::PlayOutcome outcomeOf(CardProblem problem) {
    sound::PlayOutcome outcome;
    outcome.problem = problem;
    return outcome;
}

sound::PlayOutcome missingFolder() {
    sound::PlayOutcome outcome = outcomeOf(CardProblem::WaveFolderMissing);
    outcome.path = "wavs/hello.wav";
    outcome.folder = "wavs";
    return outcome;
}

// The call goes through headless.run because a problem ends the program. run hands that ending
// back as a value to compare, and the farewell, exit status and screen stay readable in headless
// afterwards.
struct SoundProblems : ::testing::Test {
    Ending answer(const sound::PlayOutcome& outcome) {
        return headless.run([&] { game::answerCardProblem(headless.session, outcome); });
    }
    testing_support::HeadlessGame headless;
};

TEST_F(SoundProblems, EachEndsTheProgramWithItsMessageOnTheBoard) {
    struct Case {
        CardProblem problem;
        std::string message;
    };
    const Case cases[] = {
        {CardProblem::NoBlaster, "No BLASTER Environment Variable Set!"},
        {CardProblem::BadDmaChannel, "Bad DMA Channel specified!"},
        {CardProblem::NoPortBase, "No Port Base Address Given!"},
        {CardProblem::CardWouldNotReset, "SoundBlaster Card Would Not Reset!"},
        {CardProblem::BadWaveFile, "Bad Wave File Format"},
    };
    for (const Case& c : cases) {
        // One headless game serves the whole table, so the cursor must go back first: the case
        // before left it on row 13. Reading back no more than the message's own length ignores the
        // tail of a longer earlier message.
        headless.console.moveCursor(12, 5);
        EXPECT_EQ(answer(outcomeOf(c.problem)), Ending::ProgramEnded) << c.message;
        EXPECT_EQ(headless.farewell, c.message);
        EXPECT_EQ(headless.exitStatus, 1);
        EXPECT_EQ(headless.text(12, 5, static_cast<int>(c.message.size())), c.message) << "printed where the cursor was";
        EXPECT_EQ(headless.console.cursorRow(), 13) << "followed by a line end";
    }
}

TEST_F(SoundProblems, APlayedSoundGoesOn) {
    const platform::ScreenCells before = headless.console.cells();
    EXPECT_EQ(answer({}), Ending::Returned);
    EXPECT_TRUE(headless.console.cells() == before);
}

TEST_F(SoundProblems, AMissingFolderIsThePlatformsFailureUnlessARouteIsInForce) {
    headless.session.files.failureRoute = game::FailureRoute::None;
    const platform::ScreenCells before = headless.console.cells();
    EXPECT_EQ(answer(missingFolder()), Ending::ProgramEnded);
    EXPECT_EQ(headless.farewell, "chortleon: cannot open wavs/hello.wav: the folder wavs is missing");
    EXPECT_EQ(headless.exitStatus, 1);
    EXPECT_TRUE(headless.console.cells() == before) << "nothing printed on the board";

    // With a route in force the same outcome is reported as a bad wave file, and this time the
    // text does go on the board.
    headless.session.files.failureRoute = game::FailureRoute::SkipStep;
    headless.console.moveCursor(3, 1);
    EXPECT_EQ(answer(missingFolder()), Ending::ProgramEnded);
    EXPECT_EQ(headless.farewell, "Bad Wave File Format");
    EXPECT_EQ(headless.exitStatus, 1);
    EXPECT_EQ(headless.text(3, 1, 20), "Bad Wave File Format");
}

TEST_F(SoundProblems, AnEffectAnswersWhatThePlayerReports) {
    std::vector<std::string> asked;
    headless.game.soundEnabled = true;
    headless.session.playWave = [&](const std::string& file) {
        asked.push_back(file);
        return outcomeOf(file == "wavs\\bad.wav" ? CardProblem::BadWaveFile : CardProblem::None);
    };
    EXPECT_EQ(headless.run([&] { game::playEffect(headless.session, "wavs\\good.wav"); }), Ending::Returned);
    EXPECT_EQ(headless.run([&] { game::playEffect(headless.session, "wavs\\bad.wav"); }), Ending::ProgramEnded);
    EXPECT_EQ(headless.farewell, "Bad Wave File Format");
    EXPECT_EQ(asked, (std::vector<std::string>{"wavs\\good.wav", "wavs\\bad.wav"}));
}

}  // namespace
