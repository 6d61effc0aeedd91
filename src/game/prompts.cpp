/*
 * Holds the key waits and coloured text that the questions share. The waits go through
 * waitForKeyWithSplat, and the yes-or-no lines are lists of pieces handed to printPieces.
 */
#include "game/prompts.h"

#include "screen/instructions.h"
#include "sound/sound_catalogue.h"

namespace game {
namespace {
constexpr int promptBackground = 1;
}

std::string waitForKeyWithSplat(Session& session) {
    std::string key = session.console.waitForKey();
    // The effect plays to its end before the key is handed back, so the caller's next step starts
    // after the sound.
    playEffect(session, sound::splatWave);
    return key;
}

void waitAnyKey(Session& session) {
    screen::Console& console = session.console;
    console.moveCursor(17, 28);
    console.setColor(14);
    console.printText("              Press any key.            ", screen::lineEnd);
    waitForKeyWithSplat(session);
}

void showInstructions(Session& session) {
    screen::showInstructionHeading(session.console);
    for (int page = 1; page <= screen::instructionPageCount; ++page) {
        screen::showInstructionPage(session.console, session.game.instructionLines, page);
        waitForKeyWithSplat(session);
    }
}

void printPieces(screen::Console& console, std::initializer_list<ColouredPiece> pieces, bool endLine) {
    for (const ColouredPiece& piece : pieces) {
        console.setColor(piece.foreground, promptBackground);
        console.printText(piece.text);
    }
    // Without this the cursor stays just after the last piece, so a caller can go on printing on
    // the same row.
    if (endLine) console.printText("", screen::lineEnd);
}

void printBlinkingYesOrNo(screen::Console& console) {
    // 30 is the yellow 14 plus 16, and the 16 makes it blink.
    printPieces(console, {{30, " Y"}, {15, "es or "}, {30, "N"}, {15, "o "}});
}

void printPressYesOrNo(screen::Console& console) {
    printPieces(console, {{7, "Press "}, {14, "Y"}, {7, "es or "}, {14, "N"}, {7, "o"}});
}

}  // namespace game
