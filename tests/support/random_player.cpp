#include "support/random_player.h"

#include <initializer_list>
#include <map>

namespace testing_support {
namespace {

using Keys = std::vector<std::string>;

Keys each(std::string_view characters) {
    Keys keys;
    for (char character : characters) keys.emplace_back(1, character);
    return keys;
}

const Keys lowerConsonants = each("bcdfghjklmnpqrstvwxyz");
const Keys upperConsonants = each("BCDFGHJKLMNPQRSTVWXYZ");
const Keys lowerVowels = each("aeiou");
const Keys upperVowels = each("AEIOU");
const Keys digits = each("0123456789");
const Keys punctuation = each(" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
const Keys enter = {"\r"};
const Keys escape = {"\x1b"};
const Keys backspace = {"\b"};
// Tab, a code page 437 letter (e acute) and keys without a character:
// the arrows, Home, End, Page Up, Delete and F1.
const Keys otherKeys = {"\t", "\x82", std::string("\0H", 2), std::string("\0P", 2), std::string("\0K", 2),
                        std::string("\0M", 2), std::string("\0G", 2), std::string("\0O", 2),
                        std::string("\0I", 2), std::string("\0S", 2), std::string("\0;", 2)};

struct KeyGroup {
    int weight;
    Keys keys;
};
using KeyTable = std::vector<KeyGroup>;

// Any key at all; the share of every table that does not act.
const KeyTable anyKey = {
    {3, lowerConsonants}, {1, lowerVowels}, {2, upperConsonants}, {1, upperVowels}, {2, digits},
    {2, punctuation},     {1, enter},       {1, escape},          {1, backspace},   {1, otherKeys},
};

KeyTable withAnyKey(int anyWeight, std::initializer_list<KeyGroup> acting) {
    KeyTable table(acting);
    for (const KeyGroup& group : anyKey) table.push_back({group.weight * anyWeight, group.keys});
    return table;
}

// Weights per screen, in parts of about 100 (the any-key parts scale by 15).
const std::map<PlayScreen, KeyTable>& keyTables() {
    static const std::map<PlayScreen, KeyTable> tables = {
        {PlayScreen::PlayerCount, withAnyKey(1, {{70, each("1234")}, {10, each("056789")}})},
        {PlayScreen::NameEntry, withAnyKey(1, {{50, each("abcdefghijklmnopqrstuvwxyz")},
                                               {10, each("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}, {10, backspace},
                                               {12, enter}, {3, escape}})},
        {PlayScreen::KeepScores, withAnyKey(1, {{40, {"y"}}, {40, {"n"}}, {5, {"Y", "N"}}})},
        {PlayScreen::JokeWillDo, withAnyKey(1, {{60, {"y"}}, {20, {"n"}}, {5, {"Y", "N"}}})},
        {PlayScreen::TurnMenu, withAnyKey(1, {{40, {"r"}}, {14, {"b"}}, {10, {"s"}}, {6, {"i"}}, {1, {"q"}},
                                              {8, {"R", "B", "S", "I", "Q"}}})},
        {PlayScreen::Instructions, anyKey},
        {PlayScreen::Spinning, anyKey},
        {PlayScreen::ChoiceQuestion, withAnyKey(1, {{40, {"a"}}, {30, {"r"}}, {15, {"A", "R"}}})},
        {PlayScreen::ConsonantCall, withAnyKey(1, {{55, lowerConsonants}, {15, upperConsonants}, {10, lowerVowels}})},
        {PlayScreen::VowelPrice, withAnyKey(1, {{50, {"y"}}, {20, {"n"}}, {10, {"Y", "N"}}})},
        {PlayScreen::VowelChoice, withAnyKey(2, {{50, lowerVowels}, {20, upperVowels}})},
        {PlayScreen::SolveQuestion, withAnyKey(1, {{50, {"g"}}, {30, {"c"}}, {5, {"G", "C"}}})},
        {PlayScreen::SolveEntry, withAnyKey(1, {{55, each("abcdefghijklmnopqrstuvwxyz")}, {10, {" "}},
                                                {10, backspace}, {7, enter}, {3, escape}})},
        {PlayScreen::QuitQuestion, withAnyKey(1, {{70, {"n"}}, {10, {"y"}}, {5, {"Y", "N"}}})},
        {PlayScreen::SaveQuestion, withAnyKey(1, {{45, {"y"}}, {45, {"n"}}})},
        {PlayScreen::AnyKey, anyKey},
        {PlayScreen::JokeFileError, anyKey},
        {PlayScreen::Unknown, anyKey},
    };
    return tables;
}

constexpr double solvesWhenAnswerKnown = 0.4;

bool fieldIsEmpty(PlayScreen screen, const BoardText& board) {
    FieldStart field = activeField(screen, board);
    return board.at(field.row, field.column) == '_';
}

// The part of the answer the active solve field takes: the first field
// holds as much as the editor allows, the second the rest.
std::string answerForField(const std::string& answer, const BoardText& board) {
    constexpr std::size_t fieldLength = 57;
    bool secondLine = activeField(PlayScreen::SolveEntry, board).row != 20;
    if (!secondLine) return answer.substr(0, fieldLength);
    return answer.size() > fieldLength ? answer.substr(fieldLength) : std::string();
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, KnownAnswers answers, bool mayTurnSoundOn)
    : random_(seed), answers_(std::move(answers)), mayTurnSoundOn_(mayTurnSoundOn) {}

bool RandomPlayer::chance(double probability) {
    return std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

std::vector<std::string> RandomPlayer::nextMove(PlayScreen screen, const BoardText& board) {
    if (screen == PlayScreen::SolveEntry && fieldIsEmpty(screen, board) &&
        chance(solvesWhenAnswerKnown)) {
        if (std::optional<std::string> answer = answers_.answerShownOn(board)) {
            std::vector<std::string> keys = each(answerForField(*answer, board));
            keys.push_back("\r");
            return keys;
        }
    }
    if (screen == PlayScreen::SoundQuestion) return {mayTurnSoundOn_ && chance(0.5) ? "y" : "n"};
    const KeyTable& table = keyTables().at(screen);
    int total = 0;
    for (const KeyGroup& group : table) total += group.weight;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random_);
    for (const KeyGroup& group : table) {
        if (pick < group.weight) {
            auto index = std::uniform_int_distribution<std::size_t>(0, group.keys.size() - 1)(random_);
            return {group.keys[index]};
        }
        pick -= group.weight;
    }
    return {table.back().keys.back()};
}

std::optional<std::string> RandomPlayer::probeKey(PlayScreen screen, const BoardText& board) const {
    switch (screen) {
        case PlayScreen::PlayerCount: return "2";
        case PlayScreen::NameEntry:
        case PlayScreen::SolveEntry: return fieldIsEmpty(screen, board) ? "a" : "\b";
        case PlayScreen::KeepScores:
        case PlayScreen::JokeWillDo:
        case PlayScreen::VowelPrice: return "y";
        case PlayScreen::TurnMenu: return "i";
        case PlayScreen::ChoiceQuestion:
        case PlayScreen::VowelChoice: return "a";
        case PlayScreen::ConsonantCall: return "t";
        case PlayScreen::SolveQuestion: return "c";
        case PlayScreen::QuitQuestion: return "n";
        case PlayScreen::Instructions:
        case PlayScreen::Spinning:
        case PlayScreen::AnyKey: return "x";
        default: return std::nullopt;
    }
}

}  // namespace testing_support
