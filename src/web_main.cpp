// Chortleon in a browser tab: the same game, its screen drawn into the
// page's canvas, its keys taken from the page, its sound card emulated and
// heard through Web Audio, its files bundled with the page and its scores
// kept in the browser's storage.
#include <unistd.h>

#include <optional>
#include <string>

#include "game/session.h"
#include "game/start_up.h"
#include "platform/pc/emulated_pc.h"
#include "platform/seams/program_end.h"
#include "platform/seams/random_source.h"
#include "platform/system/host_files.h"
#include "platform/web/glyph_bundle.h"
#include "platform/web/indexed_db_storage.h"
#include "platform/web/page_imports.h"
#include "platform/web/saved_files.h"
#include "platform/web/web_audio_output.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_console.h"
#include "screen/console.h"
#include "sound/sound_driver.h"

namespace {

// Where the page's bundle puts the game's files and the board's glyphs.
constexpr const char* gameFolder = "/game";
constexpr const char* glyphBundlePath = "/page/vga-glyphs.bin";
// The card sits where the launcher's BLASTER says it does.
constexpr const char* blaster = "A220 I5 D1 T4";
constexpr int brokenInstallStatus = 1;

void endOnThePage(const platform::ProgramEnd& end) {
    chortleon_page_program_ended(end.status, end.farewell.c_str(), end.report.c_str());
}

}  // namespace

int main() {
    std::optional<platform::Cp437Font> font = platform::web::readGlyphBundle(glyphBundlePath);
    if (!font || chdir(gameFolder) != 0) {
        endOnThePage(platform::ProgramEnd{brokenInstallStatus, {}, "chortleon: the page's bundle is incomplete"});
        return brokenInstallStatus;
    }
    platform::web::WebConsole page(*font);
    platform::web::WebClock clock;
    platform::XoshiroRandom random;
    platform::web::WebAudioOutput speakers;
    platform::EmulatedPc pc(clock, speakers);
    platform::HostFiles folder;
    platform::web::IndexedDbStorage storage;
    platform::web::SavedFiles files(folder, storage);
    sound::SoundDriver soundDriver({pc, pc.memory(), clock, files, &page}, blaster);
    screen::Console console({page, page, clock, random});
    game::Session session{console, {files}, [&soundDriver](const std::string& file) { return soundDriver.play(file); }};

    try {
        game::runStartUp(session);
    } catch (const platform::ProgramEnd& end) {
        if (end.letSoundFinish) speakers.finishPlaying();
        endOnThePage(end);
        return end.status;
    }
}
