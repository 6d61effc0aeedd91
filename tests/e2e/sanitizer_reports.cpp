/*
 * Steers the sanitizer reports of a started program into files by way of exported variables, and
 * afterwards turns each report file of that name into a test failure. Both functions build their
 * path with the same prefix, so a test must pass them the same name.
 */
#include "e2e/sanitizer_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {

#ifdef CHORTLEON_SANITIZER_REPORTS
namespace {

std::filesystem::path sanitizerReportPrefix(const std::string& name) {
    std::filesystem::path folder = CHORTLEON_SANITIZER_REPORTS;
    std::filesystem::create_directories(folder);
    return folder / name;
}

}  // namespace

std::string sanitizerExports(const std::string& name) {
    std::string logPath = sanitizerReportPrefix(name).string();
    return "export ASAN_OPTIONS=log_path=" + logPath + ":exitcode=86 UBSAN_OPTIONS=log_path=" + logPath +
           ":print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS=print_suppressions=0:suppressions=" CHORTLEON_LEAK_SUPPRESSIONS "; ";
}

void failOnSanitizerReports(const std::string& name) {
    std::filesystem::path prefix = sanitizerReportPrefix(name);
    for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path())) {
        // The sanitizer runtime adds a dot and the process id to log_path; matching the dot too
        // keeps the name "play" from picking up "play2.4711".
        if (entry.path().filename().string().rfind(prefix.filename().string() + ".", 0) != 0) continue;
        std::ifstream report(entry.path());
        std::stringstream text;
        text << report.rdbuf();
        ADD_FAILURE() << "the program in the terminal reported (" << entry.path().string() << "):\n" << text.str();
    }
}
#else
std::string sanitizerExports(const std::string&) { return {}; }
void failOnSanitizerReports(const std::string&) {}
#endif

}  // namespace e2e
