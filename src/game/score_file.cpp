#include "game/score_file.h"

#include <algorithm>

#include "game/prompts.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int carriageReturn = 13, lineFeed = 10, comma = ',', quote = '"', blank = ' ';
constexpr long smallestScore = -32768, largestScore = 32767;
// A name wider than the player panel would scroll the board away; no score
// file of ours holds one, and reading gives up one character past it.
constexpr std::size_t longestName = 64;
const std::string lineBreak = "\r\n";

bool isLineEnd(int byte) { return byte == carriageReturn || byte == lineFeed; }
bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }
bool endsNumberItem(int byte) { return byte < 0 || byte == comma || byte == blank || isLineEnd(byte); }
bool endsPlainText(int byte) { return byte < 0 || byte == comma || isLineEnd(byte); }

void skipBlanks(platform::InputFile& file) {
    while (file.peekByte() == blank) file.readByte();
}

// Takes up a carriage return, a line feed, or the pair.
void takeLineEnd(platform::InputFile& file) {
    if (file.readByte() == carriageReturn && file.peekByte() == lineFeed) file.readByte();
}

// After an item: the blanks that follow, then one comma or one line end.
void finishItem(platform::InputFile& file) {
    skipBlanks(file);
    int next = file.peekByte();
    if (next == comma)
        file.readByte();
    else if (isLineEnd(next))
        takeLineEnd(file);
}

bool itemCanBegin(platform::InputFile& file) {
    skipBlanks(file);
    return file.peekByte() >= 0 && !file.failed();
}

// A decimal whole number with an optional sign, judged by its value as the
// digits come: leading zeros change nothing and the first digit that takes
// it beyond 16 bits decides the failure. Whatever follows the digits up to
// the item's end is passed over, so text that is not a number reads as 0.
std::optional<std::int16_t> readNumberValue(platform::InputFile& file) {
    bool negative = false;
    if (file.peekByte() == '-' || file.peekByte() == '+') negative = file.readByte() == '-';
    const long largest = negative ? -smallestScore : largestScore;
    long value = 0;
    for (int next = file.peekByte(); isDigit(next); next = file.peekByte()) {
        value = value * 10 + (file.readByte() - '0');
        if (value > largest) return std::nullopt;
    }
    while (!endsNumberItem(file.peekByte())) file.readByte();
    return static_cast<std::int16_t>(negative ? -value : value);
}

// The text up to the next double quote, or to the end of the file.
std::optional<std::string> readQuotedText(platform::InputFile& file) {
    file.readByte();
    std::string text;
    for (int byte = file.readByte(); byte >= 0 && byte != quote; byte = file.readByte()) {
        if (text.size() == longestName) return std::nullopt;
        text += static_cast<char>(byte);
    }
    return text;
}

// The text up to the next comma or line end, without its trailing blanks.
// Blanks are only counted until something follows them, so a run of them
// at the end costs no memory.
std::optional<std::string> readPlainText(platform::InputFile& file) {
    std::string text;
    std::size_t pendingBlanks = 0;
    for (int next = file.peekByte(); !endsPlainText(next); next = file.peekByte()) {
        file.readByte();
        if (next == blank) {
            ++pendingBlanks;
            continue;
        }
        if (text.size() + pendingBlanks >= longestName) return std::nullopt;
        text.append(pendingBlanks, ' ');
        pendingBlanks = 0;
        text += static_cast<char>(next);
    }
    return text;
}

// Read plain, a name ends at a comma or a line end, loses the blanks at
// either end, and one whose first character after the leading blanks is a
// double quote reads as quoted. A name of blanks alone is left to read back
// empty, as it always has.
bool readsBackPlain(const std::string& name) {
    std::size_t first = name.find_first_not_of(blank);
    if (first == std::string::npos) return true;
    bool blankAtAnEnd = first > 0 || name.back() == blank;
    return !blankAtAnEnd && name[first] != quote && name.find_first_of(",\r\n") == std::string::npos;
}

// A name written so that it reads back as it is, and never takes the items
// after it along: in quotes where it must be, and since a quoted item ends
// at the next double quote, such a name has its double quotes turned into
// apostrophes first.
std::string nameLine(std::string name) {
    if (readsBackPlain(name)) return name;
    std::replace(name.begin(), name.end(), static_cast<char>(quote), '\'');
    return readsBackPlain(name) ? name : "\"" + name + "\"";
}

std::string numberLine(std::int16_t value) { return screen::numberText(value) + " "; }

}  // namespace

std::optional<std::int16_t> readNumberItem(platform::InputFile& file) {
    if (!itemCanBegin(file)) return std::nullopt;
    std::optional<std::int16_t> value = readNumberValue(file);
    if (!value || file.failed()) return std::nullopt;
    finishItem(file);
    return value;
}

std::optional<std::string> readTextItem(platform::InputFile& file) {
    if (!itemCanBegin(file)) return std::nullopt;
    std::optional<std::string> text = file.peekByte() == quote ? readQuotedText(file) : readPlainText(file);
    if (!text || file.failed()) return std::nullopt;
    finishItem(file);
    return text;
}

bool readScoreFile(platform::InputFile& file, GameState& game) {
    PlayerTable& players = game.players;
    std::optional<std::int16_t> count = readNumberItem(file);
    if (!count) return false;
    players.playerCount = *count;
    // A count the four slots cannot hold is no score file of ours.
    if (*count < 1 || *count > maxPlayers) return false;
    for (int slot = 1; slot <= *count; ++slot) {
        std::optional<std::string> name = readTextItem(file);
        if (!name) return false;
        players.playerNames[slot] = *name;
        std::optional<std::int16_t> score = readNumberItem(file);
        if (!score) return false;
        players.playerScores[slot] = *score;
    }
    return true;
}

ScoreLoadResult loadScoreFile(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    {
        std::unique_ptr<platform::InputFile> file = session.files.files.openForReading(scoreFileName);
        if (!file || !readScoreFile(*file, game)) return ScoreLoadResult::Failed;
    }
    screen::clearMessageArea(console);
    console.moveCursor(15, 29);
    console.setColor(15, 1);
    console.printText("Wanna keep the existing names and scores?", screen::lineEnd);
    console.moveCursor(17, 43);
    printBlinkingYesOrNo(console);
    std::string answer = console.waitForKeyAmong({"y", "n"});
    playEffect(session, sound::splatWave);
    return answer == "y" ? ScoreLoadResult::Kept : ScoreLoadResult::NotKept;
}

std::string scoreFileText(const GameState& game) {
    const PlayerTable& players = game.players;
    std::string text = numberLine(players.playerCount) + lineBreak;
    for (int slot = 1; slot <= players.playerCount && slot <= maxPlayers; ++slot) {
        text += nameLine(players.playerNames[slot]) + lineBreak;
        text += numberLine(players.playerScores[slot]) + lineBreak;
    }
    return text;
}

platform::ReplaceOutcome saveScoreFile(platform::Files& files, const GameState& game) {
    return files.replaceWhole(scoreFileName, scoreFileText(game));
}

}  // namespace game
