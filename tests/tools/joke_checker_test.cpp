/*
 * Builds joke files in a temporary folder, runs the checker on them and compares both the problems
 * found and the wording of the report. The usual base is 604 numbered good jokes, with one spot
 * changed so that a single rule breaks. checkJokes carries the bytes through a real file and back
 * as a result. The CR LF copy is tested twice, as a text in memory and as files on disk.
 */
#include "joke_checker.h"
#include "platform/system/host_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/headless_game.h"

namespace {

using testing_support::TemporaryFolder;
using Jokes = std::vector<std::pair<std::string, std::string>>;

// The number in each clue and answer keeps them all different, so the repeat rule stays quiet, and
// each line is short enough to need no cut.
Jokes goodJokes(int count) {
    Jokes jokes;
    for (int number = 1; number <= count; ++number)
        jokes.emplace_back("Why did joke " + std::to_string(number) + " cross the board?",
                           "To reach punch line " + std::to_string(number));
    return jokes;
}

// The bare name jokes.dat is looked up in the current folder, so the temporary folder has to stay
// alive until the check has returned.
tools::JokeCheck checkJokes(const std::string& bytes) {
    TemporaryFolder folder;
    folder.write("jokes.dat", bytes);
    platform::HostFiles files;
    return tools::checkJokeFile(files, "jokes.dat");
}

TEST(JokeChecker, AGoodFileIsFullyPlayable) {
    tools::JokeCheck check = checkJokes(testing_support::jokeFileText(goodJokes(604)));
    EXPECT_TRUE(check.playable());
    EXPECT_EQ(check.jokeCount, 604);
    EXPECT_EQ(tools::report(check), "604 jokes, 0 problems: fully playable\n");
}

// No single joke is at fault here: the list of problems is empty and the count alone, one short of
// 604, makes the file unplayable.
TEST(JokeChecker, AShortFileIsNotEnough) {
    tools::JokeCheck check = checkJokes(testing_support::jokeFileText(goodJokes(603)));
    EXPECT_FALSE(check.playable());
    EXPECT_TRUE(check.problems.empty());
    EXPECT_NE(tools::report(check).find("too few jokes"), std::string::npos);
}

std::string withBareLineFeeds(std::string text) {
    std::string out;
    for (char character : text)
        if (character != '\r') out += character;
    return out;
}

const std::string bareLineFeedsFirst = "line ends are bare line feeds; ";

// The last field is matched against the very start of the report, so each case also fixes which
// fault is told first.
struct LineEndCase {
    const char* name;
    std::string bytes;
    bool bareLineFeeds;
    std::string firstLineStart;  // of the report
};

TEST(JokeChecker, BareLineFeedsAreNamedFirstWhenEveryLineEndsWithOne) {
    const std::string good = testing_support::jokeFileText(goodJokes(604));
    std::string oneBare = good;
    oneBare.erase(oneBare.find("\r\n"), 1);  // the first clue ends with a bare line feed
    const LineEndCase cases[] = {
        {"written on Linux", withBareLineFeeds(good), true, bareLineFeedsFirst},
        {"a short file written on Linux", "Clue one?\nAnswer one\nClue two?\nAnswer two\n", true, bareLineFeedsFirst},
        {"CR LF throughout", good, false, "604 jokes, 0 problems"},
        // One stray line feed among CR LF line ends is a fault of its line.
        {"one bare line feed", oneBare, false, "joke 1, line 1: the clue holds a line feed without a carriage return"},
        {"no line end at all", "Clue without an answer?", false, "joke 1, line 1: the clue is a clue without an answer"},
        // Lone carriage returns end lines for the game: that file is read.
        {"carriage returns alone", "Clue?\rAnswer\nmore\r", false, "joke 1, line 2: the answer holds a line feed"},
    };
    for (const LineEndCase& c : cases) {
        tools::JokeCheck check = checkJokes(c.bytes);
        EXPECT_EQ(check.bareLineFeeds, c.bareLineFeeds) << c.name;
        // Only the untouched good text may be playable, so comparing the bytes with it saves a
        // field in the table.
        EXPECT_EQ(check.playable(), !c.bareLineFeeds && c.bytes == good) << c.name;
        const std::string report = tools::report(check);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the report begins with this text.
        EXPECT_EQ(report.rfind(c.firstLineStart, 0), 0u) << c.name << ":\n" << report;
        if (c.bareLineFeeds) {
            EXPECT_NE(report.find("chortleon-jokecheck --crlf FILE OUT"), std::string::npos) << report;
            EXPECT_TRUE(check.problems.empty()) << c.name << ": nothing else is said of a file read as one line";
        }
    }
}

TEST(JokeChecker, ACarriageReturnGoesBeforeEveryBareLineFeed) {
    // Line feeds that already follow a carriage return and carriage returns standing alone must
    // both come through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\r\nb\nc", "a\r\nb\r\nc"},
        {"\n\n", "\r\n\r\n"},
        {"a\rb\r", "a\rb\r"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tools::withCrLf(text), expected) << text;
}

TEST(JokeChecker, TheCrLfCopyIsPlayableAndNeverWrittenOverItsSource) {
    TemporaryFolder folder;
    platform::HostFiles files;
    const std::string writtenOnLinux = withBareLineFeeds(testing_support::jokeFileText(goodJokes(604)));
    folder.write("mine.dat", writtenOnLinux);
    folder.write("old copy.dat", "whatever was there");
    // An empty text means success. The target already exists here, so this also covers replacing
    // an older file.
    EXPECT_EQ(tools::copyWithCrLf(files, "mine.dat", "old copy.dat"), "");
    EXPECT_TRUE(tools::checkJokeFile(files, "old copy.dat").playable());
    EXPECT_EQ(folder.read("mine.dat"), writtenOnLinux);
    EXPECT_FALSE(folder.exists("old copy.dat.new"));

    std::filesystem::create_symlink("mine.dat", folder.path() / "link.dat");
    // One file under three names: its own, another path to it and a symbolic link. Comparing names
    // would catch only the first.
    for (const char* itself : {"mine.dat", "./mine.dat", "link.dat"}) {
        EXPECT_EQ(tools::copyWithCrLf(files, "mine.dat", itself).rfind("will not write over mine.dat itself", 0), 0u)
            << itself;
        EXPECT_EQ(folder.read("mine.dat"), writtenOnLinux) << itself;
    }
    // The source is read before the target is touched, so a failed read must not leave an empty
    // copy behind.
    EXPECT_EQ(tools::copyWithCrLf(files, "absent.dat", "copy.dat"), "cannot read absent.dat");
    EXPECT_FALSE(folder.exists("copy.dat"));
    EXPECT_NE(tools::copyWithCrLf(files, "mine.dat", "no such folder/copy.dat"), "");
}

struct RuleCase {
    const char* name;
    std::string clue, answer;
    int line;  // 1 for the clue of joke 1, 2 for its answer
    std::string ruleStart;
};

// GoogleTest finds this function by its name and signature, and shows the case's name in place of
// its raw contents.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class JokeRules : public ::testing::TestWithParam<RuleCase> {};

// Each case takes the place of joke 1 in a good file and must raise exactly one problem, so a new
// case may not break a second rule by accident.
TEST_P(JokeRules, ReportsTheJokeItsLineAndTheRule) {
    const RuleCase& c = GetParam();
    Jokes jokes = goodJokes(604);
    jokes[0] = {c.clue, c.answer};
    tools::JokeCheck check = checkJokes(testing_support::jokeFileText(jokes));
    EXPECT_FALSE(check.playable());
    // ASSERT ends the test here on a wrong count, because the lines below index the first problem.
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(check.problems[0].jokeNumber, (c.line + 1) / 2);
    EXPECT_EQ(check.problems[0].lineNumber, c.line);
    EXPECT_EQ(check.problems[0].rule.rfind(c.ruleStart, 0), 0u) << check.problems[0].rule;
    std::string report = tools::report(check);
    std::string where = "joke " + std::to_string((c.line + 1) / 2) + ", line " + std::to_string(c.line) + ": ";
    EXPECT_EQ(report.rfind(where, 0), 0u) << report;
    EXPECT_NE(report.find("604 jokes, 1 problems: not playable"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, JokeRules,
    ::testing::Values(
        RuleCase{"UnsolvableCharacter", "Why?", "Because {braces}", 2, "holds '{'"},
        RuleCase{"TildeInAnswer", "Why?", "Approx~imately", 2, "holds '~'"},
        RuleCase{"NoLetter", "How many?", "42!", 2, "holds no letter"},
        RuleCase{"TrailingBlank", "Why?", "Just because ", 2, "begins or ends with a blank"},
        RuleCase{"LongLineWithoutABlank", std::string(58, 'x') + " end", "Fine", 1, "is longer than 57 characters"},
        RuleCase{"SecondLineTooWide", std::string(10, 'c') + " " + std::string(70, 'd'), "Fine", 1, "its second line is 71"},
        RuleCase{"TooLongToSolve", "Why?", std::string(56, 'a') + " " + std::string(58, 'b'), 2, "is longer than the two solve fields"},
        RuleCase{"NotPlainAscii", "Caf\xe9?", "Fine", 1, "holds a character that is not plain ASCII"},
        RuleCase{"DuplicateAnswer", "Why?", "To reach punch line 2", 4, "repeats the answer of joke 1"}),
    [](const ::testing::TestParamInfo<RuleCase>& shown) { return std::string(shown.param.name); });

TEST(JokeChecker, DuplicateClueInDifferentCase) {
    Jokes jokes = goodJokes(604);
    jokes[9].first = "WHY DID JOKE 3 CROSS THE BOARD?";
    tools::JokeCheck check = checkJokes(testing_support::jokeFileText(jokes));
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(check.problems[0].jokeNumber, 10);
    EXPECT_EQ(check.problems[0].lineNumber, 19);
    EXPECT_EQ(check.problems[0].rule, "repeats the clue of joke 3");
}

TEST(JokeChecker, AMissingFileAndAMissingLastLineBreak) {
    TemporaryFolder folder;
    platform::HostFiles files;
    EXPECT_EQ(tools::checkJokeFile(files, "absent.dat").fileProblem, "cannot be opened");
    std::string text = testing_support::jokeFileText(goodJokes(604));
    // Takes off the final CR LF. The last answer still reads, so the count stays at 604 and only
    // the file as a whole is at fault.
    text.resize(text.size() - 2);
    tools::JokeCheck check = checkJokes(text);
    EXPECT_EQ(check.jokeCount, 604);
    EXPECT_FALSE(check.playable());
    EXPECT_EQ(check.fileProblem, "does not end with a carriage return and line feed");
}

TEST(JokeChecker, ALineLongerThanTheBoardCanShowIsWhereTheGameStopsReading) {
    Jokes jokes = goodJokes(604);
    jokes[2].first = std::string(10, 'c') + " " + std::string(107, 'd');  // 118 characters
    tools::JokeCheck check = checkJokes(testing_support::jokeFileText(jokes));
    EXPECT_FALSE(check.playable());
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(check.problems[0].lineNumber, 5);
    EXPECT_EQ(check.problems[0].rule, "is longer than the 117 characters the board can show; the game reads no further");
    // The long clue belongs to joke 3, so reading ends with two whole jokes counted.
    EXPECT_EQ(check.jokeCount, 2);
}

}  // namespace
