// chortleon-jokecheck: tells whether a joke file is fully playable.
//   chortleon-jokecheck [jokes.dat]
#include <cstdio>

#include "joke_checker.h"
#include "platform/host/host_files.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: chortleon-jokecheck [joke file]\n");
        return 2;
    }
    const char* path = argc == 2 ? argv[1] : "jokes.dat";
    platform::HostFiles files;
    tools::JokeCheck check = tools::checkJokeFile(files, path);
    std::fputs(tools::report(check).c_str(), stdout);
    return check.playable() ? 0 : 1;
}
