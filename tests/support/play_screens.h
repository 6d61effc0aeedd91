#pragma once
// Which prompt the game is waiting at, read from the screen alone, so that
// a player from outside (a terminal, a key script) can pick keys that act.
#include <string_view>

#include "support/board_text.h"

namespace testing_support {

enum class PlayScreen {
    SoundQuestion,
    PlayerCount,
    NameEntry,
    KeepScores,
    JokeWillDo,
    TurnMenu,
    Instructions,
    Spinning,
    ChoiceQuestion,
    ConsonantCall,
    VowelPrice,
    VowelChoice,
    SolveQuestion,
    SolveEntry,
    QuitQuestion,
    SaveQuestion,
    AnyKey,  // a "Press any key" of any kind
    JokeFileError,
    Unknown,
};

inline constexpr int playScreenCount = static_cast<int>(PlayScreen::Unknown) + 1;

PlayScreen readPlayScreen(const BoardText& board);
std::string_view playScreenName(PlayScreen screen);

// Where the line editor's field starts on an entry screen (NameEntry,
// SolveEntry): the row being typed in and its first column.
struct FieldStart {
    int row;
    int column;
};
FieldStart activeField(PlayScreen screen, const BoardText& board);

}  // namespace testing_support
