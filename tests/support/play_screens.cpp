#include "support/play_screens.h"

#include <array>

namespace testing_support {
namespace {

struct Marker {
    PlayScreen screen;
    int row;
    std::string_view text;
};

// The first marker found decides. Each prompt clears the message box before
// it prints, so no marker of an earlier prompt is left beside a later one;
// where two prompts share a row, the more particular one comes first.
constexpr Marker markers[] = {
    {PlayScreen::SoundQuestion, 12, "Do you have a Soundblaster"},
    {PlayScreen::JokeFileError, 5, "There seems to be a problem with the JOKES.DAT"},
    {PlayScreen::QuitQuestion, 15, "Are you sure you want to Quit?"},
    {PlayScreen::SaveQuestion, 15, "Wanna save the scores?"},
    {PlayScreen::KeepScores, 15, "Wanna keep the existing names and scores?"},
    {PlayScreen::NameEntry, 17, "Name of Player"},
    {PlayScreen::NameEntry, 18, "Name of Player"},
    {PlayScreen::NameEntry, 19, "Name of Player"},
    {PlayScreen::NameEntry, 20, "Name of Player"},
    {PlayScreen::PlayerCount, 15, "How many Players"},
    {PlayScreen::JokeWillDo, 16, "Is this question O.K?"},
    {PlayScreen::SolveEntry, 17, "Remember, it must be"},
    {PlayScreen::SolveQuestion, 17, "to guess or"},
    {PlayScreen::AnyKey, 18, "kick off the next round"},
    {PlayScreen::AnyKey, 21, "you dopey fool!"},
    {PlayScreen::Instructions, 23, "Press any key"},
    {PlayScreen::Spinning, 17, "Press any key to select"},
    {PlayScreen::ChoiceQuestion, 15, "A to accept ... R to roll again"},
    {PlayScreen::ConsonantCall, 17, "Pick a letter"},
    {PlayScreen::VowelPrice, 17, "to buy or"},
    {PlayScreen::VowelChoice, 17, "GUESS"},
    {PlayScreen::AnyKey, 19, "Press any key"},
    {PlayScreen::AnyKey, 17, "Press any key."},
    {PlayScreen::TurnMenu, 22, ")uit this cool game"},
};

constexpr std::array<std::string_view, playScreenCount> names = {
    "sound question", "player count", "name entry",     "keep scores",    "joke will do",
    "turn menu",      "instructions", "spinning",       "choice",         "consonant call",
    "vowel price",    "vowel choice", "solve question", "solve entry",    "quit question",
    "save question",  "any key",      "joke file error", "unknown",
};

constexpr int nameFieldColumn = 45, solveFieldColumn = 20, firstSolveRow = 20;

}  // namespace

PlayScreen readPlayScreen(const BoardText& board) {
    for (const Marker& marker : markers)
        if (board.rowHas(marker.row, marker.text)) return marker.screen;
    return PlayScreen::Unknown;
}

std::string_view playScreenName(PlayScreen screen) { return names.at(static_cast<int>(screen)); }

FieldStart activeField(PlayScreen screen, const BoardText& board) {
    if (screen == PlayScreen::SolveEntry) {
        bool secondLine = board.at(firstSolveRow + 1, solveFieldColumn) != ' ';
        return {secondLine ? firstSolveRow + 1 : firstSolveRow, solveFieldColumn};
    }
    int row = 20;
    while (row > 17 && !board.rowHas(row, "Name of Player")) --row;
    return {row, nameFieldColumn};
}

}  // namespace testing_support
