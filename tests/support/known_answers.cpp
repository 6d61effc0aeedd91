#include "support/known_answers.h"

#include <memory>

#include "game/joke_file.h"
#include "platform/system/host_files.h"

namespace testing_support {
namespace {

constexpr int clueRow = 2, clueRows = 2, insideColumn = 19, insideWidth = 60;
constexpr std::size_t shortestClueToTrust = 8;

// Centring and the cut into two rows move blanks about; the rest stays.
std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (char character : text)
        if (character != ' ') kept += character;
    return kept;
}

}  // namespace

KnownAnswers KnownAnswers::fromJokeFile(const std::string& path) {
    KnownAnswers answers;
    platform::HostFiles files;
    std::unique_ptr<platform::InputFile> file = files.openForReading(path);
    if (!file) return answers;
    for (;;) {
        std::optional<std::string> clue = game::readJokeLine(*file);
        std::optional<std::string> answer = clue ? game::readJokeLine(*file) : std::nullopt;
        if (!answer) break;
        answers.cluesAndAnswers_.emplace_back(withoutBlanks(*clue), *answer);
    }
    return answers;
}

std::optional<std::string> KnownAnswers::answerShownOn(const BoardText& board) const {
    std::string shown;
    for (int row = clueRow; row < clueRow + clueRows; ++row) shown += withoutBlanks(board.text(row, insideColumn, insideWidth));
    if (shown.size() < shortestClueToTrust) return std::nullopt;
    for (const auto& [clue, answer] : cluesAndAnswers_)
        if (clue.starts_with(shown)) return answer;
    return std::nullopt;
}

}  // namespace testing_support
