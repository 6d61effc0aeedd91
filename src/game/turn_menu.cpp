/*
 * Shows the choices of a turn and converts one key press into the next play state. turnMenu draws
 * the box, then the player's label, and polls the keyboard until a key picks an action; reading
 * the instructions is the one choice that stays in the loop. The menu's own code changes no score
 * or turn: the returned PlayState says what comes next. consonantsRemain decides both how the roll
 * line looks and whether its key works, so the two agree.
 */
#include "game/turn_menu.h"

#include "game/prompts.h"
#include "screen/board.h"
#include "screen/box.h"
#include "screen/instructions.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {

constexpr int optionColumn = 47;
constexpr int optionLetterColour = 12, optionTextColour = 15, noConsonantsColour = 14;

struct MenuOption {
    int row;
    const char* letter;
    const char* rest;
};

// The roll line is left out because its text depends on the round; these lines are the same every
// time.
constexpr MenuOption laterOptions[] = {
    {16, "B", ")uy a Vowel"},
    {18, "I", ")nstructions"},
    {20, "S", ")olve the Joke"},
    {22, "Q", ")uit this cool game"},
};

void markPlayerOnTurn(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    int slot = game.players.currentPlayer;
    console.setColor(30, 0);
    // "PLAYER 1" is 8 characters long, so starting 4 columns left of the slot's centre centres it.
    console.moveCursor(9, screen::playerSlotCentre(slot) - 4);
    console.printText("PLAYER " + std::to_string(slot));
}

}  // namespace

bool consonantsRemain(const GameState& game) { return game.round.consonantsFound < game.round.consonantsInAnswer; }

void drawMenuBox(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    screen::drawBox(console, 13, 11, 17, 62, 14, 1, screen::FrameStyle::Double);
    console.moveCursor(18, 34);
    console.setColor(28, 1);
    console.printText("SELECT");
    console.moveCursor(14, optionColumn);
    if (consonantsRemain(game)) {
        printPieces(console, {{optionTextColour, "("}, {optionLetterColour, "R"}, {optionTextColour, ")oll"}});
    } else {
        printPieces(console, {{noConsonantsColour, "No more Consonants"}});
    }
    // Each later line's "(" keeps the colour the line before it left.
    for (const MenuOption& option : laterOptions) {
        console.moveCursor(option.row, optionColumn);
        console.printText("(");
        printPieces(console, {{optionLetterColour, option.letter}, {optionTextColour, option.rest}});
    }
}

PlayState turnMenu(Session& session) {
    GameState& game = session.game;
    screen::Console& console = session.console;
    drawMenuBox(session);
    markPlayerOnTurn(session);
    for (;;) {
        std::string key = console.pollKey();
        // With 5 of 5 consonants found the test fails, the key matches nothing below and polling
        // goes on.
        if (key == "r" && consonantsRemain(game)) {
            playEffect(session, sound::squeakyWave);
            return PlayState::SpinWheel;
        }
        if (key == "b") {
            playEffect(session, sound::belchWave);
            return PlayState::BuyVowel;
        }
        if (key == "i") {
            playEffect(session, sound::fartWave);
            showInstructions(session);
            // The instructions come back into this loop, so the box has to be drawn again before
            // the next key.
            drawMenuBox(session);
        }
        if (key == "s") {
            playEffect(session, sound::quackWave);
            return PlayState::SolveJoke;
        }
        if (key == "q") return PlayState::QuitGame;
    }
}

PlayState turnMenuAfterNewJoke(Session& session) {
    playEffect(session, sound::alrightyWave);
    return turnMenu(session);
}

}  // namespace game
