#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using command_line::Request;

struct CommandLineCase {
    std::vector<std::string_view> arguments;
    Request expected;
};

TEST(CommandLine, EachArgumentListAsksForOneThing) {
    const std::vector<CommandLineCase> cases = {
        {{}, Request::Play},
        {{"--terminal"}, Request::PlayInTerminal},
        {{"--window"}, Request::PlayInWindow},
        {{"--help"}, Request::ShowHelp},
        {{"--version"}, Request::ShowVersion},
        {{"--bogus"}, Request::Wrong},
        {{"-h"}, Request::Wrong},
        {{"--HELP"}, Request::Wrong},
        {{"--help="}, Request::Wrong},
        {{"help"}, Request::Wrong},
        {{""}, Request::Wrong},
        {{"--"}, Request::Wrong},
        {{"--help", "--version"}, Request::Wrong},
        {{"--terminal", "--window"}, Request::Wrong},
        {{"--terminal", "--terminal"}, Request::Wrong},
        {{"--aspect"}, Request::PlayInWindowAtFourByThree},
        {{"--window", "--aspect"}, Request::PlayInWindowAtFourByThree},
        {{"--aspect", "--window"}, Request::PlayInWindowAtFourByThree},
        {{"--terminal", "--aspect"}, Request::Wrong},
        {{"--aspect", "--aspect"}, Request::Wrong},
        {{"--window", "--aspect", "--window"}, Request::Wrong},
    };
    for (const CommandLineCase& c : cases) {
        std::string shown;
        for (std::string_view argument : c.arguments) shown += " '" + std::string(argument) + "'";
        EXPECT_EQ(command_line::parse(c.arguments), c.expected) << "arguments:" << shown;
    }
}

TEST(CommandLine, MainsArgumentsAreReadAfterTheProgramsName) {
    char program[] = "chortleon";
    char version[] = "--version";
    char* withOption[] = {program, version, nullptr};
    EXPECT_EQ(command_line::read(2, withOption), Request::ShowVersion);
    char* alone[] = {program, nullptr};
    EXPECT_EQ(command_line::read(1, alone), Request::Play);
    char* none[] = {nullptr};
    EXPECT_EQ(command_line::read(0, none), Request::Play);
}

TEST(CommandLine, TheHelpBeginsWithTheUsageAndNamesEveryOptionAndVariable) {
    const std::string help = command_line::help();
    EXPECT_EQ(help.rfind(command_line::usage(), 0), 0u);
    for (const char* name : {"--terminal", "--window", "--aspect", "--help", "--version", "BLASTER", "SDL_AUDIODRIVER",
                             "CHORTLEON_HOME", "CHORTLEON_FONT", "XDG_DATA_HOME", "jokes.dat", "scores.txt", "wavs/",
                             "Exit status", "Alt+Enter", "Alt+A", "console-data", "console-setup-linux", "psf-unifont",
                             "129"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

}  // namespace
