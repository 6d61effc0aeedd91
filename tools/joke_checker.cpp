/*
 * Reads a joke file through the game's own line reader and gathers what breaks the rules; apart
 * from that, it can write a copy with CR LF line ends. checkJokeFile first looks at the line ends
 * of the whole text, then hands each clue and answer to a Checker, which holds the result and the
 * texts met so far. report puts that result into words, with playable as the verdict.
 */
#include "joke_checker.h"

#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>

#include "game/board_lines.h"
#include "game/joke_file.h"
#include "base/letter_case.h"
#include "platform/seams/files.h"

namespace tools {
namespace {

constexpr int longestSolvableAnswer = 114;
// Codes 123 to 126, the characters { | } and ~, lie between the two upper limits: they are allowed
// in a clue but not in an answer.
constexpr unsigned char firstTypeable = 32, lastTypeable = 122, lastPlainAscii = 126;

struct Checker {
    JokeCheck result;
    // Keyed by the upper-cased text, with the number of the joke that held it first.
    std::map<std::string, int> clueSeenAt, answerSeenAt;

    void problem(int joke, int line, const std::string& rule) { result.problems.push_back({joke, line, rule}); }

    // Stops at the first bad character, so a line gets at most one problem from here. The unsigned
    // code matters where char is signed: byte 0xE9 counts as 233 and not as a negative number. The
    // line feed is tested first, since the range test would otherwise report it as code 10.
    void checkPlainText(int joke, int line, const std::string& text) {
        for (char character : text) {
            auto code = static_cast<unsigned char>(character);
            if (character == '\n') {
                problem(joke, line, "holds a line feed without a carriage return before it");
                return;
            }
            if (code < firstTypeable || code > lastPlainAscii) {
                problem(joke, line, "holds a character that is not plain ASCII (code " + std::to_string(code) + ")");
                return;
            }
        }
    }

    // A line longer than the cut must be cut at a blank, and what is left
    // after the cut must fit the frame's sixty columns.
    void checkCut(int joke, int line, const std::string& text, bool isClue) {
        if (static_cast<int>(text.size()) <= game::boardCutLength) return;
        // The search begins at the last character before the cut, so with a cut of 57 a blank at
        // index 56 still serves.
        std::size_t blank = text.find_last_of(' ', game::boardCutLength - 1);
        if (blank == std::string::npos) {
            problem(joke, line, "is longer than 57 characters with no blank among its first 57");
            return;
        }
        // A clue keeps the blank at the head of its second line: a blank at index 10 and seventy
        // letters after it make 71. An answer is split by the game's own function.
        std::string second = isClue ? text.substr(blank) : game::splitAnswerLine(text).second;
        if (static_cast<int>(second.size()) > game::boardLineWidth)
            problem(joke, line, "its second line is " + std::to_string(second.size()) + " characters, wider than the frame's 60");
    }

    void checkAnswer(int joke, int line, const std::string& answer) {
        for (char character : answer) {
            auto code = static_cast<unsigned char>(character);
            if (code < firstTypeable || code > lastTypeable) {
                problem(joke, line, std::string("holds '") + character + "', which the solve field cannot take");
                // Only the first such character is told, but the checks below still run, so one
                // answer can gather several problems.
                break;
            }
        }
        bool hasLetter = false;
        for (char character : answer) hasLetter = hasLetter || base::isLetter(character);
        if (!hasLetter) problem(joke, line, "holds no letter");
        // front and back need a text that is not empty; an empty answer has already been reported
        // as holding no letter.
        if (!answer.empty() && (answer.front() == ' ' || answer.back() == ' '))
            problem(joke, line, "begins or ends with a blank, which no one would type");
        if (static_cast<int>(answer.size()) > longestSolvableAnswer)
            problem(joke, line, "is longer than the two solve fields' 114 characters");
    }

    void checkRepeat(std::map<std::string, int>& seenAt, int joke, int line, const std::string& text, const char* what) {
        // emplace leaves an existing entry alone, so a third copy of a text is reported against
        // the first joke too, not the second.
        auto [place, isNew] = seenAt.emplace(base::upperCased(text), joke);
        if (!isNew) problem(joke, line, std::string("repeats the ") + what + " of joke " + std::to_string(place->second));
    }

    // False where the game stops reading: the end of the file, a line it
    // will not hold, or a read error.
    bool lineRead(int joke, int line, const game::JokeLine& read) {
        if (read.outcome == game::LineOutcome::TooLong)
            problem(joke, line, "is longer than the " + std::to_string(game::longestJokeLine) +
                                    " characters the board can show; the game reads no further");
        // An ordinary end of the file adds no problem; it only ends the reading.
        if (read.outcome == game::LineOutcome::ReadFailed) result.fileProblem = "cannot be read to its end";
        return read.outcome == game::LineOutcome::Read;
    }

    void checkJoke(int joke, const std::string& clue, const std::string& answer) {
        int clueLine = 2 * joke - 1, answerLine = 2 * joke;
        checkPlainText(joke, clueLine, clue);
        checkPlainText(joke, answerLine, answer);
        checkCut(joke, clueLine, clue, true);
        checkCut(joke, answerLine, answer, false);
        checkAnswer(joke, answerLine, answer);
        checkRepeat(clueSeenAt, joke, clueLine, clue, "clue");
        checkRepeat(answerSeenAt, joke, answerLine, answer, "answer");
    }
};

struct LineEnds {
    int carriageReturns = 0, bareLf = 0;
    bool lastIsCrLf = false;
};

// The game drops a line feed only right after a carriage return; a last
// line without its CR LF still reads, but is not what the file should hold.
LineEnds lineEndsOf(const std::string& text) {
    LineEnds ends;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Each comparison adds 0 or 1. The text "a\r\nb\n" gives one carriage return and one bare
        // line feed.
        ends.carriageReturns += text[at] == '\r';
        ends.bareLf += text[at] == '\n' && (at == 0 || text[at - 1] != '\r');
    }
    ends.lastIsCrLf = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    return ends;
}

std::optional<std::string> wholeText(platform::Files& files, const std::string& path) {
    std::unique_ptr<platform::InputFile> file = files.openForReading(path);
    if (!file) return std::nullopt;
    std::string text;
    for (int byte = file->readByte(); byte >= 0; byte = file->readByte()) text += static_cast<char>(byte);
    // A negative byte ends the loop at the end of the file and on an error alike; this tells them
    // apart. An empty file gives an empty text, not nullopt.
    if (file->failed()) return std::nullopt;
    return text;
}

bool sameFile(const std::string& one, const std::string& other) {
    struct stat first{}, second{};
    // Device and inode together identify the file behind a path, so links and other spellings
    // match. If either path cannot be looked up, as with a copy not yet made, only equal names
    // count as the same.
    if (::stat(one.c_str(), &first) != 0 || ::stat(other.c_str(), &second) != 0) return one == other;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

bool JokeCheck::playable() const {
    return !bareLineFeeds && fileProblem.empty() && problems.empty() && jokeCount >= requiredJokes;
}

JokeCheck checkJokeFile(platform::Files& files, const std::string& path) {
    Checker checker;
    std::unique_ptr<platform::InputFile> file = files.openForReading(path);
    if (!file) {
        checker.result.fileProblem = "cannot be opened";
        return checker.result;
    }
    // A text that cannot be read whole skips this test and is left to the loop below.
    if (std::optional<std::string> text = wholeText(files, path)) {
        LineEnds ends = lineEndsOf(*text);
        // With no carriage return at all the game reads no more than one line.
        checker.result.bareLineFeeds = ends.bareLf > 0 && ends.carriageReturns == 0;
        if (checker.result.bareLineFeeds) return checker.result;
    }
    // Ends only through a break: at the end of the file, at a line the game will not hold, on a
    // read error, or at a clue with no answer. jokeCount rises only after both lines are read, so
    // it counts whole jokes.
    for (int joke = 1;; ++joke) {
        game::JokeLine clue = game::readBoundedJokeLine(*file);
        if (!checker.lineRead(joke, 2 * joke - 1, clue)) break;
        game::JokeLine answer = game::readBoundedJokeLine(*file);
        if (answer.outcome == game::LineOutcome::FileEnded) {
            // checkJoke never sees this unpaired clue, so its characters are checked here.
            checker.checkPlainText(joke, 2 * joke - 1, clue.text);
            checker.problem(joke, 2 * joke - 1, "is a clue without an answer line after it");
            break;
        }
        if (!checker.lineRead(joke, 2 * joke, answer)) break;
        checker.result.jokeCount = joke;
        checker.checkJoke(joke, clue.text, answer.text);
    }
    file.reset();
    std::optional<std::string> text = wholeText(files, path);
    // Asked only when at least one joke was read, so an empty file is simply short of jokes.
    if (checker.result.jokeCount > 0 && text && !lineEndsOf(*text).lastIsCrLf)
        checker.result.fileProblem = "does not end with a carriage return and line feed";
    return checker.result;
}

std::string report(const JokeCheck& check) {
    std::string text;
    if (check.bareLineFeeds)
        text += "line ends are bare line feeds; the game ends a line only at a carriage return, so it reads "
                "this file as one line: write a copy with CR LF line ends with chortleon-jokecheck --crlf FILE OUT\n";
    for (const JokeProblem& problem : check.problems)
        text += "joke " + std::to_string(problem.jokeNumber) + ", line " + std::to_string(problem.lineNumber) + ": " +
                (problem.lineNumber % 2 == 1 ? "the clue " : "the answer ") + problem.rule + "\n";
    if (!check.fileProblem.empty()) text += "the file " + check.fileProblem + "\n";
    text += std::to_string(check.jokeCount) + " jokes, " + std::to_string(check.problems.size()) + " problems: ";
    // Too few jokes is said only when nothing else is wrong, because a fault that stops the
    // reading lowers the count as well.
    if (check.playable())
        text += "fully playable\n";
    else if (check.problems.empty() && check.fileProblem.empty() && !check.bareLineFeeds)
        text += "too few jokes: the game draws numbers 1 to " + std::to_string(requiredJokes) + "\n";
    else
        text += "not playable\n";
    return text;
}

std::string withCrLf(const std::string& text) {
    std::string out;
    // Leaves room for one added character in sixteen; with more, the string grows by itself.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Two line feeds in a row each get their own carriage return, while an existing CR LF
        // passes unchanged, so a second conversion changes nothing.
        if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) out += '\r';
        out += text[at];
    }
    return out;
}

std::string copyWithCrLf(platform::Files& files, const std::string& from, const std::string& to) {
    if (sameFile(from, to)) return "will not write over " + from + " itself: name another file for the copy";
    // The whole source is in memory before the target is touched, so a failed read leaves an older
    // copy as it was.
    std::optional<std::string> text = wholeText(files, from);
    if (!text) return "cannot read " + from;
    return files.replaceWhole(to, withCrLf(*text)).failure;
}

}  // namespace tools
