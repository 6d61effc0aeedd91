/*
 * Plays rounds on a scripted console to check how a round begins: a joke is drawn and read from
 * jokes.dat, its clue and masked answer are centred on the board, and the player accepts or
 * rejects it. The fixture tests set up the joke file, keys and random draws first, then call
 * playRound, and read the final screen, sounds and round state after it returns. A run out of keys
 * gives ScriptEnded, and the joke-file failure screen gives ProgramEnded. The plain tests call the
 * cutting, centring, masking and counting functions directly.
 */
#include "game/round_setup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/board_lines.h"
#include "base/letter_case.h"
#include "base/whole_numbers.h"
#include "screen/console.h"
#include "support/round_fixture.h"

namespace {

using testing_support::Ending;
using testing_support::RoundTest;

const std::string H(1, static_cast<char>(176));

// Whole copies are added until the text is long enough and the surplus is cut off, so the last
// word may be partial: "abcd " for 56 grows to 60 characters and is cut to end in a lone a. An
// empty word would keep the loop going for ever.
std::string repeatedWord(const std::string& word, int totalLength) {
    std::string text;
    while (static_cast<int>(text.size()) < totalLength) text += word;
    return text.substr(0, totalLength);
}

struct RoundSetUp : RoundTest {};

TEST_F(RoundSetUp, ShowsClueHiddenAnswerAndAsksWhetherItWillDo) {
    useJoke("Why did the jelly wobble?", "It saw the milk shake.");
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(2, 36, 25), "Why did the jelly wobble?") << "25 characters on centre 48: 35.5 goes to 36";
    EXPECT_EQ(headless.cell(2, 36).foreground, 7);
    EXPECT_EQ(headless.text(5, 37, 22), H + H + " " + H + H + H + " " + H + H + H + " " + H + H + H + H + " " + H +
                                            H + H + H + H + ".");
    for (int column = 37; column < 59; ++column) EXPECT_EQ(headless.cell(5, column).foreground, 15) << column;
    EXPECT_EQ(headless.text(16, 30, 36), "Is this question O.K? ... Yes or No ");
    EXPECT_TRUE(headless.cell(16, 56).blink);
    EXPECT_EQ(headless.cell(16, 56).foreground, 14);
    EXPECT_FALSE(headless.cell(16, 57).blink);
    EXPECT_EQ(round().answerLine, "IT SAW THE MILK SHAKE.");
    EXPECT_EQ(round().remainingLetters, round().answerLine);
    EXPECT_EQ(round().consonantsInAnswer, 7);
    EXPECT_EQ(round().consonantsFound, 0);
}

// One joke and the rows its clue and answer must fill. The number of rows listed matters too: with
// a single entry the test also requires the row below to be blank.
struct CutCase {
    const char* name;
    std::string clue, answer;
    std::vector<std::pair<int, std::string>> clueRows;     // row and text, each centred
    std::vector<std::pair<int, std::string>> answerRows;  // as upper-cased text
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

struct BoardCuts : RoundTest, ::testing::WithParamInterface<CutCase> {};

// Every letter but T hidden, as the board shows the answer once T is found.
std::string withOnlyTFound(const std::string& text) {
    std::string shown = base::upperCased(text);
    for (char& character : shown)
        if (base::isLetter(character) && character != 'T') character = H[0];
    return shown;
}

// Holds the answer as first drawn and as redrawn after a find against the same list of rows, so a
// cut that differed between the two would show. The first drawing is gone by the time playRound
// returns, which is why it is copied from inside the sound hook.
TEST_P(BoardCuts, FirstDrawingAndRedrawCutAlike) {
    const CutCase& c = GetParam();
    useJoke(c.clue, c.answer);
    spinsLandOn({2});
    headless.keys.type("yr t");
    // The first drawing, as it stands when the joke is accepted.
    std::vector<std::string> firstAnswerRows;
    std::vector<int> firstAnswerForegrounds;
    headless.onSound = [&](const std::string&) {
        // Later sounds find the rows already taken. Without this return they would append the
        // board again, with T showing, and the size check below would fail.
        if (!firstAnswerRows.empty()) return;
        for (const auto& [row, text] : c.answerRows) {
            int column = game::boardLineColumn(static_cast<int>(text.size()));
            firstAnswerRows.push_back(headless.text(row, column, static_cast<int>(text.size())));
            for (int at = column; at < column + static_cast<int>(text.size()); ++at)
                firstAnswerForegrounds.push_back(headless.cell(row, at).foreground);
        }
    };
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    ASSERT_EQ(round().consonantsFound, 1) << "T was found";
    ASSERT_EQ(firstAnswerRows.size(), c.answerRows.size());
    for (std::size_t line = 0; line < c.answerRows.size(); ++line)
        EXPECT_EQ(firstAnswerRows[line], game::maskLetters(c.answerRows[line].second)) << "first drawing, line " << line + 1;
    for (int foreground : firstAnswerForegrounds) EXPECT_EQ(foreground, 15) << "the first drawing is all white";
    for (const auto& [row, text] : c.clueRows) {
        int column = game::boardLineColumn(static_cast<int>(text.size()));
        EXPECT_EQ(headless.text(row, column, static_cast<int>(text.size())), text) << "clue row " << row;
    }
    for (const auto& [row, text] : c.answerRows) {
        int column = game::boardLineColumn(static_cast<int>(text.size()));
        EXPECT_EQ(headless.text(row, column, static_cast<int>(text.size())), withOnlyTFound(text)) << "answer row " << row;
    }
    if (c.clueRows.size() == 1) {
        EXPECT_EQ(headless.text(3, 19, 60), std::string(60, ' '));
    }
    if (c.answerRows.size() == 1) {
        EXPECT_EQ(headless.text(6, 19, 60), std::string(60, ' '));
    }
}

const std::string clue57 = repeatedWord("abcd ", 56) + "?";
const std::string clue58 = repeatedWord("wxyz ", 58);     // last blank at or before 57: character 55
const std::string answer57 = repeatedWord("tip ", 56) + "!";
const std::string answer58 = repeatedWord("top ", 57) + "s";  // last blank at or before 57: character 56

// The lengths lie on either side of the limit. At 58 characters the blank at the cut is treated
// differently: the clue hands it to its second row, which becomes " wxy", while the answer keeps
// it at the end of its first row and leaves "ts" for the second. The lambda turns each case's name
// into the test's name, so names must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Lengths, BoardCuts,
    ::testing::Values(CutCase{"FiftySevenStayOnOneRow", clue57, answer57, {{2, clue57}}, {{5, answer57}}},
                      CutCase{"FiftyEightAreCut",
                              clue58,
                              answer58,
                              {{2, clue58.substr(0, 54)}, {3, clue58.substr(54)}},
                              {{5, answer58.substr(0, 56)}, {6, answer58.substr(56)}}}),
    [](const ::testing::TestParamInfo<CutCase>& shown) { return std::string(shown.param.name); });

// Half the length is taken from 48. For 57 that gives 19.5, which goes to 20, and for 58 exactly
// 19. For 60 it would give 18, the column of the left border, so the result is held at 19.
TEST(BoardLineColumn, CentresOnFortyEight) {
    EXPECT_EQ(game::boardLineColumn(57), 20);
    EXPECT_EQ(game::boardLineColumn(58), 19);
    EXPECT_EQ(game::boardLineColumn(60), 19) << "kept inside the frame";
    EXPECT_EQ(game::boardLineColumn(4), 46);
    EXPECT_EQ(clue58.substr(54, 1), " ") << "the clue's second line begins with the blank";
    EXPECT_EQ(answer58.substr(55, 1), " ") << "the answer's first line ends with the blank";
}

// Once a letter is found, the redraw makes everything readable yellow, including the hyphen,
// comma, blank and exclamation mark and not just the S. Letters still masked stay white.
TEST_F(RoundSetUp, FoundPositionsYellowHiddenWhite) {
    useJoke("Clue?", "A-ha, so!");
    spinsLandOn({2});
    headless.keys.type("yr s");
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    // "A-HA, SO!" starts at 44 (48 - 4.5 goes to 44)
    EXPECT_EQ(headless.text(5, 44, 9), H + "-" + H + H + ", S" + H + "!");
    int hiddenColumns[] = {44, 46, 47, 51};
    for (int column : hiddenColumns) EXPECT_EQ(headless.cell(5, column).foreground, 15) << column;
    for (int column : {45, 48, 49, 50, 52}) EXPECT_EQ(headless.cell(5, column).foreground, 14) << column;
}

// Each consonant counts once however often it appears: BOOKKEEPER gives B, K, P and R. The pangram
// holds all 26 letters, and 26 less the five vowels is 21, so Y is counted. Lower case counts as
// well, as bob shows.
TEST(CountConsonants, DistinctConsonantsWithY) {
    struct Case {
        const char* answer;
        int count;
    };
    for (const Case& c : {Case{"AEIOU", 0}, Case{"", 0}, Case{"YAY", 1}, Case{"BOOKKEEPER", 4}, Case{"bob", 1},
                          Case{"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", 21}, Case{"123 ?!", 0}})
        EXPECT_EQ(game::countConsonants(c.answer), c.count) << c.answer;
}

// The blank at the cut stays with the first part, so the two parts joined give back the whole
// line. A blank that is itself character 57 still qualifies, which here leaves 57 and 10
// characters.
TEST(SplitAnswerLine, CutsAtTheLastBlankUpToCharacterFiftySeven) {
    std::string noBlank(70, 'X');
    auto [first, second] = game::splitAnswerLine(noBlank);
    EXPECT_EQ(first.size(), 57u) << "no blank: the cut falls after character 57";
    EXPECT_EQ(second.size(), 13u);
    std::string blankAt57 = std::string(56, 'A') + " " + std::string(10, 'B');
    auto [keep, rest] = game::splitAnswerLine(blankAt57);
    EXPECT_EQ(keep, std::string(56, 'A') + " ");
    EXPECT_EQ(rest, std::string(10, 'B'));
}

TEST(MaskLetters, OnlyLettersAreHidden) {
    EXPECT_EQ(game::maskLetters("Ab 1?z"), H + H + " 1?" + H);
}

// Rows are clipped to the 60 columns between the borders at 18 and 79. The clue is cut at its
// blank, character 51, so its second part starts with that blank and has room for only 59 of the
// d's. The answer has no blank, is cut after character 57, and its remainder still fills row 6.
TEST_F(RoundSetUp, NoLineEverLeavesTheFrame) {
    // As long as lines can be (longer ones are a joke-file failure), with
    // second parts wider than the frame.
    std::string longClue = std::string(50, 'c') + " " + std::string(game::longestShownLine - 51, 'd');
    std::string longAnswer = std::string(game::longestShownLine, 'e');
    useJoke(longClue, longAnswer);
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    for (int row : {2, 3, 5, 6}) {
        EXPECT_EQ(headless.text(row, 17, 1), " ") << row;
        EXPECT_EQ(headless.text(row, 18, 1), std::string(1, static_cast<char>(186))) << "left border, row " << row;
        EXPECT_EQ(headless.text(row, 79, 1), std::string(1, static_cast<char>(186))) << "right border, row " << row;
    }
    EXPECT_EQ(headless.text(3, 19, 60), " " + std::string(59, 'd'));
    EXPECT_EQ(headless.text(6, 19, 60), std::string(60, H[0]));
}

// Only the lower-case n may act. Had Y been taken, the greeting would have sounded; had N been
// taken, there would be a second splat. One splat and joke 2 show a single rejection, which costs
// neither score nor turn.
TEST_F(RoundSetUp, UpperCaseAnswersIgnoredAndNoDrawsAnotherJoke) {
    useJokes({{"First clue?", "One"}, {"Second clue?", "Two"}}, {1, 2});
    headless.keys.type("YNn");
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_EQ(headless.text(2, 42, 12), "Second clue?");
    EXPECT_EQ(headless.text(2, 19, 23), std::string(23, ' ')) << "the frame was redrawn empty first";
    EXPECT_EQ(round().jokeIndex, 2);
    EXPECT_EQ(headless.sounds, std::vector<std::string>{"wavs\\splat.wav"});
    EXPECT_EQ(score(1), 0);
    EXPECT_EQ(headless.game.players.currentPlayer, 1);
}

TEST_F(RoundSetUp, AcceptingPlaysTheGreetingAndOpensTheMenu) {
    useJoke("Clue?", "Answer");
    headless.keys.type("y");
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\splat.wav", "wavs\\alrighty.wav"}));
    EXPECT_EQ(headless.text(18, 34, 6), "SELECT");
    EXPECT_EQ(round().letterStrip, game::freshLetterStrip);
}

// expectErrorScreen plays the round itself, so the joke file and the random draw must be in place
// before it is called. The key it queues is the one that leaves the failure screen, and the empty
// queue at the end shows that it was used.
struct JokeFileError : RoundTest {
    void expectErrorScreen() {
        headless.keys.press("x", 2);
        EXPECT_EQ(playRound(), Ending::ProgramEnded);
        EXPECT_EQ(headless.text(5, 7, 67), "        There seems to be a problem with the JOKES.DAT file        ");
        EXPECT_EQ(headless.cell(5, 20).foreground, 12);
        EXPECT_EQ(headless.text(8, 21, 40), "     It's either corrupt or missing     ");
        EXPECT_EQ(headless.cell(8, 30).foreground, 4);
        EXPECT_EQ(headless.text(10, 15, 52), "You can either get another full copy of this program");
        EXPECT_EQ(headless.text(12, 40, 2), "or");
        EXPECT_EQ(headless.text(14, 29, 23), "Send $10 Australian to:");
        int helpLength = static_cast<int>(game::jokeFileHelpLine.size());
        EXPECT_EQ(headless.text(17, 3 + base::centredStart(38, helpLength), helpLength), game::jokeFileHelpLine);
        EXPECT_EQ(headless.cell(17, 40).foreground, 15);
        EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\scream.wav", "wavs\\badstuff.wav"}));
        EXPECT_TRUE(headless.keys.empty()) << "a key ends the program";
    }
};

// The draw is queued by hand because useJokes, which otherwise takes care of it, would also create
// the file.
TEST_F(JokeFileError, MissingFile) {
    headless.random.values.push_back(testing_support::jokeDrawFor(1));
    expectErrorScreen();
}

TEST_F(JokeFileError, DrawBeyondTheEndOfAShortFile) {
    useJokes({{"Only clue?", "Only answer"}}, {2});
    expectErrorScreen();
}

// Only a carriage return with a line feed ends a line, so these four lines count as one and the
// clue has no answer after it.
TEST_F(JokeFileError, BareLineFeedsMakeOneLongLine) {
    folder.write("jokes.dat", "Clue one?\nAnswer one\nClue two?\nAnswer two\n");
    headless.random.values.push_back(testing_support::jokeDrawFor(1));
    expectErrorScreen();
}

TEST_F(JokeFileError, BareLineFeedStaysInsideTheText) {
    folder.write("jokes.dat", "Clue\none?\r\nAnswer\r\n");
    headless.random.values.push_back(testing_support::jokeDrawFor(1));
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_EQ(round().clueLine, "Clue\none?");
    EXPECT_EQ(round().answerLine, "ANSWER");
}

// Joke 2 is drawn, yet joke 1 spoils the round: lines before the drawn joke are read on the way
// and held to the same limit, and one character too many is enough.
TEST_F(JokeFileError, ALineOnTheWayLongerThanTheBoardCanShow) {
    std::string longest(game::longestShownLine, 'c');
    useJokes({{longest + "c", "Answer one"}, {"Clue two?", "Answer two"}}, {2});
    expectErrorScreen();
}

TEST_F(JokeFileError, ALineAsLongAsTheBoardCanShowIsRead) {
    std::string longest(game::longestShownLine, 'c');
    useJokes({{longest, "Answer one"}, {"Clue two?", "Answer two"}}, {2});
    EXPECT_EQ(playRound(), Ending::ScriptEnded);
    EXPECT_EQ(round().clueLine, "Clue two?");
}

// The file is read afresh every round, so whatever happened to it since the
// last round decides the next one.
TEST_F(JokeFileError, AFileSpoiltBetweenRoundsEndsTheNextOne) {
    enum class Spoilt { Deleted, Emptied, Cut, MadeAFolder };
    for (Spoilt spoilt : {Spoilt::Deleted, Spoilt::Emptied, Spoilt::Cut, Spoilt::MadeAFolder}) {
        useJokes({{"First clue?", "First answer"}, {"Second clue?", "Second answer"}}, {1, 2});
        std::filesystem::path jokes = folder.path() / "jokes.dat";
        // playRound returns only when both rounds are over, so the hook is where the test can get
        // in between them. It refers to this pass's spoilt and jokes, and so is set anew in each
        // pass.
        headless.onSound = [&](const std::string& file) {
            if (file != "wavs\\splat.wav") return;  // the rejected joke's splat, between the rounds
            // A folder cannot be made while a file of that name stands there, so that case removes
            // the file first as well.
            if (spoilt == Spoilt::Deleted || spoilt == Spoilt::MadeAFolder) std::filesystem::remove(jokes);
            if (spoilt == Spoilt::MadeAFolder) std::filesystem::create_directory(jokes);
            if (spoilt == Spoilt::Emptied) folder.write("jokes.dat", "");
            if (spoilt == Spoilt::Cut) folder.write("jokes.dat", "First clue?\r\nFirst answer\r\nSecond cl");
        };
        headless.sounds.clear();
        headless.keys.press("n").press("x", 2);
        EXPECT_EQ(playRound(), Ending::ProgramEnded) << static_cast<int>(spoilt);
        EXPECT_EQ(headless.exitStatus, 1);
        EXPECT_EQ(headless.text(5, 7, 67), "        There seems to be a problem with the JOKES.DAT file        ");
        EXPECT_EQ(headless.sounds, (std::vector<std::string>{"wavs\\splat.wav", "wavs\\scream.wav", "wavs\\badstuff.wav"}));
        // Removes a file or a folder alike, and does not fail when nothing is left, as after
        // Deleted.
        std::filesystem::remove_all(jokes);
    }
}

}  // namespace
