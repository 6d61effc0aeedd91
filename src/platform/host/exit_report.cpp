/*
 * Keeps one line for the whole process; a later one replaces it, and printing does not clear it,
 * so printing twice repeats it.
 */
#include "platform/host/exit_report.h"

namespace platform {
namespace {
std::string report;
}

void setExitReport(const std::string& line) { report = line; }

const std::string& exitReport() { return report; }

void clearExitReport() { report.clear(); }

void printExitReport(std::FILE* stream) {
    if (report.empty()) return;
    std::fprintf(stream, "%s\n", report.c_str());
    std::fflush(stream);
}

}  // namespace platform
