// Random keys, weighted towards the ones that act, through every screen of
// the game: whole runs from the start-up to the quit, one after another,
// with every kind of key at every prompt. No run may fail, and the board's
// frames stay where the start-up drew them. (The stack and heap over a long
// game are long_game_test's; a million random keys are bench/soak_in_process.)
#include <gtest/gtest.h>

#include <numeric>

#include "game/start_up.h"
#include "game/wheel.h"
#include "screen/board.h"
#include "screen/console.h"
#include "support/fixed_frames.h"
#include "support/random_games.h"

namespace {

using testing_support::PlayScreen;

std::string lines(const std::vector<std::string>& texts) {
    return std::accumulate(texts.begin(), texts.end(), std::string(), [](std::string all, const std::string& text) {
        return all + text + "\n";
    });
}

TEST(RandomPlay, EveryScreenTakesRandomKeysAndNoRunFails) {
    constexpr long keys = 40'000;
    testing_support::RandomGames games(keys, 1, CHORTLEON_DATA "/jokes.dat");
    games.play();
    EXPECT_TRUE(games.faults().empty()) << lines(games.faults());
    EXPECT_EQ(games.keysTaken(), keys);
    EXPECT_GT(games.games(), 1) << "the quit dialogue ended runs and the next ones started";
    for (int index = 0; index < testing_support::playScreenCount; ++index) {
        auto shown = static_cast<PlayScreen>(index);
        if (shown == PlayScreen::JokeFileError || shown == PlayScreen::Unknown) continue;
        EXPECT_GT(games.movesOn().count(shown), 0u) << "never reached: " << testing_support::playScreenName(shown);
    }
}

// The check the random runs rely on sees a board that moved.
TEST(RandomPlay, TheFrameCheckSeesAScrollAndAFrameOverwritten) {
    struct Damage {
        const char* what;
        int row, column;
        const char* text;
        bool lineEnd;
        const char* firstMisplaced;
    };
    const Damage damages[] = {
        {"a line end on row 24 scrolls the board up", 24, 1, "", true, "row 1 column 2"},
        {"a message runs over the message box's right side", 15, 75, "spills", false, "row 15 column 79"},
    };
    for (const Damage& damage : damages) {
        testing_support::HeadlessGame headless;
        game::fillWheelLabels(headless.game);
        game::drawBoard(headless.session);
        headless.console.moveCursor(24, 24);
        headless.console.printText(game::titleBanner);
        headless.console.moveCursor(25, 3);
        headless.console.printText(game::boardNotice);
        EXPECT_EQ(lines(testing_support::misplacedFramePieces(testing_support::boardTextOf(headless.console.cells()))), "");

        headless.console.moveCursor(damage.row, damage.column);
        headless.console.printText(damage.text, damage.lineEnd);
        std::vector<std::string> misplaced =
            testing_support::misplacedFramePieces(testing_support::boardTextOf(headless.console.cells()));
        ASSERT_FALSE(misplaced.empty()) << damage.what;
        EXPECT_TRUE(misplaced.front().starts_with(damage.firstMisplaced)) << damage.what << ": " << misplaced.front();
    }
}

}  // namespace
