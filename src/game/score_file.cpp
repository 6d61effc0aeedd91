#include "game/score_file.h"

#include "game/prompts.h"
#include "screen/board.h"
#include "screen/console.h"
#include "screen/key_wait.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int carriageReturn = 13, lineFeed = 10, comma = ',', quote = '"', blank = ' ';
constexpr long smallestScore = -32768, largestScore = 32767;
// Digits beyond this many can only make a number that does not fit.
constexpr std::size_t longestNumberItem = 16;
// A name wider than the player panel would scroll the board away; no score
// file of ours holds one.
constexpr std::size_t longestName = 64;
const std::string lineBreak = "\r\n";

bool isLineEnd(int byte) { return byte == carriageReturn || byte == lineFeed; }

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

// A decimal whole number with an optional sign; text that is not a number
// reads as 0, a value beyond 16 bits as nothing.
std::optional<std::int16_t> numberValue(const std::string& text) {
    std::size_t position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) negative = text[position++] == '-';
    long value = 0;
    for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
        value = value * 10 + (text[position] - '0');
        if (value > largestScore + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < smallestScore || value > largestScore) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

bool itemCanBegin(platform::InputFile& file) {
    skipBlanks(file);
    return file.peekByte() >= 0 && !file.failed();
}

// Whether a name written as it is reads back the same: the reading drops
// blanks at either end, stops at a comma or a line end, and takes a double
// quote at the start as the opening of a quoted item.
bool readsBackPlain(const std::string& name) {
    if (name.find_first_of(",\r\n") != std::string::npos) return false;
    return name.empty() || (name.front() != blank && name.back() != blank && name.front() != quote);
}

// Quotes keep every character but a double quote, so a name that would not
// read back plain is quoted; one that also holds a double quote cannot be.
std::string nameLine(const std::string& name) {
    bool needsQuotes = !readsBackPlain(name) && name.find(quote) == std::string::npos;
    return needsQuotes ? "\"" + name + "\"" : name;
}

std::string numberLine(std::int16_t value) { return screen::numberText(value) + " "; }

}  // namespace

std::optional<std::int16_t> readNumberItem(platform::InputFile& file) {
    if (!itemCanBegin(file)) return std::nullopt;
    std::string text;
    for (int next = file.peekByte(); next >= 0 && next != comma && next != blank && !isLineEnd(next);
         next = file.peekByte()) {
        text += static_cast<char>(file.readByte());
        if (text.size() > longestNumberItem) return std::nullopt;
    }
    if (file.failed()) return std::nullopt;
    finishItem(file);
    return numberValue(text);
}

std::optional<std::string> readTextItem(platform::InputFile& file) {
    if (!itemCanBegin(file)) return std::nullopt;
    std::string text;
    if (file.peekByte() == quote) {
        file.readByte();
        for (int byte = file.readByte(); byte >= 0 && byte != quote; byte = file.readByte())
            text += static_cast<char>(byte);
    } else {
        for (int next = file.peekByte(); next >= 0 && next != comma && !isLineEnd(next); next = file.peekByte())
            text += static_cast<char>(file.readByte());
        while (!text.empty() && text.back() == blank) text.pop_back();
    }
    if (file.failed()) return std::nullopt;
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
        if (!name || name->size() > longestName) return false;
        players.playerNames[slot] = *name;
        std::optional<std::int16_t> score = readNumberItem(file);
        if (!score) return false;
        players.playerScores[slot] = *score;
    }
    return true;
}

ScoreLoadResult loadScoreFile(GameState& game) {
    {
        std::unique_ptr<platform::InputFile> file = platform::files().openForReading(scoreFileName);
        if (!file || !readScoreFile(*file, game)) return ScoreLoadResult::Failed;
    }
    screen::clearMessageArea();
    screen::moveCursor(15, 29);
    screen::setColor(15, 1);
    screen::printText("Wanna keep the existing names and scores?", screen::lineEnd);
    screen::moveCursor(17, 43);
    printBlinkingYesOrNo();
    std::string answer = screen::waitForKeyAmong({"y", "n"});
    playEffect(game, sound::splatWave);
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

void saveScoreFile(const GameState& game) { platform::files().replaceWhole(scoreFileName, scoreFileText(game)); }

}  // namespace game
