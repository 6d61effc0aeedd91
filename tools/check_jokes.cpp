// chortleon-jokecheck: tells whether a joke file is fully playable, or
// writes a copy of it with the CR LF line ends the game reads.
//   chortleon-jokecheck [jokes.dat]
//   chortleon-jokecheck --crlf FILE OUT
#include <cstdio>
#include <string>
#include <string_view>

#include "joke_checker.h"
#include "platform/system/host_files.h"

namespace {

// Differs from 1, so that a calling script can tell a mistyped command from a file that fails the
// check.
constexpr int wrongCommandLineStatus = 2;

// Goes to stdout ahead of the help text, or alone to stderr after a wrong command line.
constexpr const char* usage =
    "usage: chortleon-jokecheck [joke file]\n"
    "       chortleon-jokecheck --crlf FILE OUT\n";

// The raw string starts with a line break, which leaves a blank line between the usage and this
// text.
constexpr const char* helpBody = R"(
Checks that a Chortleon joke file is fully playable: at least 604 jokes,
every joke read whole, every answer solvable in the solve fields and every
line fitting the board. Without a file it checks jokes.dat in the current
folder. It lists every joke that breaks a rule (number, line and rule) and
ends with a one-line summary. A file whose lines end with bare line feeds
(as a file written on Linux does) reads as one line in the game: that is
said first.

With --crlf it writes a copy of FILE to OUT with a carriage return before
every bare line feed, and checks nothing. OUT is written in one step, and
never over FILE itself.

Exit status:
  0    the file is fully playable, or the copy was written
  1    the file breaks a rule or cannot be read, or the copy was not written
  2    a wrong command line
)";

// An empty text from the copy means success; any other text is the reason it failed.
int copyWithCrLf(const char* from, const char* to) {
    platform::HostFiles files;
    std::string failure = tools::copyWithCrLf(files, from, to);
    if (failure.empty()) return 0;
    std::fprintf(stderr, "chortleon-jokecheck: %s\n", failure.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s%s", usage, helpBody);
        return 0;
    }
    if (argc == 4 && std::string_view(argv[1]) == "--crlf") return copyWithCrLf(argv[2], argv[3]);
    // A lone --crlf is caught here, or it would be taken for the name of a joke file.
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]) == "--crlf")) {
        std::fputs(usage, stderr);
        return wrongCommandLineStatus;
    }
    const char* path = argc == 2 ? argv[1] : "jokes.dat";
    platform::HostFiles files;
    tools::JokeCheck check = tools::checkJokeFile(files, path);
    // The report is printed for an unreadable file too; the exit status carries the verdict.
    std::fputs(tools::report(check).c_str(), stdout);
    return check.playable() ? 0 : 1;
}
