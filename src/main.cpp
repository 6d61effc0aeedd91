// Chortleon: the game in the terminal it was started from or in a window of
// its own, with its sound card emulated and heard through the host's audio.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "command_line.h"
#include "game/session.h"
#include "game/start_up.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/front_end_choice/open_front_end.h"
#include "platform/pc/emulated_pc.h"
#include "platform/seams/program_end.h"
#include "platform/seams/random_source.h"
#include "platform/system/host_clock.h"
#include "platform/system/host_files.h"
#include "platform/system/library_diagnostics.h"
#include "screen/console.h"
#include "sound/sound_driver.h"

namespace {

void printLine(std::FILE* stream, const std::string& line) {
    if (line.empty()) return;
    std::fprintf(stream, "%s\n", line.c_str());
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
    const command_line::Choice choice = command_line::read(argc, argv);
    const command_line::Request request = choice.request;
    if (const auto answered = command_line::answerWithoutPlaying(request)) return *answered;
    // From here on nothing a library prints may land on the board (the
    // terminal), nor among the program's own lines.
    std::FILE* const errorStream = platform::silenceLibraryDiagnostics();
    const bool fourByThree = request == command_line::Request::PlayInWindowAtFourByThree;
    const platform::FrontEndWish wish{request == command_line::Request::PlayInWindow || fourByThree,
                                     request == command_line::Request::PlayInTerminal, fourByThree};
    platform::OpenFrontEnd frontEnd(wish, errorStream);
    if (!frontEnd.opened()) return 1;

    platform::HostClock clock;
    platform::XoshiroRandom random;
    platform::SdlAudioOutput speakers;
    platform::EmulatedPc pc(clock, speakers);
    platform::HostFiles files;
    const char* blaster = std::getenv("BLASTER");
    sound::SoundDriver soundDriver({pc, pc.memory(), clock, files, &frontEnd.keyboard()}, blaster ? blaster : "");
    screen::Console console({frontEnd.display(), frontEnd.keyboard(), clock, random});
    game::Session session{console, {files}, [&soundDriver](const std::string& file) { return soundDriver.play(file); }};
    if (!choice.jokeFile.empty()) session.files.jokeFile = choice.jokeFile;

    try {
        game::runStartUp(session);
    } catch (const platform::ProgramEnd& end) {
        // The game's own ways out come right after a sound: it is heard to
        // its end before the terminal is given back.
        if (end.letSoundFinish) speakers.finishPlaying();
        frontEnd.close();
        printLine(stdout, end.farewell);
        printLine(errorStream, end.report);
        return end.status;
    }
}
