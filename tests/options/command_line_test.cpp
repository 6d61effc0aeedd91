/*
 * Feeds argument lists to command_line::parse and compares both the request and the joke file it
 * returns. The large table fixes the rules: a front end or option may not be repeated, --aspect
 * implies the window and clashes with --terminal, and the help and version requests stand alone.
 * Two smaller tests cover the steps around parse: read, which takes main's count and array, and
 * help, whose text is searched for the names a user needs.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using command_line::Request;

struct CommandLineCase {
    std::vector<std::string_view> arguments;
    Request expected;
    // A row without a third value expects no file. This also holds for refused lines that did name
    // one: --jokes a.dat --help must give Wrong and an empty jokeFile, not a.dat.
    std::string jokeFile = {};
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
        // A host's own joke file, alone or with a front end, before or after it.
        {{"--jokes", "party.dat"}, Request::Play, "party.dat"},
        {{"--window", "--jokes", "../my jokes.dat"}, Request::PlayInWindow, "../my jokes.dat"},
        {{"--jokes", "/tmp/j.dat", "--terminal"}, Request::PlayInTerminal, "/tmp/j.dat"},
        // The word after --jokes is the file, whatever it looks like.
        {{"--jokes", "--help"}, Request::Play, "--help"},
        {{"--jokes"}, Request::Wrong},
        {{"--jokes", ""}, Request::Wrong},
        {{"--jokes", "a.dat", "--jokes", "b.dat"}, Request::Wrong},
        {{"--jokes=a.dat"}, Request::Wrong},
        {{"--jokes", "a.dat", "b.dat"}, Request::Wrong},
        {{"--jokes", "a.dat", "--help"}, Request::Wrong},
        {{"--version", "--jokes", "a.dat"}, Request::Wrong},
        {{"--terminal", "--jokes", "a.dat", "--window"}, Request::Wrong},
        {{"--aspect", "--jokes", "a.dat"}, Request::PlayInWindowAtFourByThree, "a.dat"},
    };
    for (const CommandLineCase& c : cases) {
        std::string shown;
        // The quotes make an empty argument visible in a failure message: it shows as '' where it
        // would otherwise vanish.
        for (std::string_view argument : c.arguments) shown += " '" + std::string(argument) + "'";
        const command_line::Choice choice = command_line::parse(c.arguments);
        EXPECT_EQ(choice.request, c.expected) << "arguments:" << shown;
        EXPECT_EQ(choice.jokeFile, c.jokeFile) << "arguments:" << shown;
    }
}

TEST(CommandLine, MainsArgumentsAreReadAfterTheProgramsName) {
    // Writable arrays, because main's argument type is char* and a string literal does not convert
    // to that.
    char program[] = "chortleon";
    char version[] = "--version";
    // The closing null pointer is there as in a real argv, and the count of 2 leaves it out.
    char* withOption[] = {program, version, nullptr};
    EXPECT_EQ(command_line::read(2, withOption).request, Request::ShowVersion);
    char* alone[] = {program, nullptr};
    EXPECT_EQ(command_line::read(1, alone).request, Request::Play);
    // The C++ standard lets a program start with a count of 0. There is then no program name to
    // step over, and the result is the same as for no options.
    char* none[] = {nullptr};
    EXPECT_EQ(command_line::read(0, none).request, Request::Play);
}

TEST(CommandLine, TheHelpBeginsWithTheUsageAndNamesEveryOptionAndVariable) {
    const std::string help = command_line::help();
    // With a start position of 0, rfind can match at index 0 or not at all, so this tests how the
    // text begins without searching the rest of it.
    EXPECT_EQ(help.rfind(command_line::usage(), 0), 0u);
    // Plain substrings, so the help may be reworded or reordered as long as these names stay in
    // it.
    for (const char* name : {"--terminal", "--window", "--aspect", "--jokes FILE", "--help", "--version", "BLASTER",
                             "SDL_AUDIODRIVER", "CHORTLEON_HOME", "CHORTLEON_FONT", "XDG_DATA_HOME", "jokes.dat",
                             "scores.txt", "wavs/", "Exit status", "Alt+Enter", "Alt+A", "console-data",
                             "console-setup-linux", "psf-unifont", "129"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

}  // namespace
