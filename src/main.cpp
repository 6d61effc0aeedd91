// Chortleon: the game in the terminal it was started from, with its sound
// card emulated and heard through the host's audio.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "game/game_state.h"
#include "game/start_up.h"
#include "platform/pc/emulated_pc.h"
#include "platform/host/exit_report.h"
#include "platform/host/host_clock.h"
#include "platform/host/library_diagnostics.h"
#include "platform/seams/program_exit.h"
#include "platform/seams/random_source.h"
#include "platform/host/sdl_audio_output.h"
#include "platform/host/terminal_console.h"
#include "screen/console.h"
#include "sound/sound_card.h"
#include "sound/wave_player.h"
#include "sound/wave_playback.h"

namespace {

// The game's own ways out (quitting, the error screens) come right after a
// sound: it is heard to its end before the terminal is given back. Ctrl-C and
// the end signals leave at once, through the terminal itself.
class ExitAfterSound : public platform::ProgramExit {
public:
    ExitAfterSound(platform::AudioOutput& audio, platform::ProgramExit& exit) : audio_(audio), exit_(exit) {}
    [[noreturn]] void endProgram(int status, const std::string& farewell) override {
        audio_.finishPlaying();
        exit_.endProgram(status, farewell);
        std::exit(status);  // not reached; the compiler cannot see through the virtual call
    }

private:
    platform::AudioOutput& audio_;
    platform::ProgramExit& exit_;
};

}  // namespace

int main() {
    if (!platform::TerminalConsole::standardStreamsAreTerminals()) {
        std::fprintf(stderr, "chortleon: needs a terminal on standard input and output\n");
        return 1;
    }
    std::unique_ptr<platform::TerminalConsole> terminal;
    try {
        terminal = std::make_unique<platform::TerminalConsole>();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "chortleon: cannot use this terminal: %s\n", failure.what());
        return 1;
    }
    // From here on the terminal is the board: nothing a library prints may
    // land on it.
    // Every way out restores the terminal before it exits, so a report
    // printed at exit lands on the shell's screen.
    static std::FILE* const errorStream = platform::silenceLibraryDiagnostics();
    std::atexit([] { platform::printExitReport(errorStream); });

    static platform::HostClock clock;
    static platform::XoshiroRandom random;
    screen::attachConsole({terminal.get(), terminal.get(), &clock, &random});

    static platform::HostClock cardClock;
    static platform::SdlAudioOutput speakers;
    static platform::EmulatedPc pc(cardClock, speakers);
    static ExitAfterSound exitAfterSound(speakers, *terminal);
    platform::installProgramExit(&exitAfterSound);
    sound::installSoundCard(&pc, &pc.memory());
    sound::installWavePlayer(sound::playWaveOnCard);

    static game::GameState game = game::newGameState();
    game::runStartUp(game);
}
