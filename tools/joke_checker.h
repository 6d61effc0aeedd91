#pragma once
// Checks that a joke file is fully playable: every joke readable, every
// answer solvable in the solve fields, every line fitting the joke frame.
#include <string>

#include "platform/seams/files.h"
#include <vector>

namespace tools {

struct JokeProblem {
    int jokeNumber;  // from 1
    int lineNumber;  // from 1, in the file
    std::string rule;
};

struct JokeCheck {
    int jokeCount = 0;
    std::vector<JokeProblem> problems;
    std::string fileProblem;  // a problem of the file as a whole, if any
    // Every line ends with a bare line feed, as files written on Linux do:
    // the game reads the whole file as one line, so nothing else is checked.
    bool bareLineFeeds = false;
    bool playable() const;
};

inline constexpr int requiredJokes = 604;

JokeCheck checkJokeFile(platform::Files& files, const std::string& path);

// "joke 12, line 24: ..." for each problem, then the one-line summary.
std::string report(const JokeCheck& check);

// The text with a carriage return put before every bare line feed.
std::string withCrLf(const std::string& text);

// Writes a copy of the file at from to to, with CR LF line ends, in one
// step (to is left as it was on failure). Refuses to write over from
// itself. Empty when done, else what stood in the way.
std::string copyWithCrLf(platform::Files& files, const std::string& from, const std::string& to);

}  // namespace tools
