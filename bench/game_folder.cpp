/*
 * Prepares a game's folder and picks the sound settings it runs with, taking the bench's own
 * environment first and the defaults above where a variable is unset.
 */
#include "game_folder.h"

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace bench {
namespace {

constexpr int jokesInTheFile = 604;
constexpr const char* defaultAudioDriver = "disk";
constexpr const char* diskAudioFile = "/dev/null";

}  // namespace

std::map<std::string, std::string> chosenAudioEnvironment() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::map<std::string, std::string> environment{{"SDL_AUDIODRIVER", driver ? driver : defaultAudioDriver}};
    // Other drivers get no file entry, so readers must check for it before asking.
    if (environment["SDL_AUDIODRIVER"] == "disk") {
        const char* file = std::getenv("SDL_DISKAUDIOFILE");
        environment["SDL_DISKAUDIOFILE"] = file ? file : diskAudioFile;
    }
    return environment;
}

void writeJokes(const testing_support::TemporaryFolder& folder) {
    std::vector<std::pair<std::string, std::string>> jokes(jokesInTheFile, {"What do you call a sleeping bull?", "A bulldozer"});
    folder.write("jokes.dat", testing_support::jokeFileText(jokes));
}

void copyGameSounds(const testing_support::TemporaryFolder& folder) {
    // Without the recursive option only files directly in wavs are copied, not those in
    // subfolders.
    std::filesystem::copy(std::filesystem::path(CHORTLEON_DATA) / "wavs", folder.path() / "wavs");
}

}  // namespace bench
