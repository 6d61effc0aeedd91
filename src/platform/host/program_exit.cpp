/*
 * Ends the process through the installed exit if there is one, else by printing the farewell and
 * calling std::exit.
 */
#include "platform/seams/program_exit.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
ProgramExit* installedExit = nullptr;
}

void installProgramExit(ProgramExit* exit) { installedExit = exit; }

void endProgram(int status, const std::string& farewell) {
    // If the installed exit returns, the lines below still end the process.
    if (installedExit) installedExit->endProgram(status, farewell);
    if (!farewell.empty()) std::fprintf(stdout, "%s\n", farewell.c_str());
    std::exit(status);
}

}  // namespace platform
