/*
 * Builds blocking waits by polling for keys in a loop; the splat variants play their sound only
 * after the key has arrived.
 */
#include "screen/key_wait.h"

#include "screen/console.h"
#include "sound/sound_catalogue.h"

namespace screen {

std::string waitForKey() {
    for (;;) {
        std::string key = pollKey();
        if (!key.empty()) return key;
    }
}

std::string waitForKeyAmong(std::initializer_list<std::string_view> accepted) {
    for (;;) {
        std::string key = pollKey();
        // An empty poll matches nothing as long as "" is not in the list; an empty list would wait
        // forever.
        for (std::string_view candidate : accepted)
            if (key == candidate) return key;
    }
}

std::string waitForKeyWithSplat(const game::GameState& game) {
    std::string key = waitForKey();
    game::playEffect(game, sound::splatWave);
    return key;
}

void waitAnyKey(const game::GameState& game) {
    moveCursor(17, 28);
    setColor(14);
    printText("              Press any key.            ", lineEnd);
    waitForKeyWithSplat(game);
}

}  // namespace screen
