/*
 * Reads jokes by walking the file from its start, a clue line and an answer line at a time.
 * readBoundedJokeLine tells apart the ways a line can end, and readJokeLine reduces them to a text
 * or nothing for readJoke.
 */
#include "game/joke_file.h"

namespace game {
namespace {
constexpr int carriageReturn = 13, lineFeed = 10;
}

JokeLine readBoundedJokeLine(platform::InputFile& file) {
    int byte = file.readByte();
    if (byte < 0) return {file.failed() ? LineOutcome::ReadFailed : LineOutcome::FileEnded, {}};
    JokeLine line{LineOutcome::Read, {}};
    while (byte >= 0 && byte != carriageReturn) {
        // A 117-character line still passes; one more character before the carriage return stops
        // the reading, with the rest of the line left in the file.
        if (static_cast<int>(line.text.size()) == longestJokeLine) return {LineOutcome::TooLong, std::move(line.text)};
        line.text += static_cast<char>(byte);
        byte = file.readByte();
    }
    // A failed read ends the loop just as the file's end does. At a plain end, the unfinished last
    // line counts as read.
    if (file.failed()) return {LineOutcome::ReadFailed, std::move(line.text)};
    if (byte == carriageReturn && file.peekByte() == lineFeed) file.readByte();
    return line;
}

std::optional<std::string> readJokeLine(platform::InputFile& file) {
    JokeLine line = readBoundedJokeLine(file);
    if (line.outcome != LineOutcome::Read) return std::nullopt;
    return std::move(line.text);
}

std::optional<Joke> readJoke(platform::Files& files, const std::string& path, int jokeIndex) {
    std::unique_ptr<platform::InputFile> file = files.openForReading(path);
    if (!file) return std::nullopt;
    Joke joke;
    // Lines vary in length, so earlier jokes must be read through: joke 3 takes six lines, and the
    // last pair is kept. An index below 1 reads nothing and gives an empty joke.
    for (int pair = 1; pair <= jokeIndex; ++pair) {
        std::optional<std::string> clue = readJokeLine(*file);
        std::optional<std::string> answer = clue ? readJokeLine(*file) : std::nullopt;
        if (!answer) return std::nullopt;
        joke = {std::move(*clue), std::move(*answer)};
    }
    return joke;
}

}  // namespace game
