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
    bool playable() const;
};

inline constexpr int requiredJokes = 604;

JokeCheck checkJokeFile(platform::Files& files, const std::string& path);

// "joke 12, line 24: ..." for each problem, then the one-line summary.
std::string report(const JokeCheck& check);

}  // namespace tools
