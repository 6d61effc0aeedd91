#pragma once
// A game on its board with chosen players and a joke file made for the test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_game.h"

namespace testing_support {

struct RoundTest : ::testing::Test {
    RoundTest();

    // Players 1.. with these names and scores; player 1 on turn.
    void setPlayers(std::initializer_list<std::pair<std::string, int>> players);
    // jokes.dat holding these jokes; the next draws pick the given numbers.
    void useJokes(const std::vector<std::pair<std::string, std::string>>& jokes, std::initializer_list<int> draws = {1});
    // One joke, drawn next.
    void useJoke(const std::string& clue, const std::string& answer) { useJokes({{clue, answer}}); }
    // Accepts the drawn joke and runs play until the script ends.
    Ending playRound();
    // The next wheel spins stop on these segments.
    void spinsLandOn(std::initializer_list<int> segments);

    int score(int slot) const { return headless.game.players.playerScores[slot]; }
    const game::RoundState& round() const { return headless.game.round; }

    TemporaryFolder folder;
    HeadlessGame headless;
};

}  // namespace testing_support
