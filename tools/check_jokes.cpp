// chortleon-jokecheck: tells whether a joke file is fully playable.
//   chortleon-jokecheck [jokes.dat]
#include <cstdio>
#include <string_view>

#include "joke_checker.h"
#include "platform/system/host_files.h"

namespace {

constexpr int wrongCommandLineStatus = 2;

constexpr const char* usage = "usage: chortleon-jokecheck [joke file]\n";

constexpr const char* helpBody = R"(
Checks that a Chortleon joke file is fully playable: at least 604 jokes,
every joke read whole, every answer solvable in the solve fields and every
line fitting the board. Without a file it checks jokes.dat in the current
folder. It lists every joke that breaks a rule (number, line and rule) and
ends with a one-line summary.

Exit status:
  0    the file is fully playable
  1    the file breaks a rule or cannot be read
  2    a wrong command line
)";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s%s", usage, helpBody);
        return 0;
    }
    if (argc > 2) {
        std::fputs(usage, stderr);
        return wrongCommandLineStatus;
    }
    const char* path = argc == 2 ? argv[1] : "jokes.dat";
    platform::HostFiles files;
    tools::JokeCheck check = tools::checkJokeFile(files, path);
    std::fputs(tools::report(check).c_str(), stdout);
    return check.playable() ? 0 : 1;
}
