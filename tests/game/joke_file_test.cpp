/*
 * Reads one joke line at a time from a file that never ends, so a reader without a bound would not
 * return. A bare line feed does not end a line, and an overlong line keeps only its first
 * longestJokeLine characters.
 */
#include "game/joke_file.h"

#include <gtest/gtest.h>

#include "support/endless_file.h"

namespace {

using game::LineOutcome;
using testing_support::EndlessFile;

TEST(JokeLines, ReadingGivesUpOneCharacterPastWhatTheBoardCanShow) {
    struct Case {
        std::string opening;
        LineOutcome outcome;
        std::size_t text;
    };
    const std::size_t longest = game::longestJokeLine;
    for (const Case& c : {Case{std::string(longest, 'x') + "\r\n", LineOutcome::Read, longest},
                          Case{std::string(longest + 1, 'x') + "\r\n", LineOutcome::TooLong, longest},
                          Case{"Clue\nwith a bare line feed", LineOutcome::TooLong, longest},
                          Case{"", LineOutcome::TooLong, longest}}) {
        EndlessFile file(c.opening, 'y');  // the line never ends unless the opening ends it
        game::JokeLine line = game::readBoundedJokeLine(file);
        EXPECT_EQ(line.outcome, c.outcome) << c.opening.size();
        EXPECT_EQ(line.text.size(), c.text);
        // The two extra bytes are the carriage return and line feed that follow a line of the full
        // length.
        EXPECT_LE(file.bytesTaken(), longest + 2) << "nothing is read past the bound";
    }
}

}  // namespace
