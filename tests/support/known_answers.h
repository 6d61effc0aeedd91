#pragma once
// The answers of a joke file, looked up by the clue the board shows, so a
// random player can solve a round now and then and play goes on to the next.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/board_text.h"

namespace testing_support {

class KnownAnswers {
public:
    // Every joke of the file; none when it cannot be read.
    static KnownAnswers fromJokeFile(const std::string& path);

    // The answer of the joke whose clue stands on the board's clue rows.
    std::optional<std::string> answerShownOn(const BoardText& board) const;

private:
    std::vector<std::pair<std::string, std::string>> cluesAndAnswers_;  // clue without blanks, answer
};

}  // namespace testing_support
