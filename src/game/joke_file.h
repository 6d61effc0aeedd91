#pragma once
// Reading jokes.dat: two lines a joke, the clue then the answer, each line
// ending at a carriage return (a line feed right after it is dropped; a bare
// line feed stays in the text).
#include <optional>
#include <string>

#include "platform/files.h"

namespace game {

inline const char* const jokeFileName = "jokes.dat";

struct Joke {
    std::string clueLine;
    std::string answerLine;
};

// The next line of the file, or nothing when the file ends (or fails)
// before the line begins.
std::optional<std::string> readJokeLine(platform::InputFile& file);

// Opens the file, reads it from its start up to joke number jokeIndex
// (counted from 1) and closes it again. Nothing when it cannot be opened or
// ends first.
std::optional<Joke> readJoke(const std::string& path, int jokeIndex);

}  // namespace game
