#include "game/start_up.h"

#include <gtest/gtest.h>

#include "screen/console.h"
#include "support/headless_game.h"

namespace {

using testing_support::Ending;
using testing_support::HeadlessGame;
using testing_support::TemporaryFolder;

// Keys pressed this long after the one before arrive once the start screens'
// effects have finished, so none of them is taken as a skip key.
constexpr double afterEffects = 8.0;

std::string fullJokeFile() {
    std::vector<std::pair<std::string, std::string>> jokes;
    for (int number = 1; number <= 604; ++number)
        jokes.emplace_back("Clue number " + std::to_string(number) + "?", "Answer " + std::to_string(number));
    return testing_support::jokeFileText(jokes);
}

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
    EXPECT_EQ(headless.text(14, 3, 35), std::string(35, ' '));
}

TEST_F(StartUp, OnlyLowerCaseAnswersTheSoundQuestion) {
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
    ASSERT_EQ(game::boardNotice.size(), 75u);
    EXPECT_EQ(headless.text(25, 3, 75), game::boardNotice);
    EXPECT_EQ(headless.cell(25, 3).foreground, 11);
    EXPECT_EQ(headless.text(2, 3, 11), " DOUBLE UP ");
    EXPECT_EQ(headless.text(10, 22, 6), "No-One");
    EXPECT_EQ(headless.cell(15, 36).foreground, 7);
    EXPECT_EQ(headless.cell(15, 36).background, 1);
}

TEST_F(StartUp, PlayerCountIgnoresAllButOneToFour) {
    headless.keys.press("n", afterEffects).press("0", afterEffects);
    for (const char* key : {"5", "9", "x", "\r", " ", "-"}) headless.keys.press(key);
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
    headless.keys.press("\r").type("ann\r").type("  \r");
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    const game::PlayerTable& players = headless.game.players;
    EXPECT_EQ(players.playerCount, 2);
    EXPECT_EQ(players.playerNames[1], "ANN");
    EXPECT_EQ(players.playerNames[2], "  ") << "a name of blanks is accepted";
    EXPECT_EQ(players.playerNames[3], "No-One");
    EXPECT_EQ(players.playerNames[4], "No-One");
    EXPECT_EQ(players.currentPlayer, 1);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(players.playerScores[slot], 0);
    EXPECT_EQ(headless.session.files.failureRoute, game::FailureRoute::SkipStep);
    EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\hello.wav", "wavs\\splat.wav"}));
    EXPECT_EQ(headless.text(10, 24, 3), "ANN") << "the panel shows the new names";
    EXPECT_EQ(headless.text(17, 25, 19), std::string(19, ' ')) << "the prompts were cleared away";
    EXPECT_EQ(headless.text(16, 30, 25), "Is this question O.K? ...") << "the first round is under way";
}

TEST(PassTurn, WrapsAfterTheLastPlayer) {
    struct Case {
        int players, current, next;
    };
    for (const Case& c : {Case{2, 1, 2}, Case{2, 2, 1}, Case{1, 1, 1}, Case{4, 3, 4}, Case{4, 4, 1}}) {
        game::GameState game = game::newGameState();
        game.players.playerCount = static_cast<std::int16_t>(c.players);
        game.players.currentPlayer = static_cast<std::int16_t>(c.current);
        game::passTurn(game);
        EXPECT_EQ(game.players.currentPlayer, c.next) << c.players << " players, from " << c.current;
    }
}

}  // namespace
