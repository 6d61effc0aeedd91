#pragma once
// A line that the program leaves on standard error as it ends. It is kept
// until the process exits and printed then, after the terminal has been
// given back, so that it stays readable under the shell's prompt.
#include <cstdio>
#include <string>

namespace platform {

void setExitReport(const std::string& line);
const std::string& exitReport();
void clearExitReport();

// Prints the report, if there is one, as one line; main arranges for this
// to run at exit.
void printExitReport(std::FILE* stream);

}  // namespace platform
