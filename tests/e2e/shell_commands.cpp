/*
 * Runs a command through the shell and collects what it prints, and quotes text for use in such a
 * command.
 */
#include "e2e/shell_commands.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace e2e {

std::string run(const std::string& command) {
    std::string output;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::array<char, 4096> buffer{};
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), count);
    ::pclose(pipe);
    return output;
}

std::string quoted(const std::string& text) {
    std::string result = "'";
    // A single quote closes the word, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    for (char character : text) result += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return result + "'";
}

}  // namespace e2e
