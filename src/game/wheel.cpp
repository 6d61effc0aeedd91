/*
 * Runs one roll of the wheel and carries out where it lands. spinWheel lets runHighlight pick a
 * segment, then either stores a dollar amount and moves on to the consonant, or hands the segment
 * to applySpecial. Specials lead to another roll, to the consonant, or through loseTurn to the
 * next player's menu. What a roll leaves for later states sits in the round's spinAmount and
 * spinMode. fillWheelLabels must have run first, since the highlight prints labels from the game
 * state.
 */
#include "game/wheel.h"

#include "base/whole_numbers.h"
#include "game/prompts.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int wheelStepPause = 1000;
constexpr int messageRow = 15, messageColumn = 24;
constexpr int messageColour = 14, boardBlue = 1;

// The wheel from top to bottom: each segment's label and what it does.
constexpr WheelSegment segmentTable[wheelSegmentCount] = {
    {" DOUBLE UP ", WheelResult::DoubleUp, 0},  {"   $100    ", WheelResult::Amount, 100},
    {"   $200    ", WheelResult::Amount, 200},  {"   $300    ", WheelResult::Amount, 300},
    {"MISS A TURN", WheelResult::MissATurn, 0}, {"   $400    ", WheelResult::Amount, 400},
    {"   $500    ", WheelResult::Amount, 500},  {"   $600    ", WheelResult::Amount, 600},
    {" BANKRUPT  ", WheelResult::Bankrupt, 0},  {"   $150    ", WheelResult::Amount, 150},
    {"   $250    ", WheelResult::Amount, 250},  {"   $350    ", WheelResult::Amount, 350},
    {" LOSE HALF ", WheelResult::LoseHalf, 0},  {"   $450    ", WheelResult::Amount, 450},
    {"   $550    ", WheelResult::Amount, 550},  {"   $650    ", WheelResult::Amount, 650},
    {" GET HALF  ", WheelResult::GetHalf, 0},   {"   $1000   ", WheelResult::Amount, 1000},
    {"   $1500   ", WheelResult::Amount, 1500}, {"   $2000   ", WheelResult::Amount, 2000},
    {"  CHOICE   ", WheelResult::Choice, 0},
};

// Segment 1 is on screen row 2 and segment 21 on row 22, hence the added 1.
void highlightSegment(Session& session, int segment) {
    screen::Console& console = session.console;
    console.setColor(15, 0);
    console.moveCursor(segment + 1, 3);
    console.printText(session.game.wheelLabels[segment], screen::lineEnd);
}

// The highlight runs over randomly drawn segments until a key, which is
// thrown away, stops it; returns the segment it stopped on.
int runHighlight(Session& session) {
    screen::Console& console = session.console;
    for (;;) {
        // A draw from 0 up to but not including 1 gives 1-21: 0.5 times 21 is 10.5, cut to 10,
        // plus 1 is segment 11, the $250 one.
        int segment = static_cast<int>(console.nextRandom() * wheelSegmentCount) + 1;
        highlightSegment(session, segment);
        console.countedPause(wheelStepPause);
        // Returning before the column is redrawn leaves the chosen segment highlighted; without a
        // key the redraw wipes the highlight for the next draw.
        if (!console.pollKey().empty()) return segment;
        drawWheelColumn(session);
    }
}

void showMessage(screen::Console& console, const char* message) {
    console.moveCursor(messageRow, messageColumn);
    console.printText(message, screen::lineEnd);
}

// The end of a segment that costs the turn.
PlayState loseTurn(Session& session) {
    GameState& game = session.game;
    showPlayers(session);
    passTurn(game);
    // A Double or Choice left by an earlier roll must not carry over to the next player.
    game.round.spinMode = SpinMode::Normal;
    return PlayState::TurnMenu;
}

// Double Up and Choice set a spinMode for the coming roll and keep the turn. Miss a Turn, Bankrupt
// and Lose Half end in loseTurn, after any change to the score, so that showPlayers there works
// from the new figure.
PlayState applySpecial(Session& session, WheelResult result) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    // A reference to the roller's own entry: it stays on that player even once the turn has
    // passed.
    std::int16_t& score = game.players.playerScores[game.players.currentPlayer];
    switch (result) {
        case WheelResult::DoubleUp:
            showMessage(console, "You get to roll again and DOUBLE whatever you roll.");
            game.round.spinMode = SpinMode::Double;
            playEffect(session, sound::sufferinWave);
            waitAnyKey(session);
            return PlayState::SpinWheel;
        case WheelResult::MissATurn:
            showMessage(console, "  Sorry, but you bummed out. You miss this turn.   ");
            playEffect(session, sound::glassBreakWave);
            waitAnyKey(session);
            return loseTurn(session);
        case WheelResult::Bankrupt:
            showMessage(console, "   Sorry, but you lost the lot.  What a downer!    ");
            playEffect(session, sound::laughWave);
            waitAnyKey(session);
            score = 0;
            return loseTurn(session);
        case WheelResult::LoseHalf:
            showMessage(console, "    Holy shit!  You just lost half your score!     ");
            score = static_cast<std::int16_t>(base::halfToEven(score));
            playEffect(session, sound::giggleWave);
            waitAnyKey(session);
            return loseTurn(session);
        case WheelResult::GetHalf:
            showMessage(console, "  Hey! You get half of the other player's scores.  ");
            // The halves have already been added to the score by this call; spinAmount gets just
            // the last one.
            game.round.spinAmount = takeHalfOfOthers(game);
            game.round.spinMode = SpinMode::Normal;
            playEffect(session, sound::makeMyDayWave);
            return PlayState::PickConsonant;
        case WheelResult::Choice:
            console.moveCursor(messageRow, 38);
            console.printText("You get to roll again", screen::lineEnd);
            console.moveCursor(messageRow + 1, 22);
            console.printText("and either accept the amount you roll, or roll again.", screen::lineEnd);
            game.round.spinMode = SpinMode::Choice;
            playEffect(session, sound::nyukNyukWave);
            waitAnyKey(session);
            return PlayState::SpinWheel;
        // spinWheel deals with amounts before calling here, so this case only completes the
        // switch.
        case WheelResult::Amount:
            break;
    }
    return PlayState::PickConsonant;
}

}  // namespace

// Segments count from 1 and the table from 0, so segment 1 reads entry 0. A number outside 1-21
// would read past the table.
WheelSegment wheelSegment(int segment) { return segmentTable[segment - 1]; }

void fillWheelLabels(GameState& game) {
    for (int segment = 1; segment <= wheelSegmentCount; ++segment) game.wheelLabels[segment] = segmentTable[segment - 1].label;
}

void showLetterStrip(Session& session, bool endLine) {
    screen::Console& console = session.console;
    console.setColor(messageColour, boardBlue);
    console.moveCursor(23, 20);
    console.printText(session.game.round.letterStrip, endLine);
}

// The same figure is added to one player and taken from the other, so rounding an odd score
// creates or loses no money. With player 1 on turn at 100 and the others at 400 and 600, player 1
// ends at 600, the others at 200 and 300, and 300 is returned.
std::int16_t takeHalfOfOthers(GameState& game) {
    PlayerTable& players = game.players;
    std::int16_t lastHalf = 0;
    for (int player = 1; player <= players.playerCount; ++player) {
        if (player == players.currentPlayer) continue;
        lastHalf = static_cast<std::int16_t>(base::halfToEven(players.playerScores[player]));
        addToScore(game, players.currentPlayer, lastHalf);
        addToScore(game, player, -lastHalf);
    }
    return lastHalf;
}

PlayState spinWheel(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    console.seedRandom(console.clockSeconds());
    screen::clearMessageArea(console);
    showLetterStrip(session);
    console.moveCursor(17, 38);
    console.printText("Press any key to select");
    int segment = runHighlight(session);
    playEffect(session, sound::quackWave);
    screen::clearMessageArea(console);
    // The strip lies within the message box, so it is drawn again after each clearing.
    showLetterStrip(session);
    WheelSegment landed = wheelSegment(segment);
    if (landed.result == WheelResult::Amount) {
        // spinMode is left alone: after Double Up, a $300 roll stores 300, not 600, with the mode
        // still Double.
        game.round.spinAmount = landed.amount;
        return PlayState::PickConsonant;
    }
    return applySpecial(session, landed.result);
}

}  // namespace game
