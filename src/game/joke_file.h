#pragma once
// Reading jokes.dat: two lines a joke, the clue then the answer, each line
// ending at a carriage return (a line feed right after it is dropped; a bare
// line feed stays in the text).
#include <optional>
#include <string>

#include "game/board_lines.h"
#include "game/joke_file_name.h"
#include "platform/seams/files.h"

namespace game {

// No line longer than the board can show is ever held: reading gives up one
// character past it.
constexpr int longestJokeLine = longestShownLine;

struct Joke {
    std::string clueLine;
    std::string answerLine;
};

enum class LineOutcome { Read, FileEnded, TooLong, ReadFailed };

struct JokeLine {
    LineOutcome outcome;
    std::string text;  // the line when read, else what came before the stop
};

// The next line of the file. FileEnded when the file ends before the line
// begins; TooLong once the line holds more than longestJokeLine characters.
JokeLine readBoundedJokeLine(platform::InputFile& file);

// The next line, or nothing when it could not be read whole.
std::optional<std::string> readJokeLine(platform::InputFile& file);

// Opens the file, reads it from its start up to joke number jokeIndex
// (counted from 1) and closes it again. Nothing when it cannot be opened,
// ends first, or holds a line too long on the way.
std::optional<Joke> readJoke(platform::Files& files, const std::string& path, int jokeIndex);

}  // namespace game
