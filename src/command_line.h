#pragma once
// The program's command line: what it asks for, and the answers that need
// no game (the help, the version, a wrong command line).
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace command_line {

// Play: no option, so the front end follows from where the game was started.
// PlayInWindowAtFourByThree: --aspect, alone or beside --window.
enum class Request { Play, PlayInTerminal, PlayInWindow, PlayInWindowAtFourByThree, ShowHelp, ShowVersion, Wrong };

// What the command line asks for, and the joke file to play with: empty
// for the game folder's own.
struct Choice {
    Request request = Request::Play;
    std::string jokeFile;
};

// At most one option, but --jokes FILE may come with a request to play,
// and --aspect alone or beside --window.
Choice parse(std::span<const std::string_view> arguments);
// The same from main's arguments (the program's name first).
Choice read(int argc, char** argv);

std::string usage();
std::string help();
std::string version();

// Prints the answer to a request that plays no game and gives the exit
// status; nothing for a request to play.
std::optional<int> answerWithoutPlaying(Request request);

}  // namespace command_line
