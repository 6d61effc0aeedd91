/*
 * Runs the game once for each measuring function, in a temporary folder of its own, and adds the
 * CPU share and peak memory to the caller's tables. Each function fills the folder, starts the
 * game, walks it to a screen, lets it settle and then measures a window. A step that fails ends
 * the function with false, and figures added before it stay in the tables.
 */
#include "prompt_costs.h"

#include <thread>

#include "e2e/tmux_terminal.h"
#include "long_greeting.h"
#include "process_figures.h"
#include "tmux_game_steps.h"

namespace bench {
namespace {

// Time for the last drawing to reach the terminal before a window starts.
constexpr auto settleAtPrompt = std::chrono::milliseconds(300);
// Time for the sound device's queue to play out after the last sound.
constexpr auto settleAfterSound = std::chrono::seconds(1);
// Time for a sound to be under way before its window starts.
constexpr auto soundUnderWay = std::chrono::milliseconds(500);
// Covers the time the sound plays before the window opens and leaves a margin after it: a 10 s
// window gets a 13 s greeting and closes about 10.5 s after the key.
constexpr double greetingBeyondWindowSeconds = 3;

std::unique_ptr<e2e::TmuxTerminal> startGame(const testing_support::TemporaryFolder& folder,
                                             const Measuring& measuring, bool soundCard) {
    // A copy, so that BLASTER is set for this game alone and the shared settings stay as they
    // were.
    auto environment = measuring.audioEnvironment;
    if (soundCard) environment["BLASTER"] = cardSetting;
    return std::make_unique<e2e::TmuxTerminal>(CHORTLEON_BINARY, folder.path(), environment, terminalType,
                                               screenColumns, screenRows);
}

double percentAfter(int pid, std::chrono::milliseconds settle, const Measuring& measuring) {
    // The settling time passes before the first CPU sample, so work done in it is not in the
    // figure.
    std::this_thread::sleep_for(settle);
    return percentOfCoreOver(pid, measuring.window);
}

}  // namespace

bool measureSoundOffPrompts(const Measuring& measuring, FigureTable& cpu, FigureTable& memory) {
    testing_support::TemporaryFolder folder;
    writeJokes(folder);
    // Declared after the folder, so the terminal is destroyed first and the folder outlasts it.
    auto terminal = startGame(folder, measuring, false);
    if (!reachSoundQuestion(*terminal)) return false;
    int pid = terminal->programPid();
    cpu.add("sound question", percentAfter(pid, settleAtPrompt, measuring));
    if (!answerSoundQuestion(*terminal, "n")) return false;
    cpu.add("players prompt", percentAfter(pid, settleAtPrompt, measuring));
    if (!reachTurnMenu(*terminal)) return false;
    cpu.add("turn menu, sound off", percentAfter(pid, settleAtPrompt, measuring));
    // The peak covers the process's whole life up to here, the earlier prompts included, so it is
    // read once at the end.
    memory.add("peak RSS at the turn menu, sound off", static_cast<double>(peakResidentKilobytes(pid)));
    return true;
}

bool measureMenuAfterSound(const Measuring& measuring, FigureTable& cpu, FigureTable& memory) {
    testing_support::TemporaryFolder folder;
    writeJokes(folder);
    copyGameSounds(folder);
    auto terminal = startGame(folder, measuring, true);
    if (!reachSoundQuestion(*terminal)) return false;
    int pid = terminal->programPid();
    // The menu is tried only once the answer has succeeded.
    if (!answerSoundQuestion(*terminal, "y") || !reachTurnMenu(*terminal)) return false;
    cpu.add("turn menu after sounds played", percentAfter(pid, settleAfterSound, measuring));
    memory.add("peak RSS at the turn menu, sounds played", static_cast<double>(peakResidentKilobytes(pid)));
    return true;
}

bool measureWhileSoundPlays(const Measuring& measuring, FigureTable& cpu) {
    testing_support::TemporaryFolder folder;
    writeJokes(folder);
    std::filesystem::create_directory(folder.path() / "wavs");
    // This is the one sound file put in the folder, in place of the set that copyGameSounds
    // brings.
    folder.write("wavs/hello.wav", longGreeting(measuring.window.count() + greetingBeyondWindowSeconds));
    auto terminal = startGame(folder, measuring, true);
    if (!reachSoundQuestion(*terminal)) return false;
    int pid = terminal->programPid();
    // No later screen is waited for here: the settling time starts right after the key, while the
    // greeting should be playing.
    terminal->sendKey("y");
    cpu.add("while a sound plays", percentAfter(pid, soundUnderWay, measuring));
    return true;
}

}  // namespace bench
