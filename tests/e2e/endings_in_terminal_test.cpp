// How the game ends in the terminal: on signals, on sound card problems,
// with sound playing, and when there is no usable terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "e2e/detached_terminal.h"
#include "e2e/game_in_terminal.h"
#include "e2e/shown_board.h"
#include "support/disk_device_pipe.h"

namespace {

using namespace e2e;

struct EndingCase {
    const char* name;
    int signalNumber;  // 0: Ctrl-C typed
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

struct EndedInTerminal : GameInTerminal, ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndedInTerminal, TheTerminalIsRestoredFirst) {
    const EndingCase& c = GetParam();
    auto terminal = start();
    reachSoundQuestion(*terminal);
    ASSERT_TRUE(terminal->alternateScreenOn());
    EXPECT_FALSE(terminal->cursorVisible());
    if (c.signalNumber == 0)
        terminal->sendKey("C-c");
    else
        ::kill(terminal->programPid(), c.signalNumber);
    EXPECT_EQ(terminal->waitForExit(), signalExitBase + (c.signalNumber == 0 ? SIGINT : c.signalNumber));
    EXPECT_FALSE(terminal->alternateScreenOn()) << "the main screen is back";
    EXPECT_TRUE(terminal->cursorVisible());
    EXPECT_EQ(terminal->rowText(14).find("Y or N"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndedInTerminal,
    ::testing::Values(EndingCase{"CtrlC", 0}, EndingCase{"Term", SIGTERM}, EndingCase{"Hup", SIGHUP},
                      EndingCase{"Segv", SIGSEGV}, EndingCase{"Quit", SIGQUIT}, EndingCase{"Pipe", SIGPIPE},
                      EndingCase{"Alrm", SIGALRM}, EndingCase{"Usr1", SIGUSR1}, EndingCase{"Usr2", SIGUSR2},
                      EndingCase{"Xcpu", SIGXCPU}, EndingCase{"RealTime", SIGRTMIN + 3}),
    [](const ::testing::TestParamInfo<EndingCase>& shown) { return std::string(shown.param.name); });

struct SoundMessages : GameInTerminal {};

TEST_F(SoundMessages, CardProblemsEndTheGameWithAReadableLine) {
    struct Case {
        const char* blaster;  // nullptr: not set
        const char* message;
    };
    for (const Case& c : {Case{nullptr, "No BLASTER Environment Variable Set!"}, Case{"A220 D8", "Bad DMA Channel specified!"},
                          Case{"ACB D1", "No Port Base Address Given!"},
                          Case{"A240 I5 D1", "SoundBlaster Card Would Not Reset!"}}) {
        std::map<std::string, std::string> environment;
        if (c.blaster) environment["BLASTER"] = c.blaster;
        TmuxTerminal terminal(binary, folder.path(), environment);
        reachSoundQuestion(terminal);
        terminal.sendKey("y");
        EXPECT_EQ(terminal.waitForExit(), 1) << c.message;
        std::string shown = shownRows(terminal);
        EXPECT_NE(shown.find(c.message), std::string::npos) << "readable after the end:\n" << shown;
        EXPECT_EQ(shown.find("ALSA"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("SDL"), std::string::npos) << shown;
    }
}

TEST_F(SoundMessages, AMissingSoundFileIsABadWaveFile) {
    std::filesystem::create_directory(folder.path() / "wavs");
    TmuxTerminal terminal(binary, folder.path(), {{"BLASTER", cardSetting}, {"SDL_AUDIODRIVER", "dummy"}});
    reachSoundQuestion(terminal);
    terminal.sendKey("y");
    EXPECT_EQ(terminal.waitForExit(), 1);
    EXPECT_TRUE(terminal.waitFor("Bad Wave File Format"));
}

// SDL's disk driver plays into a file in real time: every sound of a short
// game must be in it whole and in order, the farewell at quitting too, which
// is heard to its end before the program leaves. The device closes between
// sounds, so the file is a pipe that keeps what every opening played.
TEST_F(SoundMessages, EverySoundReachesTheHostAudioWholeTheFarewellToo) {
    std::filesystem::copy(std::filesystem::path(CHORTLEON_DATA) / "wavs", folder.path() / "wavs");
    testing_support::DiskDevicePipe device(folder.path() / "device.raw");
    TmuxTerminal terminal(binary, folder.path(),
                          {{"BLASTER", cardSetting}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", device.path().string()}});
    answerSoundQuestion(terminal, "y");
    enterPlayers(terminal, {"al"});
    terminal.type("y");
    ASSERT_TRUE(terminal.waitFor("SELECT"));
    quitSaying(terminal, "n");  // the device file is complete once the program has ended
    std::string heard = device.played();
    std::size_t at = 0;
    for (const char* sound : {"hello", "splat", "splat", "alrighty", "splat", "beback"}) {
        std::string samples = folder.read(std::string("wavs/") + sound + ".wav").substr(44);
        std::size_t found = heard.find(samples, at);
        ASSERT_NE(found, std::string::npos) << "every sample byte of " << sound << ", in order, after the sounds before it";
        at = found + samples.size();
    }
    std::string shown = shownRows(terminal, "");
    EXPECT_EQ(shown.find("SDL"), std::string::npos) << "the disk driver's warning stays off the screen";
}

// Waits until the program has started a second thread: SDL's audio thread,
// which runs from the first sound on. False if it never did.
bool soundHasStarted(int pid) {
    std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (int attempt = 0; attempt < 1500; ++attempt) {
        std::error_code error;
        auto entries = std::filesystem::directory_iterator(tasks, error);
        if (!error && std::distance(entries, std::filesystem::directory_iterator()) > 1) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A sound of two minutes: Ctrl-C, SIGTERM and a hang-up still end the game
// while the card plays it, long before it is over.
TEST_F(SoundMessages, ALongSoundNeverHoldsOffCtrlCOrAHangUp) {
    writeLongHelloSound();
    struct Case {
        const char* how;
        int status;
    };
    for (const Case& c : {Case{"C-c", 130}, Case{"TERM", 143}, Case{"HUP", 129}}) {
        TmuxTerminal terminal(binary, folder.path(), {{"BLASTER", cardSetting}, {"SDL_AUDIODRIVER", "dummy"}});
        reachSoundQuestion(terminal);
        terminal.sendKey("y");
        ASSERT_TRUE(soundHasStarted(terminal.programPid())) << c.how;
        if (std::string(c.how) == "C-c")
            terminal.sendKey(c.how);
        else
            ::kill(terminal.programPid(), std::string(c.how) == "TERM" ? SIGTERM : SIGHUP);
        EXPECT_EQ(terminal.waitForExit(), c.status) << c.how << " during the sound";
        EXPECT_EQ(terminal.rowText(14).find("Y or N"), std::string::npos) << "the main screen is back after " << c.how;
    }
}

// The terminal goes away and no hang-up signal comes, as when the session's
// leader ignores SIGHUP and stays: reads find the end of the terminal, which
// ends the game as a hang-up does, at a prompt and while a sound plays. The
// processor time it takes to notice shows it does not spin on those reads.
TEST_F(SoundMessages, ALostTerminalEndsTheGameAsAHangUpWithoutTheSignal) {
    writeLongHelloSound();
    struct Case {
        const char* where;
        const char* soundAnswer;  // nullptr: the terminal goes while the question waits
    };
    for (const Case& c : {Case{"at the sound question", nullptr}, Case{"during a long sound", "y"}}) {
        DetachedTerminal terminal(binary, folder.path(), {{"BLASTER", cardSetting}, {"SDL_AUDIODRIVER", "dummy"}});
        ASSERT_TRUE(terminal.waitForOutput("Sound")) << c.where;
        terminal.type(" ");  // skips the typing out
        ASSERT_TRUE(terminal.waitForOutput("Y or N")) << c.where;
        if (c.soundAnswer) {
            terminal.type(c.soundAnswer);
            ASSERT_TRUE(soundHasStarted(terminal.programPid())) << c.where;
        }
        double cpuBefore = terminal.cpuSecondsSoFar();
        terminal.close();
        std::optional<DetachedTerminal::Ending> ending = terminal.waitForEnd();
        ASSERT_TRUE(ending.has_value()) << "the game still runs " << c.where << " after its terminal went away";
        EXPECT_EQ(ending->status, signalExitBase + SIGHUP) << c.where;
        EXPECT_LT(ending->cpuSeconds - cpuBefore, 1.0) << "processor seconds spent after the terminal went, " << c.where;
    }
}

// The terminal library takes the size from LINES and COLUMNS when they are
// set, over what the terminal says; a size it cannot hold is named.
TEST_F(GameInTerminal, ATerminalThatCannotHoldTheBoardIsRefusedWithOneLine) {
    struct Case {
        const char* type;
        std::map<std::string, std::string> environment;
        const char* message;
    };
    for (const Case& c :
         {Case{"dumb", {}, "chortleon: cannot use this terminal: TERM=dumb cannot place the cursor"},
          Case{"no-such-terminal", {}, "is TERM set to a known terminal?"},
          Case{"tmux-256color", {{"LINES", "100000"}, {"COLUMNS", "100000"}},
               "its size is taken from LINES=100000 and COLUMNS=100000, more than 2000 rows or columns; "
               "unset them to take the terminal's own size"},
          Case{"tmux-256color", {{"COLUMNS", "2001"}},
               "its size is taken from COLUMNS=2001, more than 2000 rows or columns; unset it to take the terminal's own size"}}) {
        TmuxTerminal terminal(binary, folder.path(), c.environment, c.type);
        EXPECT_EQ(terminal.waitForExit(), 1) << c.message;
        std::string shown = shownRows(terminal, "");
        // Everything before the shell's note is the one line, wrapped as the window wraps it.
        std::string before = shown.substr(0, shown.find("exited:"));
        before.erase(before.find_last_not_of(' ') + 1);
        EXPECT_EQ(before.rfind("chortleon: cannot use this terminal: ", 0), 0u) << shown;
        EXPECT_TRUE(before.ends_with(c.message)) << shown;
        EXPECT_EQ(before.find("chortleon", 1), std::string::npos) << shown;
    }
}

TEST(GameOutsideATerminal, RefusesWithOneLineAndStatusOne) {
    std::string command = binary + " </dev/null 2>&1 >/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512] = {};
    std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, pipe);
    int status = ::pclose(pipe);
    std::string message(buffer, length);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("terminal"), std::string::npos) << message;
}

}  // namespace
