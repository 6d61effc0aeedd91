/*
 * Runs the start-up sequence with scripted keys and a virtual clock, from the sound card question
 * through the board, player count and names to the first round. A script is cut off at the point
 * of interest by giving it no more keys, so ScriptEnded is the usual ending and the screen then
 * shows what the game was waiting for. Long waits before keys let the opening effects finish
 * first. Further tests measure the pace of sliding text by watching one screen row, and check how
 * the turn wraps round the players.
 */
#include "game/start_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "game/round_setup.h"
#include "screen/console.h"
#include "support/headless_game.h"

namespace {

using testing_support::Ending;
using testing_support::HeadlessGame;
using testing_support::TemporaryFolder;

// Keys pressed this long after the one before arrive once the start screens'
// effects have finished, so none of them is taken as a skip key.
constexpr double afterEffects = 8.0;

// Builds jokes numbered from 1 to 604, each with its own clue and answer, so that start-up finds a
// full file whichever joke is drawn.
std::string fullJokeFile() {
    std::vector<std::pair<std::string, std::string>> jokes;
    for (int number = 1; number <= 604; ++number)
        jokes.emplace_back("Clue number " + std::to_string(number) + "?", "Answer " + std::to_string(number));
    return testing_support::jokeFileText(jokes);
}

// Members are built in declaration order, so the folder exists before the headless game and
// outlives it. The joke file is written once both are built but before a test body runs, which
// lets a test remove it again before starting the game.
struct StartUp : ::testing::Test {
    StartUp() { folder.write("jokes.dat", fullJokeFile()); }
    TemporaryFolder folder;
    HeadlessGame headless;
};

TEST_F(StartUp, AsksAboutTheSoundCardFirst) {
    headless.keys.idleLimitSeconds = 5;
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(12, 19, 42), "Do you have a Soundblaster Card installed?");
    EXPECT_EQ(headless.cell(12, 19).foreground, 11);
    EXPECT_EQ(headless.text(14, 38, 6), "Y or N");
    EXPECT_EQ(headless.cell(14, 38).foreground, 14);
    EXPECT_TRUE(headless.cell(14, 38).blink);
    // The prompt begins at column 38, so columns 3 to 37 on its row have to be blank.
    EXPECT_EQ(headless.text(14, 3, 35), std::string(35, ' '));
}

TEST_F(StartUp, OnlyLowerCaseAnswersTheSoundQuestion) {
    // Had Y been taken as a yes, hello.wav would have been asked for and sound switched on. The
    // two checks on sound below therefore show that the capitals were passed over and the n was
    // the answer.
    headless.keys.press("Y", afterEffects).press("N").press("n");
    headless.keys.idleLimitSeconds = afterEffects;
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_FALSE(headless.game.soundEnabled);
    EXPECT_TRUE(headless.sounds.empty());
    EXPECT_EQ(headless.text(15, 36, 26), "How many Players .. (1-4) ") << "the board came after the answer";
}

TEST_F(StartUp, YesSwitchesSoundOnAndGreets) {
    headless.keys.press("y", afterEffects);
    headless.keys.idleLimitSeconds = afterEffects;
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_TRUE(headless.game.soundEnabled);
    EXPECT_EQ(headless.sounds, std::vector<std::string>{"wavs\\hello.wav"});
}

TEST_F(StartUp, DrawsTheBoardBannerAndNotice) {
    headless.keys.press("n", afterEffects);
    headless.keys.idleLimitSeconds = afterEffects;
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(24, 24, 34), "*   *   *  THE CHORTLEON *   *   *");
    EXPECT_EQ(headless.text(24, 1, 23), std::string(23, ' '));
    EXPECT_EQ(headless.cell(24, 30).foreground, 11);
    EXPECT_EQ(headless.cell(24, 30).background, 0);
    // The size is asserted first because the next line reads exactly 75 cells, columns 3 to 77. A
    // notice of another length would make that comparison misleading.
    ASSERT_EQ(game::boardNotice.size(), 75u);
    EXPECT_EQ(headless.text(25, 3, 75), game::boardNotice);
    EXPECT_EQ(headless.cell(25, 3).foreground, 11);
    EXPECT_EQ(headless.text(2, 3, 11), " DOUBLE UP ");
    EXPECT_EQ(headless.text(10, 22, 6), "No-One");
    EXPECT_EQ(headless.cell(15, 36).foreground, 7);
    EXPECT_EQ(headless.cell(15, 36).background, 1);
}

TEST_F(StartUp, PlayerCountIgnoresAllButOneToFour) {
    // The 0 gets the long wait as well, so that it reaches the player count question instead of
    // being used up as a skip key. The keys after it can follow closely.
    headless.keys.press("n", afterEffects).press("0", afterEffects);
    for (const char* key : {"5", "9", "x", "\r", " ", "-"}) headless.keys.press(key);
    // Three players but two names: the script runs dry in the third name field, which leaves the
    // prompts on screen to be read. Player n is asked on row 16 + n, so a fourth prompt would show
    // on row 20.
    headless.keys.press("3").type("a\rb\r");
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.game.players.playerCount, 3);
    for (int row : {17, 18, 19})
        EXPECT_EQ(headless.text(row, 25, 19), "Name of Player " + std::to_string(row - 16) + " ..");
    EXPECT_EQ(headless.text(19, 45, 2), "_ ") << "the third name field waits on row 19";
    EXPECT_EQ(headless.text(20, 25, 6), "      ");
}

TEST_F(StartUp, NamesAskedAgainWhenEmptyAndTheFirstRoundStartsForPlayerOne) {
    headless.keys.press("y", afterEffects).press("2", afterEffects);
    // The lone return leaves the first name empty, so player one is asked again and ann goes into
    // slot 1, stored in capitals. Two blanks count as a name for slot 2.
    headless.keys.press("\r").type("ann\r").type("  \r");
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    const game::PlayerTable& players = headless.game.players;
    EXPECT_EQ(players.playerCount, 2);
    EXPECT_EQ(players.playerNames[1], "ANN");
    EXPECT_EQ(players.playerNames[2], "  ") << "a name of blanks is accepted";
    EXPECT_EQ(players.playerNames[3], "No-One");
    EXPECT_EQ(players.playerNames[4], "No-One");
    EXPECT_EQ(players.currentPlayer, 1);
    // Player slots count from 1, and the scores of the two unused slots must be zero too.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(players.playerScores[slot], 0);
    EXPECT_EQ(headless.session.files.failureRoute, game::FailureRoute::SkipStep);
    EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\hello.wav", "wavs\\splat.wav"}));
    EXPECT_EQ(headless.text(10, 24, 3), "ANN") << "the panel shows the new names";
    EXPECT_EQ(headless.text(17, 25, 19), std::string(19, ' ')) << "the prompts were cleared away";
    EXPECT_EQ(headless.text(16, 30, 25), "Is this question O.K? ...") << "the first round is under way";
}

// Notes the virtual times at which the watched row changed.
struct RowChangeTimes : platform::Display {
    // Starting from a row of blanks means that presenting a still empty row is not noted as a
    // change. The clock is held by reference and must outlive this object.
    RowChangeTimes(testing_support::VirtualClock& clock, int watchedRow)
        : clock_(clock), row_(watchedRow), last_(platform::screenColumns, ' ') {}
    // A frame that leaves the watched row as it was adds no time, so changes elsewhere on the
    // screen do not disturb the measurement.
    void present(const platform::ScreenCells& cells, platform::ScreenChange) override {
        std::string now = testing_support::rowText(cells, row_);
        if (now != last_) times.push_back(clock_.steadySeconds());
        last_ = now;
    }
    std::vector<double> times;

private:
    testing_support::VirtualClock& clock_;
    int row_;
    std::string last_;
};

// Steps a slide takes: one for each leading blank that centres the text
// between columns 3 and 78, and one for each character.
std::size_t slideSteps(const std::string& text) {
    double length = static_cast<double>(text.size());
    return text.size() + static_cast<std::size_t>(std::nearbyint(38 - length / 2));
}

// Without jokes.dat the first round ends on the error screen, whose six
// lines slide in one after the other at the banner's pace.
TEST_F(StartUp, TheJokeFileErrorSlidesInAtTheBannersPace) {
    // The fixture has already written the file, so it has to be taken away before start-up looks
    // for it.
    std::filesystem::remove(folder.path() / "jokes.dat");
    const std::string banner = "*   *   *  THE CHORTLEON *   *   *";
    RowChangeTimes bannerRow(headless.clock, 24);
    headless.shownOn.target = &bannerRow;
    double screamAt = 0;
    // The scream marks the end of the error screen's slides. Its virtual time is kept here because
    // the list of sounds holds names without times.
    headless.onSound = [&](const std::string& file) {
        if (file == "wavs\\scream.wav") screamAt = headless.clock.steadySeconds();
    };
    headless.keys.press("y", afterEffects).press("1", afterEffects).type("a\r").press("x", afterEffects);
    headless.keys.idleLimitSeconds = afterEffects;
    ASSERT_EQ(headless.runStartUp(), Ending::ProgramEnded);
    ASSERT_EQ(headless.text(5, 7, 67), "        There seems to be a problem with the JOKES.DAT file        ");

    // Each step shows at once and then pauses, so the changes of the row
    // are one step apart.
    const std::size_t bannerSteps = slideSteps(banner);
    // For the 55 step banner this is 56 changes. It is an assertion because the indexing below
    // relies on the count, and because times.back() must be the clear and not a banner step.
    ASSERT_EQ(bannerRow.times.size(), bannerSteps + 1) << "the banner's steps, then the error screen's clear";
    double bannerStep = bannerRow.times[1] - bannerRow.times[0];
    EXPECT_GT(bannerStep, 0);
    for (std::size_t step = 1; step < bannerSteps; ++step)
        EXPECT_NEAR(bannerRow.times[step] - bannerRow.times[step - 1], bannerStep, 1e-9) << "banner step " << step;

    // The clear shows with the first line's first step; the sound comes
    // after the last line's last pause.
    const std::string errorLines[] = {"        There seems to be a problem with the JOKES.DAT file        ",
                                      "     It's either corrupt or missing     ",
                                      "You can either get another full copy of this program",
                                      "or",
                                      "Send $10 Australian to:",
                                      game::jokeFileHelpLine};
    std::size_t errorSteps = 0;
    for (const std::string& line : errorLines) errorSteps += slideSteps(line);
    double errorScreenStart = bannerRow.times.back();
    // The error lines are not watched one by one. The whole time from clear to scream, divided by
    // the steps of the six lines together, gives the mean time per step, which must equal the
    // banner's.
    EXPECT_NEAR((screamAt - errorScreenStart) / static_cast<double>(errorSteps), bannerStep, 1e-9);
}

TEST(PassTurn, WrapsAfterTheLastPlayer) {
    struct Case {
        int players, current, next;
    };
    // The cases cover a step forward, the wrap from the last player to player 1 at two table
    // sizes, and a lone player who keeps the turn.
    for (const Case& c : {Case{2, 1, 2}, Case{2, 2, 1}, Case{1, 1, 1}, Case{4, 3, 4}, Case{4, 4, 1}}) {
        game::GameState game = game::newGameState();
        game.players.playerCount = static_cast<std::int16_t>(c.players);
        game.players.currentPlayer = static_cast<std::int16_t>(c.current);
        game::passTurn(game);
        EXPECT_EQ(game.players.currentPlayer, c.next) << c.players << " players, from " << c.current;
    }
}

}  // namespace
