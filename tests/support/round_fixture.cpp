/*
 * Puts a headless game on its board with two players at zero, and queues random draws so that a
 * test decides which jokes come and where the wheel stops. Jokes and spins append to one shared
 * list, so the order in which a test calls useJokes and spinsLandOn counts.
 */
#include "support/round_fixture.h"

#include "game/play_state.h"
#include "game/wheel.h"

namespace testing_support {

RoundTest::RoundTest() {
    game::fillWheelLabels(headless.game);
    game::drawBoard(headless.session);
    setPlayers({{"ANN", 0}, {"BOB", 0}});
    headless.game.soundEnabled = true;
    headless.session.files.failureRoute = game::FailureRoute::SkipStep;
}

void RoundTest::setPlayers(std::initializer_list<std::pair<std::string, int>> players) {
    game::PlayerTable& table = headless.game.players;
    int slot = 0;
    for (const auto& [name, playerScore] : players) {
        // Counted up before use: slot 0 is never written.
        ++slot;
        table.playerNames[slot] = name;
        table.playerScores[slot] = static_cast<std::int16_t>(playerScore);
    }
    // A shorter list leaves old names in the later slots; only the count drops.
    table.playerCount = static_cast<std::int16_t>(slot);
    table.currentPlayer = 1;
    game::showPlayers(headless.session);
}

void RoundTest::useJokes(const std::vector<std::pair<std::string, std::string>>& jokes,
                         std::initializer_list<int> draws) {
    folder.write("jokes.dat", jokeFileText(jokes));
    for (int draw : draws) headless.random.values.push_back(jokeDrawFor(draw));
}

void RoundTest::spinsLandOn(std::initializer_list<int> segments) {
    for (int segment : segments) headless.random.values.push_back(wheelDrawFor(segment));
}

Ending RoundTest::playRound() {
    headless.keys.idleLimitSeconds = 5;
    return headless.runFrom(game::PlayState::RoundSetUp);
}

}  // namespace testing_support
