#pragma once
// The game's console without a terminal, for fuzz targets: keys from a
// script, a virtual clock, and the screen kept for reading back. A wait on
// an empty script ends at once, so no input makes a target idle.
#include "support/headless_console.h"
#include "platform/seams/random_source.h"
#include "screen/console.h"

namespace fuzzing {

struct HeadlessScreen {
    HeadlessScreen() {
        keys.idleLimitSeconds = 0;
        screen::attachConsole({&display, &keys, &clock, &random});
        platform::installProgramExit(&exit);
    }
    ~HeadlessScreen() {
        platform::installProgramExit(nullptr);
        screen::attachConsole({});
    }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    testing_support::VirtualClock clock;
    testing_support::ScriptedKeyboard keys{clock};
    testing_support::CapturedDisplay display;
    platform::XoshiroRandom random;
    testing_support::ThrowingExit exit;
};

}  // namespace fuzzing
