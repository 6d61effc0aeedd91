#include "game/turn_menu.h"

#include "game/prompts.h"
#include "screen/board.h"
#include "screen/box.h"
#include "screen/console.h"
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

constexpr MenuOption laterOptions[] = {
    {16, "B", ")uy a Vowel"},
    {18, "I", ")nstructions"},
    {20, "S", ")olve the Joke"},
    {22, "Q", ")uit this cool game"},
};

void markPlayerOnTurn(const GameState& game) {
    int slot = game.players.currentPlayer;
    screen::setColor(30, 0);
    screen::moveCursor(9, screen::playerSlotCentre(slot) - 4);
    screen::printText("PLAYER " + std::to_string(slot));
}

}  // namespace

bool consonantsRemain(const GameState& game) { return game.round.consonantsFound < game.round.consonantsInAnswer; }

void drawMenuBox(const GameState& game) {
    screen::drawBox(13, 11, 17, 62, 14, 1, screen::FrameStyle::Double);
    screen::moveCursor(18, 34);
    screen::setColor(28, 1);
    screen::printText("SELECT");
    screen::moveCursor(14, optionColumn);
    if (consonantsRemain(game)) {
        printPieces({{optionTextColour, "("}, {optionLetterColour, "R"}, {optionTextColour, ")oll"}});
    } else {
        printPieces({{noConsonantsColour, "No more Consonants"}});
    }
    // Each later line's "(" keeps the colour the line before it left.
    for (const MenuOption& option : laterOptions) {
        screen::moveCursor(option.row, optionColumn);
        screen::printText("(");
        printPieces({{optionLetterColour, option.letter}, {optionTextColour, option.rest}});
    }
}

PlayState turnMenu(GameState& game) {
    drawMenuBox(game);
    markPlayerOnTurn(game);
    for (;;) {
        std::string key = screen::pollKey();
        if (key == "r" && consonantsRemain(game)) {
            playEffect(game, sound::squeakyWave);
            return PlayState::SpinWheel;
        }
        if (key == "b") {
            playEffect(game, sound::belchWave);
            return PlayState::BuyVowel;
        }
        if (key == "i") {
            playEffect(game, sound::fartWave);
            screen::showInstructions(game);
            drawMenuBox(game);
        }
        if (key == "s") {
            playEffect(game, sound::quackWave);
            return PlayState::SolveJoke;
        }
        if (key == "q") return PlayState::QuitGame;
    }
}

PlayState turnMenuAfterNewJoke(GameState& game) {
    playEffect(game, sound::alrightyWave);
    return turnMenu(game);
}

}  // namespace game
