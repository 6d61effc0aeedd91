#pragma once
// The game's console without a terminal, for fuzz targets: keys from a
// script, a virtual clock, files in memory, and the screen kept for reading
// back. A wait on an empty script ends at once, so no input makes a target
// idle.
#include "game/session.h"
#include "platform/seams/random_source.h"
#include "screen/console.h"
#include "support/headless_console.h"
#include "support/memory_files.h"

namespace fuzzing {

struct HeadlessScreen {
    HeadlessScreen() { keys.idleLimitSeconds = 0; }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    testing_support::VirtualClock clock;
    testing_support::ScriptedKeyboard keys{clock};
    testing_support::CapturedDisplay display;
    platform::XoshiroRandom random;
    MemoryFiles files;
    screen::Console console{{display, keys, clock, random}};
    game::Session session{console, {files}, {}};
};

}  // namespace fuzzing
