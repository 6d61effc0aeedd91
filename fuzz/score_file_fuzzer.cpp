// The score file's reader on any bytes, and the round trip: players read
// from a file, saved and read again, come back with the same count, names
// and scores (a name of blanks alone comes back empty).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/score_file.h"
#include "support/fuzz_check.h"
#include "support/memory_files.h"

namespace {

bool readPlayers(fuzzing::MemoryFiles& files, const std::string& bytes, game::GameState& game) {
    files.put(game::scoreFileName, bytes);
    std::unique_ptr<platform::InputFile> file = files.openForReading(game::scoreFileName);
    return file && game::readScoreFile(*file, game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::MemoryFiles files;
    game::GameState loaded = game::newGameState();
    if (!readPlayers(files, std::string(reinterpret_cast<const char*>(data), size), loaded)) return 0;
    FUZZ_CHECK(loaded.players.playerCount >= 1 && loaded.players.playerCount <= game::maxPlayers);

    game::saveScoreFile(files, loaded);
    const std::string* saved = files.contentsOf(game::scoreFileName);
    FUZZ_CHECK(saved != nullptr);
    game::GameState reloaded = game::newGameState();
    FUZZ_CHECK(readPlayers(files, *saved, reloaded));
    FUZZ_CHECK(reloaded.players.playerCount == loaded.players.playerCount);
    for (int slot = 1; slot <= loaded.players.playerCount; ++slot) {
        // A name of blanks alone reads back empty, as it always has.
        const std::string& name = loaded.players.playerNames[slot];
        bool onlyBlanks = name.find_first_not_of(' ') == std::string::npos;
        FUZZ_CHECK(reloaded.players.playerNames[slot] == (onlyBlanks ? std::string() : name));
        FUZZ_CHECK(reloaded.players.playerScores[slot] == loaded.players.playerScores[slot]);
    }
    return 0;
}
