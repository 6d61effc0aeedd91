/*
 * Checks that names and scores survive the trip to scores.txt and back, and what is kept when the
 * file is damaged. The lower tests read single items or build the file's text directly, while
 * others save through the real file system and load through a headless session whose queued key
 * answers the question about keeping the scores. Tests that touch files create a TemporaryFolder
 * first, since the saving and loading calls name no folder themselves. The last group runs the
 * whole start-up and follows the answer, or a failed load, into the player set-up or the first
 * round.
 */
#include "game/score_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "support/endless_file.h"
#include "support/round_fixture.h"

namespace {

platform::ReplaceOutcome saveToHostFiles(const game::GameState& game) {
    platform::HostFiles files;
    return game::saveScoreFile(files, game);
}

using testing_support::Ending;
using testing_support::HeadlessGame;
using testing_support::TemporaryFolder;
using game::ScoreLoadResult;

// The expected slots are given even for files that fail, because whatever was read before the
// failure stays in the game state.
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
    headless.run([&] { result = game::loadScoreFile(headless.session); });
    EXPECT_EQ(result, c.readable ? ScoreLoadResult::Kept : ScoreLoadResult::Failed);
    EXPECT_EQ(headless.game.players.playerCount, c.playerCount);
    // Slots are numbered from 1 while the expected list starts at 0, hence the slot - 1.
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(headless.game.players.playerNames[slot], c.slots[slot - 1].first) << "slot " << slot;
        EXPECT_EQ(headless.game.players.playerScores[slot], c.slots[slot - 1].second) << "slot " << slot;
    }
}

// A count outside 1 to 4 fails but is still stored, so CountOfNine leaves 9 with no names read.
// Items end at a comma or a line end: "Smith, Jo" gives the name Smith, then Jo is read as the
// score and gives 0. Text without a leading number is 0, but a number above 32767 is a failure.
// Names may have 64 characters, counted without the quotes or the trailing blanks of an unquoted
// name: 63 n's, a blank and an n make 65 and fail, while Ann with a thousand blanks passes.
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
        LoadCase{"HugeName", " 1 \r\n" + std::string(20000, 'n') + "\r\n 4 \r\n", false, 1, {noOne, noOne, noOne, noOne}},
        LoadCase{"NameOneWiderThanThePanel", " 1 \r\n" + std::string(63, 'n') + " n\r\n 4 \r\n", false, 1,
                 {noOne, noOne, noOne, noOne}},
        LoadCase{"QuotedNameAsWideAsThePanel", " 1 \r\n\"" + std::string(62, 'n') + ", \"\r\n 4 \r\n", true, 1,
                 {{std::string(62, 'n') + ", ", 4}, noOne, noOne, noOne}},
        LoadCase{"QuotedNameThatNeverCloses", " 1 \r\n\"" + std::string(20000, 'n') + "\r\n 4 \r\n", false, 1,
                 {noOne, noOne, noOne, noOne}},
        LoadCase{"NameThenAThousandBlanks", " 1 \r\nAnn" + std::string(1000, ' ') + "\r\n 4 \r\n", true, 1,
                 {{"Ann", 4}, noOne, noOne, noOne}}),
    [](const ::testing::TestParamInfo<LoadCase>& shown) { return std::string(shown.param.name); });

// The limits are those of a 16-bit integer, -32768 to 32767, applied to the value and not to the
// number of digits: a hundred thousand zeros and a 7 still read as 7. Reading stops at the first
// character that does not fit, so 12abc is 12 and a sign without digits is 0.
TEST(ScoreFileNumbers, JudgedByTheirValue) {
    struct Case {
        std::string item;
        std::optional<int> value;  // nothing: a read failure
    };
    for (const Case& c : {Case{"0000000000000000004", 4}, Case{"-0000000000000032768", -32768},
                          Case{"+000000000000032767", 32767}, Case{"0000000000000032768", std::nullopt},
                          Case{"-32769", std::nullopt}, Case{std::string(100000, '0') + "7", 7},
                          Case{"12abc", 12}, Case{"lots", 0}, Case{"-", 0}, Case{"+-5", 0},
                          Case{std::string(100000, '9'), std::nullopt}}) {
        TemporaryFolder folder;
        folder.write("scores.txt", c.item + " \r\n");
        std::unique_ptr<platform::InputFile> file = platform::HostFiles().openForReading("scores.txt");
        std::optional<std::int16_t> value = game::readNumberItem(*file);
        // Stops the test before a missing expected value could be dereferenced below. The message
        // shows 30 characters at most, as some items are a hundred thousand long.
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.item.substr(0, 30);
        if (value) {
            EXPECT_EQ(*value, *c.value) << c.item.substr(0, 30);
        }
    }
}

// The reader must stop by counting, as it cannot wait for a closing quote or a line end here. The
// slack of 6 covers the openings: for "  n n" the two leading blanks are dropped and 65 characters
// show that the name is too wide, which makes 67 bytes against the 70 allowed.
TEST(ScoreFileNames, ReadingGivesUpOneCharacterPastThePanel) {
    for (const char* opening : {"\"", "", "  n n"}) {
        testing_support::EndlessFile file(opening, 'n');
        EXPECT_FALSE(game::readTextItem(file).has_value()) << opening;
        EXPECT_LE(file.bytesTaken(), 64u + 6) << "nothing is read far past the panel's width: " << opening;
    }
}

// Numbers get a blank behind them and a blank or a minus sign in front. A name with a comma is put
// in quotes, and quote marks inside it become apostrophes, since a quote mark would end the item
// early. Only playerCount players are written, so slot 4 is absent.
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
              " 3 \r\nAnn\r\n 1500 \r\n\"Smith, Jo\"\r\n-50 \r\n\"'Q', the boss\"\r\n 0 \r\n");
}

// Covers both ends of the score range and a name that looks like a number, which must come back as
// text. Index 0 of both lists is filler, as slots start at 1.
TEST(ScoreFileText, SavedPlayersReadBackAsTheyWere) {
    TemporaryFolder folder;
    HeadlessGame headless;
    game::GameState saved = game::newGameState();
    saved.players.playerCount = 4;
    saved.players.playerNames = {"", "Ann", "Comma, Name", "  spaced", "-32768"};
    saved.players.playerScores = {0, 32767, -32768, 1, 0};
    saveToHostFiles(saved);
    headless.keys.press("y");
    ScoreLoadResult result = ScoreLoadResult::Failed;
    headless.run([&] { result = game::loadScoreFile(headless.session); });
    EXPECT_EQ(result, ScoreLoadResult::Kept);
    EXPECT_EQ(headless.game.players.playerCount, 4);
    EXPECT_EQ(headless.game.players.playerNames[2], "Comma, Name");
    EXPECT_EQ(headless.game.players.playerNames[3], "  spaced") << "quotes keep the leading blanks";
    EXPECT_EQ(headless.game.players.playerNames[4], "-32768");
    EXPECT_EQ(headless.game.players.playerScores[1], 32767);
    EXPECT_EQ(headless.game.players.playerScores[2], -32768);
}

// Each name is saved in slot 1 of two; the second player must come back
// whole as well.
TEST(ScoreFileNames, EveryPlayerAndScoreSurvivesASave) {
    // Quote marks are changed only where they would confuse the reader: in a name that needs
    // quoting, such as A"B,C, or one whose first character after any blanks is a quote mark.
    // Inside Al "Ace" B they stay. Line ends and outer blanks survive, but a name of blanks alone
    // comes back empty. If the first name were split or left open, the items after it would shift,
    // and Zed and 4321 would come back wrong.
    struct Case {
        std::string name, readBack;
    };
    for (const Case& c : {Case{"A\"B,C", "A'B,C"}, Case{"\"Q\", the boss", "'Q', the boss"}, Case{"\"Bob\"", "'Bob'"},
                          Case{"  \"x", "  'x"}, Case{"\"", "'"}, Case{"Al \"Ace\" B", "Al \"Ace\" B"},
                          Case{"Smith, Jo", "Smith, Jo"}, Case{",", ","}, Case{"  Spacey, Al ", "  Spacey, Al "},
                          Case{"two\r\nlines", "two\r\nlines"}, Case{"bare\nfeed", "bare\nfeed"},
                          Case{"it's", "it's"}, Case{"", ""}, Case{"  spaced", "  spaced"},
                          Case{"AL ", "AL "}, Case{"   ", ""}}) {
        TemporaryFolder folder;
        game::GameState saved = game::newGameState();
        saved.players.playerCount = 2;
        saved.players.playerNames = {"", c.name, "Zed"};
        saved.players.playerScores = {0, -1234, 4321};
        ASSERT_TRUE(saveToHostFiles(saved).done());
        HeadlessGame headless;
        headless.keys.press("y");
        ScoreLoadResult result = ScoreLoadResult::Failed;
        headless.run([&] { result = game::loadScoreFile(headless.session); });
        EXPECT_EQ(result, ScoreLoadResult::Kept) << c.name;
        EXPECT_EQ(headless.game.players.playerCount, 2) << c.name;
        EXPECT_EQ(headless.game.players.playerNames[1], c.readBack);
        EXPECT_EQ(headless.game.players.playerScores[1], -1234) << c.name;
        EXPECT_EQ(headless.game.players.playerNames[2], "Zed") << c.name;
        EXPECT_EQ(headless.game.players.playerScores[2], 4321) << c.name;
    }
}

// No file can be opened: the limit of open files is the lowest free one.
TEST(ScoreFileSaving, AFailedSaveLeavesTheOldFileWhole) {
    TemporaryFolder folder;
    game::GameState game = game::newGameState();
    game.players.playerCount = 1;
    game.players.playerNames[1] = "New";
    // A save that works comes first: a sanitizer build checks the type of
    // each call's object once, through a pipe, which the limit would refuse.
    ASSERT_TRUE(saveToHostFiles(game).done());
    folder.write("scores.txt", " 1 \r\nOld\r\n 5 \r\n");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &previous), 0);
    // dup hands out the lowest free descriptor number, and closing it frees that number again. New
    // descriptors must be below the limit, so a limit set to this number refuses every further
    // open while those already open keep working.
    int lowestFree = dup(STDERR_FILENO);
    close(lowestFree);
    // Starts from the old limits so that only the soft limit changes; the hard limit stays, and
    // the soft one can be raised again afterwards.
    rlimit none = previous;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    platform::ReplaceOutcome outcome = saveToHostFiles(game);
    // Has to come before the checks, because reading scores.txt back needs a free descriptor.
    setrlimit(RLIMIT_NOFILE, &previous);
    EXPECT_EQ(outcome.failure, "cannot make a new scores.txt: Too many open files");
    EXPECT_EQ(folder.read("scores.txt"), " 1 \r\nOld\r\n 5 \r\n");
}

// Here the new file can be made and the failure comes only when it should take the place of
// scores.txt, hence "cannot replace" where the test above has "cannot make a new". The single
// entry left in the folder is the directory itself.
TEST(ScoreFileSaving, AFolderWhereTheFileShouldGoIsTheReason) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "scores.txt");  // where the file should go
    game::GameState game = game::newGameState();
    game.players.playerCount = 1;
    game.players.playerNames[1] = "New";
    EXPECT_EQ(saveToHostFiles(game).failure, "cannot replace scores.txt: Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "scores.txt"));
    auto entries = std::filesystem::directory_iterator(folder.path());
    EXPECT_EQ(std::distance(entries, std::filesystem::directory_iterator()), 1) << "no half-written file is left behind";
}

// The jokes are all alike, so it makes no difference which one is drawn. The n queued first
// switches the sound off, and the keys a test adds follow it, starting with the answer to the
// question about the saved scores.
struct StartWithScoreFile : ::testing::Test {
    StartWithScoreFile() {
        std::vector<std::pair<std::string, std::string>> jokes(604, {"Clue?", "Answer"});
        folder.write("jokes.dat", testing_support::jokeFileText(jokes));
        folder.write("scores.txt", " 2 \r\nAnn\r\n 300 \r\nBob\r\n 700 \r\n");
        headless.keys.press("n", 8.0);
        headless.keys.idleLimitSeconds = 8.0;
    }
    // Declared before headless, so the folder is set up first and removed last.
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

// Declining must wipe the loaded players and not merely overwrite slot 1: Bob's slot goes back to
// No-One, and the 300 and 700 from the file become 0.
TEST_F(StartWithScoreFile, QuestionThenDecliningAsksForPlayersOnceWithScoresCleared) {
    headless.keys.press("n", 8.0).press("1").type("zed\r");
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.game.players.playerCount, 1);
    EXPECT_EQ(headless.game.players.playerNames[1], "ZED");
    EXPECT_EQ(headless.game.players.playerNames[2], "No-One");
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(headless.game.players.playerScores[slot], 0) << slot;
    EXPECT_EQ(headless.text(16, 30, 25), "Is this question O.K? ...");
}

// Compares the whole message box, so any remains of the earlier question would make it fail.
TEST_F(StartWithScoreFile, DecliningClearsTheQuestionBeforeAskingForPlayers) {
    headless.keys.press("n", 8.0);
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.messageBoxRows(), testing_support::messageBoxHolding({{15, 36, "How many Players .. (1-4) "}}));
}

// Either answer is followed by the splat, while the question still shows,
// and by no other sound before the next screen waits for its key.
TEST(StartWithScoreFileAndSound, TheKeyThatAnswersTheQuestionSplats) {
    for (const char* answer : {"y", "n"}) {
        TemporaryFolder folder;
        std::vector<std::pair<std::string, std::string>> jokes(604, {"Clue?", "Answer"});
        folder.write("jokes.dat", testing_support::jokeFileText(jokes));
        folder.write("scores.txt", " 1 \r\nAnn\r\n 300 \r\n");
        HeadlessGame headless;
        // Filled while the sound plays, since by the end of the run another screen has replaced
        // the question. Had the box been cleared before the splat, this text would differ.
        std::string shownAtSplat;
        headless.onSound = [&](const std::string& file) {
            if (file == "wavs\\splat.wav") shownAtSplat = headless.text(15, 29, 41);
        };
        headless.keys.idleLimitSeconds = 8.0;
        headless.keys.press("y", 8.0).press(answer, 8.0);
        EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded) << answer;
        EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\hello.wav", "wavs\\splat.wav"})) << answer;
        EXPECT_EQ(shownAtSplat, "Wanna keep the existing names and scores?") << answer;
    }
}

TEST_F(StartWithScoreFile, TheQuestionAsShown) {
    EXPECT_EQ(headless.runStartUp(), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(15, 29, 41), "Wanna keep the existing names and scores?");
    EXPECT_EQ(headless.text(17, 43, 11), " Yes or No ");
    EXPECT_TRUE(headless.cell(17, 44).blink);
}

// A failed load asks no question, so the 1 goes straight to the number of players. Unlike
// declining, it clears no scores: ZED takes over Ann's 10, and Bob's 20 stays in slot 2 although
// only one player is left.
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
