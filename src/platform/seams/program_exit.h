#pragma once
#include <string>

namespace platform {

// How the program ends. The terminal restores itself and exits the process;
// the headless console for tests throws ProgramEnded instead.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    // farewell is printed on the restored terminal so that it stays readable.
    [[noreturn]] virtual void endProgram(int status, const std::string& farewell) = 0;
};

void installProgramExit(ProgramExit* exit);
[[noreturn]] void endProgram(int status, const std::string& farewell = {});

}  // namespace platform
