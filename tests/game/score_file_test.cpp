#include "game/score_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::HeadlessGame;
using testing_support::TemporaryFolder;
using game::ScoreLoadResult;

struct LoadCase {
    const char* name;
    std::string fileBytes;
    bool readable;  // read to the end without a failure
    int playerCount;
    std::vector<std::pair<std::string, int>> slots;  // names and scores of slots 1-4
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

const std::pair<std::string, int> noOne{"No-One", 0};

class ScoreFileReading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ScoreFileReading, GivesTheseNamesAndScores) {
    const LoadCase& c = GetParam();
    TemporaryFolder folder;
    folder.write("scores.txt", c.fileBytes);
    HeadlessGame headless;
    headless.keys.press("y");
    ScoreLoadResult result = ScoreLoadResult::Failed;
    headless.run([&] { result = game::loadScoreFile(headless.game); });
    EXPECT_EQ(result, c.readable ? ScoreLoadResult::Kept : ScoreLoadResult::Failed);
    EXPECT_EQ(headless.game.players.playerCount, c.playerCount);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(headless.game.players.playerNames[slot], c.slots[slot - 1].first) << "slot " << slot;
        EXPECT_EQ(headless.game.players.playerScores[slot], c.slots[slot - 1].second) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScoreFileReading,
    ::testing::Values(
        LoadCase{"ThreePlayers", " 3 \r\nAnn\r\n 1500 \r\nBob\r\n 0 \r\nCy\r\n 20 \r\n", true, 3,
                 {{"Ann", 1500}, {"Bob", 0}, {"Cy", 20}, noOne}},
        LoadCase{"NegativeScore", " 1 \r\nZed\r\n-50 \r\n", true, 1, {{"Zed", -50}, noOne, noOne, noOne}},
        LoadCase{"NameOfBlanks", " 1 \r\n   \r\n 7 \r\n", true, 1, {{"", 7}, noOne, noOne, noOne}},
        LoadCase{"ThreeAnnouncedTwoPresent", " 3 \r\nAnn\r\n 10 \r\nBob\r\n 20 \r\n", false, 3,
                 {{"Ann", 10}, {"Bob", 20}, noOne, noOne}},
        LoadCase{"CountOfZero", " 0 \r\n", false, 0, {noOne, noOne, noOne, noOne}},
        LoadCase{"CountOfNine", " 9 \r\nA\r\n 1 \r\n", false, 9, {noOne, noOne, noOne, noOne}},
        LoadCase{"ScoreOver32767", " 1 \r\nAnn\r\n 32768 \r\n", false, 1, {{"Ann", 0}, noOne, noOne, noOne}},
        LoadCase{"EndOfFileMidItem", " 2 \r\nAnn\r\n 5 \r\nBo", false, 2, {{"Ann", 5}, {"Bo", 0}, noOne, noOne}},
        LoadCase{"QuotedName", " 1 \r\n  \"  Spacey, Al \"\r\n 3 \r\n", true, 1, {{"  Spacey, Al ", 3}, noOne, noOne, noOne}},
        LoadCase{"PlainCommaNameSplits", " 1 \r\nSmith, Jo\r\n 3 \r\n", true, 1, {{"Smith", 0}, noOne, noOne, noOne}},
        LoadCase{"ItemsOnOneLine", "2,Ann,5,Bob,-7\r\n", true, 2, {{"Ann", 5}, {"Bob", -7}, noOne, noOne}},
        LoadCase{"TextThatIsNoNumberReadsZero", " 1 \r\nAnn\r\nlots\r\n", true, 1, {{"Ann", 0}, noOne, noOne, noOne}},
        LoadCase{"BareLineFeeds", " 1 \nAnn\n 9 \n", true, 1, {{"Ann", 9}, noOne, noOne, noOne}},
        LoadCase{"EmptyFile", "", false, 0, {noOne, noOne, noOne, noOne}},
        LoadCase{"BinaryBytes", std::string("\x01\xff\x00\x10\x80garbage", 12), false, 0, {noOne, noOne, noOne, noOne}},
        LoadCase{"HugeNumber", " 1 \r\nAnn\r\n" + std::string(100000, '9') + "\r\n", false, 1, {{"Ann", 0}, noOne, noOne, noOne}},
        LoadCase{"NameAsWideAsThePanel", " 1 \r\n" + std::string(64, 'n') + "\r\n 4 \r\n", true, 1,
                 {{std::string(64, 'n'), 4}, noOne, noOne, noOne}},
        LoadCase{"HugeName", " 1 \r\n" + std::string(20000, 'n') + "\r\n 4 \r\n", false, 1, {noOne, noOne, noOne, noOne}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(ScoreFileText, NumberLinesAndNameLinesEndInCarriageReturnLineFeed) {
    game::GameState game = game::newGameState();
    game.players.playerCount = 3;
    game.players.playerNames[1] = "Ann";
    game.players.playerScores[1] = 1500;
    game.players.playerNames[2] = "Smith, Jo";
    game.players.playerScores[2] = -50;
    game.players.playerNames[3] = "\"Q\", the boss";
    game.players.playerScores[3] = 0;
    game.players.playerNames[4] = "Unused";
    EXPECT_EQ(game::scoreFileText(game),
              " 3 \r\nAnn\r\n 1500 \r\n\"Smith, Jo\"\r\n-50 \r\n\"Q\", the boss\r\n 0 \r\n");
}

TEST(ScoreFileText, SavedPlayersReadBackAsTheyWere) {
    TemporaryFolder folder;
    HeadlessGame headless;
    game::GameState saved = game::newGameState();
    saved.players.playerCount = 4;
    saved.players.playerNames = {"", "Ann", "Comma, Name", "  spaced", "-32768"};
    saved.players.playerScores = {0, 32767, -32768, 1, 0};
    game::saveScoreFile(saved);
    headless.keys.press("y");
    ScoreLoadResult result = ScoreLoadResult::Failed;
    headless.run([&] { result = game::loadScoreFile(headless.game); });
    EXPECT_EQ(result, ScoreLoadResult::Kept);
    EXPECT_EQ(headless.game.players.playerCount, 4);
    EXPECT_EQ(headless.game.players.playerNames[2], "Comma, Name");
    EXPECT_EQ(headless.game.players.playerNames[3], "  spaced") << "quotes keep the leading blanks";
    EXPECT_EQ(headless.game.players.playerNames[4], "-32768");
    EXPECT_EQ(headless.game.players.playerScores[1], 32767);
    EXPECT_EQ(headless.game.players.playerScores[2], -32768);
}

struct NameCase {
    const char* name;
    std::string saved;
    std::string line;  // the name line as written
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class SavedNames : public ::testing::TestWithParam<NameCase> {};

// Every name that the reading rules can give back, quoted or not, survives
// a save and the next start.
TEST_P(SavedNames, AreWrittenSoTheyReadBackAsTheyWere) {
    const NameCase& c = GetParam();
    game::GameState saved = game::newGameState();
    saved.players.playerCount = 1;
    saved.players.playerNames[1] = c.saved;
    saved.players.playerScores[1] = 5;
    EXPECT_EQ(game::scoreFileText(saved), " 1 \r\n" + c.line + "\r\n 5 \r\n");
    TemporaryFolder folder;
    game::saveScoreFile(saved);
    HeadlessGame headless;
    headless.keys.press("y");
    ScoreLoadResult result = ScoreLoadResult::Failed;
    headless.run([&] { result = game::loadScoreFile(headless.game); });
    EXPECT_EQ(result, ScoreLoadResult::Kept);
    EXPECT_EQ(headless.game.players.playerNames[1], c.saved);
    EXPECT_EQ(headless.game.players.playerScores[1], 5);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SavedNames,
    ::testing::Values(NameCase{"Plain", "Ann", "Ann"}, NameCase{"QuoteInside", "A\"B", "A\"B"},
                      NameCase{"Empty", "", ""}, NameCase{"Comma", "Smith, Jo", "\"Smith, Jo\""},
                      NameCase{"LeadingBlanks", "  spaced", "\"  spaced\""}, NameCase{"TrailingBlank", "AL ", "\"AL \""},
                      NameCase{"OnlyBlanks", "   ", "\"   \""},
                      // Quoted names in a score file may hold line ends.
                      NameCase{"CarriageReturnInside", "2\r\xf3", "\"2\r\xf3\""},
                      NameCase{"LineFeedInside", "A\nB", "\"A\nB\""}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(ScoreFileSaving, AFailedSaveLeavesTheOldFileWhole) {
    TemporaryFolder folder;
    folder.write("scores.txt", " 1 \r\nOld\r\n 5 \r\n");
    std::filesystem::create_directory(folder.path() / "scores.txt.new");  // the new file cannot be made
    game::GameState game = game::newGameState();
    game.players.playerCount = 1;
    game.players.playerNames[1] = "New";
    game::saveScoreFile(game);
    EXPECT_EQ(folder.read("scores.txt"), " 1 \r\nOld\r\n 5 \r\n");
}

TEST(ScoreFileSaving, AFolderThatCannotBeWrittenIsSkippedSilently) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "scores.txt");  // where the file should go
    game::GameState game = game::newGameState();
    game.players.playerCount = 1;
    game.players.playerNames[1] = "New";
    game::saveScoreFile(game);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "scores.txt"));
    EXPECT_FALSE(folder.exists("scores.txt.new")) << "no half-written file is left behind";
}

struct StartWithScoreFile : ::testing::Test {
    StartWithScoreFile() {
        std::vector<std::pair<std::string, std::string>> jokes(604, {"Clue?", "Answer"});
        folder.write("jokes.dat", testing_support::jokeFileText(jokes));
        folder.write("scores.txt", " 2 \r\nAnn\r\n 300 \r\nBob\r\n 700 \r\n");
        headless.keys.press("n", 8.0);
        headless.keys.idleLimitSeconds = 8.0;
    }
    TemporaryFolder folder;
    HeadlessGame headless;
};

TEST_F(StartWithScoreFile, KeepingStartsTheFirstRoundWithTheSavedPlayers) {
    headless.keys.press("Y", 8.0).press("y");
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.game.players.playerCount, 2);
    EXPECT_EQ(headless.game.players.playerScores[2], 700);
    EXPECT_EQ(headless.game.players.currentPlayer, 1);
    EXPECT_EQ(headless.text(10, 24, 3), "Ann");
    EXPECT_EQ(headless.text(11, 39, 4), "$700");
    EXPECT_EQ(headless.text(16, 30, 25), "Is this question O.K? ...");
    EXPECT_TRUE(headless.sounds.empty()) << "sound was switched off";
}

TEST_F(StartWithScoreFile, QuestionThenDecliningAsksForPlayersOnceWithScoresCleared) {
    headless.keys.press("n", 8.0).press("1").type("zed\r");
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.game.players.playerCount, 1);
    EXPECT_EQ(headless.game.players.playerNames[1], "ZED");
    EXPECT_EQ(headless.game.players.playerNames[2], "No-One");
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(headless.game.players.playerScores[slot], 0) << slot;
    EXPECT_EQ(headless.text(16, 30, 25), "Is this question O.K? ...");
}

TEST_F(StartWithScoreFile, TheQuestionAsShown) {
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 29, 41), "Wanna keep the existing names and scores?");
    EXPECT_EQ(headless.text(17, 43, 11), " Yes or No ");
    EXPECT_TRUE(headless.cell(17, 44).blink);
}

TEST_F(StartWithScoreFile, AShortFileKeepsWhatWasReadThroughTheSetUp) {
    folder.write("scores.txt", " 3 \r\nAnn\r\n 10 \r\nBob\r\n 20 \r\n");
    headless.keys.press("1", 8.0).type("zed\r");
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.game.players.playerNames[1], "ZED");
    EXPECT_EQ(headless.game.players.playerScores[1], 10) << "scores read before the failure stay";
    EXPECT_EQ(headless.game.players.playerScores[2], 20);
    EXPECT_EQ(headless.game.players.playerCount, 1);
}

}  // namespace
