// What the game costs while players think, measured on the real binary as
// a player runs it: the share of one core at each prompt, at the turn menu
// before and after a sound, while a sound plays and during the start-up
// animation; beside it DOSBox at a DOS program that busy-polls the keyboard;
// the terminal traffic of a wheel step; peak memory, the time from exec to
// the first byte and from a key to its echo. Figures only.
//
// usage: bench_idle_cost [WINDOW_SECONDS [RUNS]]   (10 s and 5 runs unless given)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "dosbox_idle.h"
#include "prompt_costs.h"
#include "start_up_costs.h"
#include "wheel_spin.h"

namespace {

constexpr double defaultWindowSeconds = 10;
// The first figure of a run becomes one value in its row, so this is also how many values a median
// rests on.
constexpr int defaultRuns = 5;
constexpr int echoedKeys = 50;
// The row is stored and looked up under this same string, so both uses must share the constant.
const std::string dosboxRow = "DOSBox at a keyboard busy-poll (B4 01 CD 16 EB FA)";

struct Arguments {
    double windowSeconds;
    int runs;
};

// Text that is not a number reads as 0 through atof and atoi, so it is refused together with zero
// and negative values. "5 x" therefore prints the usage line, while "5" alone keeps the default
// number of runs.
std::optional<Arguments> argumentsOf(int argc, char** argv) {
    Arguments arguments{argc > 1 ? std::atof(argv[1]) : defaultWindowSeconds, argc > 2 ? std::atoi(argv[2]) : defaultRuns};
    if (arguments.windowSeconds > 0 && arguments.runs > 0) return arguments;
    std::fprintf(stderr, "usage: %s [WINDOW_SECONDS [RUNS]]\n", argv[0]);
    return std::nullopt;
}

// Joins the first three fields of the file, the load over one, five and fifteen minutes; the
// fields after them are left unread.
std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Figures from the runs pile up here and are summarised only at the end. DOSBox has a table of its
// own because its median is the yardstick for the cpu rows and is printed after them.
struct Tables {
    bench::FigureTable cpu, dosbox, seconds, memory, counts;
};

// Takes one round of measurements, the game first and DOSBox straight after, so that both meet
// much the same machine load. False means that a game screen was not reached, and the rest of the
// round is skipped.
bool measureRun(const bench::Measuring& measuring, const std::optional<std::filesystem::path>& dosbox, Tables& tables) {
    bench::StartUpRows startUp{tables.cpu, tables.seconds, tables.counts};
    if (!bench::measureSoundOffPrompts(measuring, tables.cpu, tables.memory)) return false;
    if (!bench::measureMenuAfterSound(measuring, tables.cpu, tables.memory)) return false;
    if (!bench::measureWhileSoundPlays(measuring, tables.cpu)) return false;
    if (!bench::measureStartUp(startUp)) return false;
    if (!dosbox) return true;
    std::optional<double> percent = bench::dosboxPollingPercent(*dosbox, measuring.window);
    // A DOSBox that gave no figure does not fail the run; its row just has one value fewer, or is
    // missing altogether.
    if (percent) tables.dosbox.add(dosboxRow, *percent);
    return true;
}

// Each game row also gets its median as a share of DOSBox's median: 0.5% beside 50% prints as
// 1.0%.
void printCpu(const Tables& tables) {
    std::optional<double> dosbox;
    // The check has to come first, because spread() looks the row up with at(), which throws for
    // an unknown name.
    if (tables.dosbox.has(dosboxRow)) dosbox = tables.dosbox.spread(dosboxRow).median;
    std::printf("\n%-62s %8s %8s %8s %10s\n", "CPU, % of one core", "median", "min", "max", "of DOSBox");
    for (const std::string& row : tables.cpu.rows()) {
        bench::Spread spread = tables.cpu.spread(row);
        std::printf("%-62s %7.3f%% %7.3f%% %7.3f%%", row.c_str(), spread.median, spread.lowest, spread.highest);
        // With no DOSBox figure, or a median of zero to divide by, the last column stays blank.
        if (dosbox && *dosbox > 0) std::printf(" %9.1f%%", 100 * spread.median / *dosbox);
        std::printf("\n");
    }
    for (const std::string& row : tables.dosbox.rows()) {
        bench::Spread spread = tables.dosbox.spread(row);
        std::printf("%-62s %7.3f%% %7.3f%% %7.3f%%\n", row.c_str(), spread.median, spread.lowest, spread.highest);
    }
}

void printRows(const char* heading, const bench::FigureTable& table, double scale, int decimals, const char* unit) {
    std::printf("\n%-62s %8s %8s %8s\n", heading, "median", "min", "max");
    for (const std::string& row : table.rows()) {
        bench::Spread spread = table.spread(row);
        // Each star takes its precision from the int argument before the value, so decimals has to
        // be passed once for each figure.
        std::printf("%-62s %8.*f %8.*f %8.*f %s\n", row.c_str(), decimals, spread.median * scale, decimals,
                    spread.lowest * scale, decimals, spread.highest * scale, unit);
    }
}

void printWheel(const std::optional<bench::WheelStepFigures>& wheel) {
    std::printf("\nTerminal traffic of a wheel step (TERM=%s, tmux at %dx%d, sound off), one spin under strace:\n",
                bench::terminalType.c_str(), bench::screenColumns, bench::screenRows);
    // A trace without steps stops here, as the step count is a divisor below.
    if (!wheel || wheel->steps == 0) {
        std::printf("  not measured: the spin was not found in the trace\n");
        return;
    }
    // Held as a double so that the divisions keep their fractions: 90 steps in 2 s show as 45.0 a
    // second.
    double steps = wheel->steps;
    std::printf("  %d steps in %.2f s (%.1f a second), %d frames with output\n", wheel->steps, wheel->spinSeconds,
                steps / wheel->spinSeconds, wheel->frames);
    std::printf("  per step: %.1f bytes in %.2f write() calls; %.2f poll/ppoll calls that return at once "
                "(typeahead checks), %.2f that wait\n",
                static_cast<double>(wheel->bytesWritten) / steps, static_cast<double>(wheel->writeCalls) / steps,
                static_cast<double>(wheel->zeroTimeoutPolls) / steps, static_cast<double>(wheel->waitingPolls) / steps);
    // Frames are counted apart from steps and may be zero when steps are not, so this divisor
    // needs its own check.
    if (wheel->frames > 0)
        std::printf("  per frame: %.2f write() calls\n", static_cast<double>(wheel->writeCalls) / wheel->frames);
}

// Describes how the figures are taken, so the text has to follow any change to the windows and
// waits used by the measuring code. It runs before the first measurement, which makes its load
// average the one the machine started with.
void printMethod(const Arguments& arguments, const bench::Measuring& measuring, const std::optional<std::filesystem::path>& dosbox) {
    std::printf("Idle cost of the game: %d runs, %.1f s windows, %ld CPUs, load average %s at the start\n",
                arguments.runs, arguments.windowSeconds, sysconf(_SC_NPROCESSORS_ONLN), loadAverage().c_str());
    std::printf("CPU: time on a CPU in ns from /proc/PID/task/*/schedstat, summed over the threads (SDL's audio thread\n"
                "  included), over the window, as a share of one core's time. Prompts and sounds: the game in tmux at\n"
                "  %dx%d (TERM=%s), each window 0.3 s after the screen came (1 s after the last sound, 0.5 s into a\n"
                "  sound). Start-up animation: the game on the bench's own pty, over the animation's own duration,\n"
                "  from its first byte (from the key that answers the sound question) to its last byte before a second\n"
                "  of silence.\n",
                bench::screenColumns, bench::screenRows, bench::terminalType.c_str());
    // at() finds the driver because chosenAudioEnvironment() sets that entry whatever the bench's
    // environment holds.
    std::printf("Sound: SDL_AUDIODRIVER=%s", measuring.audioEnvironment.at("SDL_AUDIODRIVER").c_str());
    // The file entry exists only for the disk driver, and at() would throw without it.
    if (measuring.audioEnvironment.count("SDL_DISKAUDIOFILE"))
        std::printf(" (into %s, paced as a device)", measuring.audioEnvironment.at("SDL_DISKAUDIOFILE").c_str());
    std::printf(", BLASTER=%s where sound is on; the game's own sounds, or a greeting longer than the window\n",
                bench::cardSetting.c_str());
    std::printf("Exec to first byte: from just before forkpty to the first byte read from the bench's pty, sound off.\n"
                "Key to echo: %d keys typed into the first player's name field on the bench's pty, 'a' and Backspace in\n"
                "  turn, 30 or 300 ms apart, from just before the write to the first byte back. Peak RSS: VmHWM at the\n"
                "  end of the turn menu's window. Wheel: steps are the waits of 5 ms or more between reading the spin\n"
                "  key and reading the stop key (the wheel steps about 45 times a second), frames the runs of writes\n"
                "  with no wait between them.\n",
                echoedKeys);
    if (dosbox)
        std::printf("DOSBox: %s, headless (SDL dummy video and audio), default cycles, the program autoexec'd, 2 s to settle;\n"
                    "  one window in each run, right after the game's windows of that run\n", dosbox->c_str());
    else
        std::printf("DOSBox: not installed (no dosbox on the PATH): its column is left out\n");
}

}  // namespace

// Exits with 2 for unusable arguments and 1 when a run fails. A failed run ends the bench before
// the tables are printed, so figures from earlier runs are dropped too.
int main(int argc, char** argv) {
    std::optional<Arguments> arguments = argumentsOf(argc, argv);
    if (!arguments) return 2;
    bench::Measuring measuring{std::chrono::duration<double>(arguments->windowSeconds), bench::chosenAudioEnvironment()};
    std::optional<std::filesystem::path> dosbox = bench::findDosbox();
    printMethod(*arguments, measuring, dosbox);
    // When stdout goes to a file or pipe it is buffered, so without the flush the method text
    // would not appear until long after measuring began.
    std::fflush(stdout);
    Tables tables;
    for (int run = 1; run <= arguments->runs; ++run) {
        if (!measureRun(measuring, dosbox, tables)) {
            std::fprintf(stderr, "run %d: the game did not reach a screen it was measured at\n", run);
            return 1;
        }
        // Progress goes to stderr, leaving stdout with nothing but the report.
        std::fprintf(stderr, "run %d of %d done\n", run, arguments->runs);
        std::fflush(stderr);
    }
    bench::StartUpRows startUp{tables.cpu, tables.seconds, tables.counts};
    // Key echoes and the wheel trace are taken once, after the repeated runs. The echo measurement
    // already gathers many keys in one go, and the wheel's figures come from a single spin with no
    // spread.
    bool echoed = bench::measureKeyEchoes(startUp, echoedKeys);
    std::optional<bench::WheelStepFigures> wheel = bench::traceWheelSpin(measuring);
    printCpu(tables);
    // Times are gathered in seconds, hence the factor of 1000.
    printRows("Times", tables.seconds, 1000, 2, "ms");
    if (!echoed) std::printf("  (key to echo not measured: a key was not echoed)\n");
    printRows("Memory", tables.memory, 1, 0, "kB");
    printRows("Terminal output", tables.counts, 1, 0, "bytes");
    printWheel(wheel);
    std::printf("\nload average %s at the end\n", loadAverage().c_str());
}
